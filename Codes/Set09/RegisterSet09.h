// The screens of content set 9 (lesson folder 9), registered under the class
// names their movies bind: "Codes::Set09::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set09 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set09
