// The screens of content set 3 (lesson folder 3), registered under the class
// names their movies bind: "Codes::Set03::baobao", "Codes::Set03::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set03 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set03
