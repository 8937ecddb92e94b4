// The screens of content set 22 (lesson folder 22), registered under the class
// names their movies bind: "Codes::Set22::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set22 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set22
