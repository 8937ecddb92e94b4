/*
 * Ties each screen class of this set to the text name by which a movie asks for it, so a new
 * screen needs both its include and a line here.
 */
#include "Codes/Set04/RegisterSet04.h"

#include "Codes/Set04/baobao.h"
#include "Codes/Set04/game1.h"
#include "Codes/Set04/game2.h"
#include "Codes/Set04/game3.h"
#include "Codes/Set04/game4.h"
#include "Codes/Set04/game5.h"
#include "Codes/Set04/game6.h"
#include "Codes/Set04/game7.h"
#include "Codes/Set04/game8.h"
#include "Codes/Set04/qingjing.h"
#include "Codes/Set04/tanmi1.h"
#include "Codes/Set04/tanmi2.h"

namespace Codes::Set04 {

void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set04::baobao");
    registry.Register<game1>("Codes::Set04::game1");
    registry.Register<game2>("Codes::Set04::game2");
    registry.Register<game3>("Codes::Set04::game3");
    // Screens that share their behaviour, such as game3 and game4, still need separate entries,
    // since each type's constructor sets its own label and neighbours in the chain.
    registry.Register<game4>("Codes::Set04::game4");
    registry.Register<game5>("Codes::Set04::game5");
    registry.Register<game6>("Codes::Set04::game6");
    registry.Register<game7>("Codes::Set04::game7");
    registry.Register<game8>("Codes::Set04::game8");
    registry.Register<qingjing>("Codes::Set04::qingjing");
    registry.Register<tanmi1>("Codes::Set04::tanmi1");
    registry.Register<tanmi2>("Codes::Set04::tanmi2");
}

}  // namespace Codes::Set04
