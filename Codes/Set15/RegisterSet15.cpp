#include "Codes/Set15/RegisterSet15.h"

namespace Codes::Set15 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set15
