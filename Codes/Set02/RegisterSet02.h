// The screens of content set 2 (lesson folder 2), registered under the class
// names their movies bind: "Codes::Set02::baobao", "Codes::Set02::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set02 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set02
