/*
 * Enters the eight screen classes of the set in the class registry, each under its full name as a
 * string.
 */
#include "Codes/Set20/RegisterSet20.h"

#include "Codes/Set20/baobao.h"
#include "Codes/Set20/game1.h"
#include "Codes/Set20/game2.h"
#include "Codes/Set20/game3.h"
#include "Codes/Set20/game4.h"
#include "Codes/Set20/qingjing.h"
#include "Codes/Set20/tanmi1.h"
#include "Codes/Set20/tanmi2.h"

namespace Codes::Set20 {

void Register(platform::ClassRegistry& registry) {
    // The name is plain text that no compiler check ties to the type, so a new screen needs both
    // its include and a line here with the exact name its movie binds.
    registry.Register<baobao>("Codes::Set20::baobao");
    registry.Register<game1>("Codes::Set20::game1");
    registry.Register<game2>("Codes::Set20::game2");
    registry.Register<game3>("Codes::Set20::game3");
    registry.Register<game4>("Codes::Set20::game4");
    registry.Register<qingjing>("Codes::Set20::qingjing");
    registry.Register<tanmi1>("Codes::Set20::tanmi1");
    registry.Register<tanmi2>("Codes::Set20::tanmi2");
}

}  // namespace Codes::Set20
