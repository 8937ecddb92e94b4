/*
 * Enters the eight screens of this set in the registry it is given, each under its full name
 * including the namespace.
 */
#include "Codes/Set01/RegisterSet01.h"

#include "Codes/Set01/baobao.h"
#include "Codes/Set01/game1.h"
#include "Codes/Set01/game2.h"
#include "Codes/Set01/game3.h"
#include "Codes/Set01/game4.h"
#include "Codes/Set01/qingjing.h"
#include "Codes/Set01/tanmi1.h"
#include "Codes/Set01/tanmi2.h"

namespace Codes::Set01 {

void Register(platform::ClassRegistry& registry) {
    // The key is a plain string that the compiler cannot compare with the type, so renaming a
    // class does not rename its entry.
    registry.Register<baobao>("Codes::Set01::baobao");
    registry.Register<game1>("Codes::Set01::game1");
    registry.Register<game2>("Codes::Set01::game2");
    registry.Register<game3>("Codes::Set01::game3");
    registry.Register<game4>("Codes::Set01::game4");
    registry.Register<qingjing>("Codes::Set01::qingjing");
    registry.Register<tanmi1>("Codes::Set01::tanmi1");
    registry.Register<tanmi2>("Codes::Set01::tanmi2");
}

}  // namespace Codes::Set01
