#include "Codes/Set14/RegisterSet14.h"

namespace Codes::Set14 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set14
