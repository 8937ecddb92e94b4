/*
 * Binds the text names of this set's screens to their classes in the registry it is given.
 */
#include "Codes/Set12/RegisterSet12.h"

#include "Codes/Set12/baobao.h"
#include "Codes/Set12/game1.h"
#include "Codes/Set12/game2.h"
#include "Codes/Set12/game3.h"
#include "Codes/Set12/game4.h"
#include "Codes/Set12/qingjing.h"
#include "Codes/Set12/tanmi1.h"
#include "Codes/Set12/tanmi2.h"

namespace Codes::Set12 {

// Renaming a class changes only the template argument; the string has to go on matching the name
// bound in the movie.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set12::baobao");
    registry.Register<game1>("Codes::Set12::game1");
    registry.Register<game2>("Codes::Set12::game2");
    registry.Register<game3>("Codes::Set12::game3");
    registry.Register<game4>("Codes::Set12::game4");
    registry.Register<qingjing>("Codes::Set12::qingjing");
    registry.Register<tanmi1>("Codes::Set12::tanmi1");
    registry.Register<tanmi2>("Codes::Set12::tanmi2");
}

}  // namespace Codes::Set12
