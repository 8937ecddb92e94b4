// The screens of content set 5 (lesson folder 5), registered under the class
// names their movies bind: "Codes::Set05::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set05 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set05
