// The screens of content set 18 (lesson folder 18), registered under the class
// names their movies bind: "Codes::Set18::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set18 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set18
