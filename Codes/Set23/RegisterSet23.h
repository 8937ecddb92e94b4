// The screens of content set 23 (lesson folder 23), registered under the class
// names their movies bind: "Codes::Set23::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set23 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set23
