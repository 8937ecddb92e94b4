// The screens of content set 11 (lesson folder 11), registered under the class
// names their movies bind: "Codes::Set11::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set11 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set11
