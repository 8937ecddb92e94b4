#include "Codes/Set21/RegisterSet21.h"

namespace Codes::Set21 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set21
