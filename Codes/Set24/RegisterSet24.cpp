#include "Codes/Set24/RegisterSet24.h"

namespace Codes::Set24 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set24
