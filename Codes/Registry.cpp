#include "Codes/Registry.h"

#include "Codes/Index.h"
#include "Codes/wrong.h"

namespace Codes {

void RegisterClasses(platform::ClassRegistry& registry) {
    registry.Register<Index>("Codes::Index");
    registry.Register<wrong>("wrong");
}

}  // namespace Codes
