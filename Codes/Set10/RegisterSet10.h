// The screens of content set 10 (lesson folder 10), registered under the class
// names their movies bind: "Codes::Set10::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set10 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set10
