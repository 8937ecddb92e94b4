// The screens of content set 17 (lesson folder 17), registered under the class
// names their movies bind: "Codes::Set17::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set17 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set17
