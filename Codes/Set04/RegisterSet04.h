// The screens of content set 4 (lesson folder 4), registered under the class
// names their movies bind: "Codes::Set04::baobao", "Codes::Set04::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set04 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set04
