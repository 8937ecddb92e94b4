#include "Codes/Set05/RegisterSet05.h"

namespace Codes::Set05 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set05
