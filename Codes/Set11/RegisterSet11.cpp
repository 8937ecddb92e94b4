/*
 * Fills the registry with this set's screens, so that a class can be found from its text name.
 */
#include "Codes/Set11/RegisterSet11.h"

#include "Codes/Set11/baobao.h"
#include "Codes/Set11/game1.h"
#include "Codes/Set11/game2.h"
#include "Codes/Set11/game3.h"
#include "Codes/Set11/game4.h"
#include "Codes/Set11/game5.h"
#include "Codes/Set11/qingjing.h"
#include "Codes/Set11/tanmi1.h"
#include "Codes/Set11/tanmi2.h"

namespace Codes::Set11 {

// The names carry the set number because other sets reuse the same class names, such as game1; the
// namespace does the same for the types.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set11::baobao");
    registry.Register<game1>("Codes::Set11::game1");
    registry.Register<game2>("Codes::Set11::game2");
    registry.Register<game3>("Codes::Set11::game3");
    registry.Register<game4>("Codes::Set11::game4");
    registry.Register<game5>("Codes::Set11::game5");
    registry.Register<qingjing>("Codes::Set11::qingjing");
    registry.Register<tanmi1>("Codes::Set11::tanmi1");
    registry.Register<tanmi2>("Codes::Set11::tanmi2");
}

}  // namespace Codes::Set11
