// The screens of content set 21 (lesson folder 21), registered under the class
// names their movies bind: "Codes::Set21::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set21 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set21
