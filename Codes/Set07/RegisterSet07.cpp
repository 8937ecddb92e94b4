/*
 * Binds the class name strings of this set's eight screens to their C++ types in the registry it
 * is given.
 */
#include "Codes/Set07/RegisterSet07.h"

#include "Codes/Set07/baobao.h"
#include "Codes/Set07/game1.h"
#include "Codes/Set07/game2.h"
#include "Codes/Set07/game3.h"
#include "Codes/Set07/game4.h"
#include "Codes/Set07/qingjing.h"
#include "Codes/Set07/tanmi1.h"
#include "Codes/Set07/tanmi2.h"

namespace Codes::Set07 {

void Register(platform::ClassRegistry& registry) {
    // Each string must stay spelled as the movies bind it, namespace included; renaming a class
    // here does not rename it there.
    registry.Register<baobao>("Codes::Set07::baobao");
    registry.Register<game1>("Codes::Set07::game1");
    registry.Register<game2>("Codes::Set07::game2");
    registry.Register<game3>("Codes::Set07::game3");
    registry.Register<game4>("Codes::Set07::game4");
    registry.Register<qingjing>("Codes::Set07::qingjing");
    registry.Register<tanmi1>("Codes::Set07::tanmi1");
    registry.Register<tanmi2>("Codes::Set07::tanmi2");
}

}  // namespace Codes::Set07
