/*
 * Ties each screen class of this set to the text name under which the registry knows it.
 */
#include "Codes/Set10/RegisterSet10.h"

#include "Codes/Set10/baobao.h"
#include "Codes/Set10/game1.h"
#include "Codes/Set10/game2.h"
#include "Codes/Set10/game3.h"
#include "Codes/Set10/qingjing.h"
#include "Codes/Set10/tanmi1.h"
#include "Codes/Set10/tanmi2.h"

namespace Codes::Set10 {

// A new screen needs its include and a line here. The compiler cannot check the strings against
// the classes.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set10::baobao");
    registry.Register<game1>("Codes::Set10::game1");
    registry.Register<game2>("Codes::Set10::game2");
    registry.Register<game3>("Codes::Set10::game3");
    registry.Register<qingjing>("Codes::Set10::qingjing");
    registry.Register<tanmi1>("Codes::Set10::tanmi1");
    registry.Register<tanmi2>("Codes::Set10::tanmi2");
}

}  // namespace Codes::Set10
