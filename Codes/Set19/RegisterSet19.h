// The screens of content set 19 (lesson folder 19), registered under the class
// names their movies bind: "Codes::Set19::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set19 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set19
