#include "Codes/Set17/RegisterSet17.h"

namespace Codes::Set17 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set17
