// The screens of content set 6 (lesson folder 6), registered under the class
// names their movies bind: "Codes::Set06::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set06 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set06
