/*
 * Makes the set's eight screen classes known to the registry by name.
 */
#include "Codes/Set14/RegisterSet14.h"

#include "Codes/Set14/baobao.h"
#include "Codes/Set14/game1.h"
#include "Codes/Set14/game2.h"
#include "Codes/Set14/game3.h"
#include "Codes/Set14/game4.h"
#include "Codes/Set14/qingjing.h"
#include "Codes/Set14/tanmi1.h"
#include "Codes/Set14/tanmi2.h"

namespace Codes::Set14 {

// The template argument picks the class and the string picks the name, with no check between them.
// Renaming a class therefore means changing its string and the movie's binding together.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set14::baobao");
    registry.Register<game1>("Codes::Set14::game1");
    registry.Register<game2>("Codes::Set14::game2");
    registry.Register<game3>("Codes::Set14::game3");
    registry.Register<game4>("Codes::Set14::game4");
    registry.Register<qingjing>("Codes::Set14::qingjing");
    registry.Register<tanmi1>("Codes::Set14::tanmi1");
    registry.Register<tanmi2>("Codes::Set14::tanmi2");
}

}  // namespace Codes::Set14
