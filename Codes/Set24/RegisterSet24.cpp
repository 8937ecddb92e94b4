/*
 * Fills the registry with the eleven screens of this set, each under its namespace-qualified name
 * as text.
 */
#include "Codes/Set24/RegisterSet24.h"

#include "Codes/Set24/baobao.h"
#include "Codes/Set24/game1.h"
#include "Codes/Set24/game2.h"
#include "Codes/Set24/game3.h"
#include "Codes/Set24/game4.h"
#include "Codes/Set24/game5.h"
#include "Codes/Set24/game6.h"
#include "Codes/Set24/game7.h"
#include "Codes/Set24/qingjing.h"
#include "Codes/Set24/tanmi1.h"
#include "Codes/Set24/tanmi2.h"

namespace Codes::Set24 {

// Sets 23 and 24 both have classes called baobao, game1 and so on, so the set's namespace in the
// text is what keeps their entries apart.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set24::baobao");
    registry.Register<game1>("Codes::Set24::game1");
    registry.Register<game2>("Codes::Set24::game2");
    registry.Register<game3>("Codes::Set24::game3");
    registry.Register<game4>("Codes::Set24::game4");
    registry.Register<game5>("Codes::Set24::game5");
    registry.Register<game6>("Codes::Set24::game6");
    registry.Register<game7>("Codes::Set24::game7");
    registry.Register<qingjing>("Codes::Set24::qingjing");
    registry.Register<tanmi1>("Codes::Set24::tanmi1");
    registry.Register<tanmi2>("Codes::Set24::tanmi2");
}

}  // namespace Codes::Set24
