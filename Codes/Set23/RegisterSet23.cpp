/*
 * Hands the registry one entry for each of this set's ten screens, pairing a class with the text
 * under which it is registered.
 */
#include "Codes/Set23/RegisterSet23.h"

#include "Codes/Set23/baobao.h"
#include "Codes/Set23/game1.h"
#include "Codes/Set23/game2.h"
#include "Codes/Set23/game3.h"
#include "Codes/Set23/game4.h"
#include "Codes/Set23/game5.h"
#include "Codes/Set23/game6.h"
#include "Codes/Set23/qingjing.h"
#include "Codes/Set23/tanmi1.h"
#include "Codes/Set23/tanmi2.h"

namespace Codes::Set23 {

// The compiler cannot compare the quoted text with the class beside it, so a new or renamed screen
// needs both edited by hand.
void Register(platform::ClassRegistry& registry) {
    registry.Register<baobao>("Codes::Set23::baobao");
    registry.Register<game1>("Codes::Set23::game1");
    registry.Register<game2>("Codes::Set23::game2");
    registry.Register<game3>("Codes::Set23::game3");
    registry.Register<game4>("Codes::Set23::game4");
    registry.Register<game5>("Codes::Set23::game5");
    registry.Register<game6>("Codes::Set23::game6");
    registry.Register<qingjing>("Codes::Set23::qingjing");
    registry.Register<tanmi1>("Codes::Set23::tanmi1");
    registry.Register<tanmi2>("Codes::Set23::tanmi2");
}

}  // namespace Codes::Set23
