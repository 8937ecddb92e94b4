#include "Codes/Set04/RegisterSet04.h"

namespace Codes::Set04 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set04
