// The screens of content set 16 (lesson folder 16), registered under the class
// names their movies bind: "Codes::Set16::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set16 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set16
