#include "Codes/Set08/RegisterSet08.h"

namespace Codes::Set08 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set08
