/*
 * Makes the set's nine screen classes known to the registry by name.
 */
#include "Codes/Set13/RegisterSet13.h"

#include "Codes/Set13/baobao.h"
#include "Codes/Set13/game1.h"
#include "Codes/Set13/game2.h"
#include "Codes/Set13/game3.h"
#include "Codes/Set13/game4.h"
#include "Codes/Set13/game5.h"
#include "Codes/Set13/qingjing.h"
#include "Codes/Set13/tanmi1.h"
#include "Codes/Set13/tanmi2.h"

namespace Codes::Set13 {

// Nothing at compile time ties a type to its string, so a mistyped name still builds. A new screen
// needs its include above and a line here whose string equals the name its movie binds.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set13::baobao");
    registry.Register<game1>("Codes::Set13::game1");
    registry.Register<game2>("Codes::Set13::game2");
    registry.Register<game3>("Codes::Set13::game3");
    registry.Register<game4>("Codes::Set13::game4");
    registry.Register<game5>("Codes::Set13::game5");
    registry.Register<qingjing>("Codes::Set13::qingjing");
    registry.Register<tanmi1>("Codes::Set13::tanmi1");
    registry.Register<tanmi2>("Codes::Set13::tanmi2");
}

}  // namespace Codes::Set13
