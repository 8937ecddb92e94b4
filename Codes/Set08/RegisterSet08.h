// The screens of content set 8 (lesson folder 8), registered under the class
// names their movies bind: "Codes::Set08::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set08 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set08
