/*
 * Binds the ten screen classes of the set to string names in the class registry, which is how a
 * movie's class name leads to its C++ type.
 */
#include "Codes/Set19/RegisterSet19.h"

#include "Codes/Set19/baobao.h"
#include "Codes/Set19/game1.h"
#include "Codes/Set19/game2.h"
#include "Codes/Set19/game3.h"
#include "Codes/Set19/game4.h"
#include "Codes/Set19/game5.h"
#include "Codes/Set19/game6.h"
#include "Codes/Set19/qingjing.h"
#include "Codes/Set19/tanmi1.h"
#include "Codes/Set19/tanmi2.h"

namespace Codes::Set19 {

// The compiler checks the type in each line but not the string. A class renamed in C++ still
// compiles with its old string, and the string must stay equal to the name the movie binds.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set19::baobao");
    registry.Register<game1>("Codes::Set19::game1");
    registry.Register<game2>("Codes::Set19::game2");
    registry.Register<game3>("Codes::Set19::game3");
    registry.Register<game4>("Codes::Set19::game4");
    registry.Register<game5>("Codes::Set19::game5");
    registry.Register<game6>("Codes::Set19::game6");
    registry.Register<qingjing>("Codes::Set19::qingjing");
    registry.Register<tanmi1>("Codes::Set19::tanmi1");
    registry.Register<tanmi2>("Codes::Set19::tanmi2");
}

}  // namespace Codes::Set19
