/*
 * Ties each screen class of this set to the text name by which a movie asks for it; a screen left
 * out here cannot be found by that name.
 */
#include "Codes/Set03/RegisterSet03.h"

#include "Codes/Set03/baobao.h"
#include "Codes/Set03/game1.h"
#include "Codes/Set03/game2.h"
#include "Codes/Set03/game3.h"
#include "Codes/Set03/game4.h"
#include "Codes/Set03/game5.h"
#include "Codes/Set03/game6.h"
#include "Codes/Set03/qingjing.h"
#include "Codes/Set03/tanmi1.h"
#include "Codes/Set03/tanmi2.h"

namespace Codes::Set03 {

void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set03::baobao");
    registry.Register<game1>("Codes::Set03::game1");
    registry.Register<game2>("Codes::Set03::game2");
    // The names are plain strings the compiler cannot compare with the types, so renaming a class
    // means changing its string and the movie too.
    registry.Register<game3>("Codes::Set03::game3");
    registry.Register<game4>("Codes::Set03::game4");
    registry.Register<game5>("Codes::Set03::game5");
    registry.Register<game6>("Codes::Set03::game6");
    registry.Register<qingjing>("Codes::Set03::qingjing");
    registry.Register<tanmi1>("Codes::Set03::tanmi1");
    registry.Register<tanmi2>("Codes::Set03::tanmi2");
}

}  // namespace Codes::Set03
