/*
 * Ties each screen class of the set to the string under which the registry knows it. Each string
 * is plain text that the compiler does not check against the class, so renaming a class means
 * editing its string here and the name its movie binds as well. A new screen needs both an include
 * and a line in Register.
 */
#include "Codes/Set21/RegisterSet21.h"

#include "Codes/Set21/baobao.h"
#include "Codes/Set21/game1.h"
#include "Codes/Set21/game2.h"
#include "Codes/Set21/game3.h"
#include "Codes/Set21/game4.h"
#include "Codes/Set21/game5.h"
#include "Codes/Set21/game6.h"
#include "Codes/Set21/qingjing.h"
#include "Codes/Set21/tanmi1.h"
#include "Codes/Set21/tanmi2.h"

namespace Codes::Set21 {

void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set21::baobao");
    registry.Register<game1>("Codes::Set21::game1");
    registry.Register<game2>("Codes::Set21::game2");
    registry.Register<game3>("Codes::Set21::game3");
    registry.Register<game4>("Codes::Set21::game4");
    registry.Register<game5>("Codes::Set21::game5");
    registry.Register<game6>("Codes::Set21::game6");
    registry.Register<qingjing>("Codes::Set21::qingjing");
    registry.Register<tanmi1>("Codes::Set21::tanmi1");
    registry.Register<tanmi2>("Codes::Set21::tanmi2");
}

}  // namespace Codes::Set21
