/*
 * Ties each screen class of the set to the string under which the registry knows it. The strings
 * carry the set's namespace, which keeps names that other sets also use, such as game1 or baobao,
 * apart. The compiler does not compare a string with its class, so the two must be kept in step by
 * hand.
 */
#include "Codes/Set22/RegisterSet22.h"

#include "Codes/Set22/baobao.h"
#include "Codes/Set22/game1.h"
#include "Codes/Set22/game10.h"
#include "Codes/Set22/game2.h"
#include "Codes/Set22/game3.h"
#include "Codes/Set22/game4.h"
#include "Codes/Set22/game5.h"
#include "Codes/Set22/game6.h"
#include "Codes/Set22/game7.h"
#include "Codes/Set22/game8.h"
#include "Codes/Set22/game9.h"
#include "Codes/Set22/qingjing.h"
#include "Codes/Set22/tanmi1.h"
#include "Codes/Set22/tanmi2.h"

namespace Codes::Set22 {

void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set22::baobao");
    registry.Register<game1>("Codes::Set22::game1");
    registry.Register<game2>("Codes::Set22::game2");
    registry.Register<game3>("Codes::Set22::game3");
    registry.Register<game4>("Codes::Set22::game4");
    registry.Register<game5>("Codes::Set22::game5");
    registry.Register<game6>("Codes::Set22::game6");
    registry.Register<game7>("Codes::Set22::game7");
    registry.Register<game8>("Codes::Set22::game8");
    registry.Register<game9>("Codes::Set22::game9");
    registry.Register<game10>("Codes::Set22::game10");
    // This scene adds nothing to set 21's, yet it is a class of its own and is registered under
    // its own name, so the two sets' scenes stay separate entries.
    registry.Register<qingjing>("Codes::Set22::qingjing");
    registry.Register<tanmi1>("Codes::Set22::tanmi1");
    registry.Register<tanmi2>("Codes::Set22::tanmi2");
}

}  // namespace Codes::Set22
