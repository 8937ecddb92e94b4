#include "Codes/Set20/RegisterSet20.h"

namespace Codes::Set20 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set20
