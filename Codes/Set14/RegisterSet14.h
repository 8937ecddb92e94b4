// The screens of content set 14 (lesson folder 14), registered under the class
// names their movies bind: "Codes::Set14::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set14 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set14
