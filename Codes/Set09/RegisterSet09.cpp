/*
 * Binds the class name strings of this set's ten screens, six of them games, to their C++ types in
 * the registry it is given.
 */
#include "Codes/Set09/RegisterSet09.h"

#include "Codes/Set09/baobao.h"
#include "Codes/Set09/game1.h"
#include "Codes/Set09/game2.h"
#include "Codes/Set09/game3.h"
#include "Codes/Set09/game4.h"
#include "Codes/Set09/game5.h"
#include "Codes/Set09/game6.h"
#include "Codes/Set09/qingjing.h"
#include "Codes/Set09/tanmi1.h"
#include "Codes/Set09/tanmi2.h"

namespace Codes::Set09 {

void Register(platform::ClassRegistry& registry) {
    // The string is what a movie binds and the template argument is what it gets, so the two must
    // be changed together and kept in step.
    registry.Register<baobao>("Codes::Set09::baobao");
    registry.Register<game1>("Codes::Set09::game1");
    registry.Register<game2>("Codes::Set09::game2");
    registry.Register<game3>("Codes::Set09::game3");
    registry.Register<game4>("Codes::Set09::game4");
    registry.Register<game5>("Codes::Set09::game5");
    registry.Register<game6>("Codes::Set09::game6");
    registry.Register<qingjing>("Codes::Set09::qingjing");
    registry.Register<tanmi1>("Codes::Set09::tanmi1");
    registry.Register<tanmi2>("Codes::Set09::tanmi2");
}

}  // namespace Codes::Set09
