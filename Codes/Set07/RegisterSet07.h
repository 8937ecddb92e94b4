// The screens of content set 7 (lesson folder 7), registered under the class
// names their movies bind: "Codes::Set07::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set07 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set07
