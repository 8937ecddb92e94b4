#include "Codes/Set10/RegisterSet10.h"

namespace Codes::Set10 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set10
