// The screen and asset clip classes that movies name, registered with the
// class registry at program start. Content sets add their screens here.
#pragma once

#include "platform/ClassRegistry.h"

namespace Codes {

void RegisterClasses(platform::ClassRegistry& registry);

}  // namespace Codes
