#include "Codes/Registry.h"

#include "Codes/Index.h"
#include "Codes/Set01/RegisterSet01.h"
#include "Codes/Set02/RegisterSet02.h"
#include "Codes/wrong.h"

namespace Codes {

void RegisterClasses(platform::ClassRegistry& registry) {
    registry.Register<Index>("Codes::Index");
    registry.Register<wrong>("wrong");
    Set01::Register(registry);
    Set02::Register(registry);
}

}  // namespace Codes
