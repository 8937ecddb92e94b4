/*
 * Makes the set's eight screen classes known to the registry by name.
 */
#include "Codes/Set15/RegisterSet15.h"

#include "Codes/Set15/baobao.h"
#include "Codes/Set15/game1.h"
#include "Codes/Set15/game2.h"
#include "Codes/Set15/game3.h"
#include "Codes/Set15/game4.h"
#include "Codes/Set15/qingjing.h"
#include "Codes/Set15/tanmi1.h"
#include "Codes/Set15/tanmi2.h"

namespace Codes::Set15 {

// The names carry the set's namespace because other sets register classes with the same short
// names, such as game1. A string copied from another set without changing its number would still
// compile.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set15::baobao");
    registry.Register<game1>("Codes::Set15::game1");
    registry.Register<game2>("Codes::Set15::game2");
    registry.Register<game3>("Codes::Set15::game3");
    registry.Register<game4>("Codes::Set15::game4");
    registry.Register<qingjing>("Codes::Set15::qingjing");
    registry.Register<tanmi1>("Codes::Set15::tanmi1");
    registry.Register<tanmi2>("Codes::Set15::tanmi2");
}

}  // namespace Codes::Set15
