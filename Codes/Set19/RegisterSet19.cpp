#include "Codes/Set19/RegisterSet19.h"

namespace Codes::Set19 {

void Register(platform::ClassRegistry& registry) {}

}  // namespace Codes::Set19
