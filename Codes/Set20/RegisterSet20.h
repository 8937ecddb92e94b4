// The screens of content set 20 (lesson folder 20), registered under the class
// names their movies bind: "Codes::Set20::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set20 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set20
