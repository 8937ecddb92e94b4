// The screens of content set 12 (lesson folder 12), registered under the class
// names their movies bind: "Codes::Set12::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set12 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set12
