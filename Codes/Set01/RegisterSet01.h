// The screens of content set 1 (lesson folder 1), registered under the class
// names their movies bind: "Codes::Set01::baobao", "Codes::Set01::game1" ...
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes::Set01 {

void Register(platform::ClassRegistry& registry);

}  // namespace Codes::Set01
