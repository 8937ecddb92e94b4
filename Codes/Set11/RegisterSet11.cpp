#include "Codes/Set11/RegisterSet11.h"

namespace Codes::Set11 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set11
