/*
 * Enters the eleven screens of this set in the registry it is given, each under a key that repeats
 * its namespace and class name.
 */
#include "Codes/Set02/RegisterSet02.h"

#include "Codes/Set02/baobao.h"
#include "Codes/Set02/game1.h"
#include "Codes/Set02/game2.h"
#include "Codes/Set02/game3.h"
#include "Codes/Set02/game4.h"
#include "Codes/Set02/game5.h"
#include "Codes/Set02/game6.h"
#include "Codes/Set02/game7.h"
#include "Codes/Set02/qingjing.h"
#include "Codes/Set02/tanmi1.h"
#include "Codes/Set02/tanmi2.h"

namespace Codes::Set02 {

void Register(platform::ClassRegistry& registry) {
    // Set 1 has a baobao too; the "Set02" in the key tells the two apart. Type and string must be
    // kept in step by hand, because a mismatch still compiles.
    registry.Register<baobao>("Codes::Set02::baobao");
    registry.Register<game1>("Codes::Set02::game1");
    registry.Register<game2>("Codes::Set02::game2");
    registry.Register<game3>("Codes::Set02::game3");
    registry.Register<game4>("Codes::Set02::game4");
    registry.Register<game5>("Codes::Set02::game5");
    registry.Register<game6>("Codes::Set02::game6");
    registry.Register<game7>("Codes::Set02::game7");
    registry.Register<qingjing>("Codes::Set02::qingjing");
    registry.Register<tanmi1>("Codes::Set02::tanmi1");
    registry.Register<tanmi2>("Codes::Set02::tanmi2");
}

}  // namespace Codes::Set02
