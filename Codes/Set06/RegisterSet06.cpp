#include "Codes/Set06/RegisterSet06.h"

namespace Codes::Set06 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set06
