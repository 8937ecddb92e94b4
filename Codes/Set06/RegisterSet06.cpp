/*
 * Enters this set's screen classes in the registry passed in, pairing each type with the string
 * its movie binds. A string that differs from the movie's name still compiles, so the two have to
 * be kept in step by hand.
 */
#include "Codes/Set06/RegisterSet06.h"

#include "Codes/Set06/baobao.h"
#include "Codes/Set06/game1.h"
#include "Codes/Set06/game2.h"
#include "Codes/Set06/game3.h"
#include "Codes/Set06/game4.h"
#include "Codes/Set06/game5.h"
#include "Codes/Set06/game6.h"
#include "Codes/Set06/game7.h"
#include "Codes/Set06/qingjing.h"
#include "Codes/Set06/tanmi1.h"
#include "Codes/Set06/tanmi2.h"

namespace Codes::Set06 {

void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set06::baobao");
    // Set05 has a game1 too; the namespace inside the string keeps the two entries apart.
    registry.Register<game1>("Codes::Set06::game1");
    registry.Register<game2>("Codes::Set06::game2");
    registry.Register<game3>("Codes::Set06::game3");
    registry.Register<game4>("Codes::Set06::game4");
    registry.Register<game5>("Codes::Set06::game5");
    registry.Register<game6>("Codes::Set06::game6");
    registry.Register<game7>("Codes::Set06::game7");
    registry.Register<qingjing>("Codes::Set06::qingjing");
    registry.Register<tanmi1>("Codes::Set06::tanmi1");
    registry.Register<tanmi2>("Codes::Set06::tanmi2");
}

}  // namespace Codes::Set06
