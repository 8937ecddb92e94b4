#include "Codes/Set23/RegisterSet23.h"

namespace Codes::Set23 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set23
