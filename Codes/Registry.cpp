#include "Codes/Registry.h"

#include "Codes/Index.h"
#include "Codes/Set01/RegisterSet01.h"
#include "Codes/wrong.h"
#if __has_include("Codes/Set02/RegisterSet02.h")
#include "Codes/Set02/RegisterSet02.h"
#define PINWHEEL_HAS_SET02 1
#endif

namespace Codes {

void RegisterClasses(platform::ClassRegistry& registry) {
    registry.Register<Index>("Codes::Index");
    registry.Register<wrong>("wrong");
    Set01::Register(registry);
#ifdef PINWHEEL_HAS_SET02
    Set02::Register(registry);
#endif
}

}  // namespace Codes
