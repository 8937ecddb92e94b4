#include "Codes/Set12/RegisterSet12.h"

namespace Codes::Set12 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set12
