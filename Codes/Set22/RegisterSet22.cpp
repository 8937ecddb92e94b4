#include "Codes/Set22/RegisterSet22.h"

namespace Codes::Set22 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set22
