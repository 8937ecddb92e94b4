// The screens of content set 13 (lesson folder 13), registered under the class
// names their movies bind: "Codes::Set13::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set13 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set13
