// The screens of content set 24 (lesson folder 24), registered under the class
// names their movies bind: "Codes::Set24::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set24 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set24
