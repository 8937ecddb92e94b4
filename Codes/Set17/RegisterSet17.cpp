/*
 * Ties the screen classes of this set to the names by which the registry knows them.
 */
#include "Codes/Set17/RegisterSet17.h"

#include "Codes/Set17/baobao.h"
#include "Codes/Set17/game1.h"
#include "Codes/Set17/game2.h"
#include "Codes/Set17/game3.h"
#include "Codes/Set17/game4.h"
#include "Codes/Set17/qingjing.h"
#include "Codes/Set17/tanmi1.h"
#include "Codes/Set17/tanmi2.h"

namespace Codes::Set17 {

// The name strings are not derived from the types, so a typing slip still compiles. Keep each one
// equal to the name bound in its movie, namespace included.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set17::baobao");
    registry.Register<game1>("Codes::Set17::game1");
    registry.Register<game2>("Codes::Set17::game2");
    registry.Register<game3>("Codes::Set17::game3");
    registry.Register<game4>("Codes::Set17::game4");
    registry.Register<qingjing>("Codes::Set17::qingjing");
    registry.Register<tanmi1>("Codes::Set17::tanmi1");
    registry.Register<tanmi2>("Codes::Set17::tanmi2");
}

}  // namespace Codes::Set17
