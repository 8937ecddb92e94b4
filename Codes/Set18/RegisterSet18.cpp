/*
 * Ties the screen classes of this set, seven games among them, to the names by which the registry
 * knows them.
 */
#include "Codes/Set18/RegisterSet18.h"

#include "Codes/Set18/baobao.h"
#include "Codes/Set18/game1.h"
#include "Codes/Set18/game2.h"
#include "Codes/Set18/game3.h"
#include "Codes/Set18/game4.h"
#include "Codes/Set18/game5.h"
#include "Codes/Set18/game6.h"
#include "Codes/Set18/game7.h"
#include "Codes/Set18/qingjing.h"
#include "Codes/Set18/tanmi1.h"
#include "Codes/Set18/tanmi2.h"

namespace Codes::Set18 {

// Each line pairs a type with a handwritten name, and nothing checks that the two agree. A new
// screen needs its include above and a line here, with the same full name that its movie binds.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set18::baobao");
    registry.Register<game1>("Codes::Set18::game1");
    registry.Register<game2>("Codes::Set18::game2");
    registry.Register<game3>("Codes::Set18::game3");
    registry.Register<game4>("Codes::Set18::game4");
    registry.Register<game5>("Codes::Set18::game5");
    registry.Register<game6>("Codes::Set18::game6");
    registry.Register<game7>("Codes::Set18::game7");
    registry.Register<qingjing>("Codes::Set18::qingjing");
    registry.Register<tanmi1>("Codes::Set18::tanmi1");
    registry.Register<tanmi2>("Codes::Set18::tanmi2");
}

}  // namespace Codes::Set18
