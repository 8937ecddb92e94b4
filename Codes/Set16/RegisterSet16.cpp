/*
 * Ties the screen classes of this set to the names by which the registry knows them.
 */
#include "Codes/Set16/RegisterSet16.h"

#include "Codes/Set16/baobao.h"
#include "Codes/Set16/game1.h"
#include "Codes/Set16/game2.h"
#include "Codes/Set16/game3.h"
#include "Codes/Set16/game4.h"
#include "Codes/Set16/qingjing.h"
#include "Codes/Set16/tanmi1.h"
#include "Codes/Set16/tanmi2.h"

namespace Codes::Set16 {

// Each string is written by hand and must equal the name its movie binds: the compiler does not
// compare it with the type. A renamed class needs both changed.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set16::baobao");
    registry.Register<game1>("Codes::Set16::game1");
    registry.Register<game2>("Codes::Set16::game2");
    registry.Register<game3>("Codes::Set16::game3");
    registry.Register<game4>("Codes::Set16::game4");
    registry.Register<qingjing>("Codes::Set16::qingjing");
    registry.Register<tanmi1>("Codes::Set16::tanmi1");
    registry.Register<tanmi2>("Codes::Set16::tanmi2");
}

}  // namespace Codes::Set16
