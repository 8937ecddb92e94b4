/*
 * Binds the class name strings of this set's eight screens to their C++ types in the registry it
 * is given.
 */
#include "Codes/Set08/RegisterSet08.h"

#include "Codes/Set08/baobao.h"
#include "Codes/Set08/game1.h"
#include "Codes/Set08/game2.h"
#include "Codes/Set08/game3.h"
#include "Codes/Set08/game4.h"
#include "Codes/Set08/qingjing.h"
#include "Codes/Set08/tanmi1.h"
#include "Codes/Set08/tanmi2.h"

namespace Codes::Set08 {

void Register(platform::ClassRegistry& registry) {
    // A new screen needs its include above and a line here, with the string spelled exactly as its
    // movie binds it.
    registry.Register<baobao>("Codes::Set08::baobao");
    registry.Register<game1>("Codes::Set08::game1");
    registry.Register<game2>("Codes::Set08::game2");
    registry.Register<game3>("Codes::Set08::game3");
    registry.Register<game4>("Codes::Set08::game4");
    registry.Register<qingjing>("Codes::Set08::qingjing");
    registry.Register<tanmi1>("Codes::Set08::tanmi1");
    registry.Register<tanmi2>("Codes::Set08::tanmi2");
}

}  // namespace Codes::Set08
