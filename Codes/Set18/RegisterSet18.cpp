#include "Codes/Set18/RegisterSet18.h"

namespace Codes::Set18 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set18
