#include "Codes/Set13/RegisterSet13.h"

namespace Codes::Set13 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set13
