#include "Codes/Set03/RegisterSet03.h"

namespace Codes::Set03 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set03
