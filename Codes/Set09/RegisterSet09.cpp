#include "Codes/Set09/RegisterSet09.h"

namespace Codes::Set09 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set09
