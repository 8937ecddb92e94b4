// The screens of content set 15 (lesson folder 15), registered under the class
// names their movies bind: "Codes::Set15::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set15 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set15
