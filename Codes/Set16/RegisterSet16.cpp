#include "Codes/Set16/RegisterSet16.h"

namespace Codes::Set16 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set16
