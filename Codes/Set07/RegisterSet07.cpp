#include "Codes/Set07/RegisterSet07.h"

namespace Codes::Set07 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set07
