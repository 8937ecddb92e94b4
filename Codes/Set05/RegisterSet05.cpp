/*
 * Ties the string name of each screen class in this set to its C++ type, in the registry the
 * caller passes in. The compiler does not compare string and type, so renaming a class means
 * changing its string here and the name its movie binds.
 */
#include "Codes/Set05/RegisterSet05.h"

#include "Codes/Set05/baobao.h"
#include "Codes/Set05/game1.h"
#include "Codes/Set05/game2.h"
#include "Codes/Set05/game3.h"
#include "Codes/Set05/game4.h"
#include "Codes/Set05/game5.h"
#include "Codes/Set05/game6.h"
#include "Codes/Set05/game7.h"
#include "Codes/Set05/game8.h"
#include "Codes/Set05/qingjing.h"
#include "Codes/Set05/tanmi1.h"
#include "Codes/Set05/tanmi2.h"

namespace Codes::Set05 {

void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set05::baobao");
    registry.Register<game1>("Codes::Set05::game1");
    registry.Register<game2>("Codes::Set05::game2");
    // An empty subclass of a Set01 screen; having its own type lets it be registered under this
    // set's name.
    registry.Register<game3>("Codes::Set05::game3");
    registry.Register<game4>("Codes::Set05::game4");
    registry.Register<game5>("Codes::Set05::game5");
    registry.Register<game6>("Codes::Set05::game6");
    registry.Register<game7>("Codes::Set05::game7");
    registry.Register<game8>("Codes::Set05::game8");
    registry.Register<qingjing>("Codes::Set05::qingjing");
    registry.Register<tanmi1>("Codes::Set05::tanmi1");
    registry.Register<tanmi2>("Codes::Set05::tanmi2");
}

}  // namespace Codes::Set05
