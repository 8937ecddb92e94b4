/*
 * Fills the registry that ties a class name, given as a string, to the C++ class behind it. The
 * index and one further class are entered directly; the rest is left to the Register function of
 * each content set, called in number order on the same registry. A set's classes therefore become
 * known only through its call here.
 */
#include "Codes/Registry.h"

#include "Codes/Index.h"
#include "Codes/Set01/RegisterSet01.h"
#include "Codes/Set02/RegisterSet02.h"
#include "Codes/Set03/RegisterSet03.h"
#include "Codes/Set04/RegisterSet04.h"
#include "Codes/Set05/RegisterSet05.h"
#include "Codes/Set06/RegisterSet06.h"
#include "Codes/Set07/RegisterSet07.h"
#include "Codes/Set08/RegisterSet08.h"
#include "Codes/Set09/RegisterSet09.h"
#include "Codes/Set10/RegisterSet10.h"
#include "Codes/Set11/RegisterSet11.h"
#include "Codes/Set12/RegisterSet12.h"
#include "Codes/Set13/RegisterSet13.h"
#include "Codes/Set14/RegisterSet14.h"
#include "Codes/Set15/RegisterSet15.h"
#include "Codes/Set16/RegisterSet16.h"
#include "Codes/Set17/RegisterSet17.h"
#include "Codes/Set18/RegisterSet18.h"
#include "Codes/Set19/RegisterSet19.h"
#include "Codes/Set20/RegisterSet20.h"
#include "Codes/Set21/RegisterSet21.h"
#include "Codes/Set22/RegisterSet22.h"
#include "Codes/Set23/RegisterSet23.h"
#include "Codes/Set24/RegisterSet24.h"
#include "Codes/wrong.h"

namespace Codes {

void RegisterClasses(platform::ClassRegistry& registry) {
    registry.Register<Index>("Codes::Index");
    // This key has no namespace in front, unlike the others shown; it is the plain string that has
    // to match, not the qualified C++ name.
    registry.Register<wrong>("wrong");
    // Set01 and Set02 both have classes such as game1 and baobao. Their namespaces keep the C++
    // types apart and the set number in the key keeps the entries apart. A new set needs its
    // include above and its call here.
    Set01::Register(registry);
    Set02::Register(registry);
    Set03::Register(registry);
    Set04::Register(registry);
    Set05::Register(registry);
    Set06::Register(registry);
    Set07::Register(registry);
    Set08::Register(registry);
    Set09::Register(registry);
    Set10::Register(registry);
    Set11::Register(registry);
    Set12::Register(registry);
    Set13::Register(registry);
    Set14::Register(registry);
    Set15::Register(registry);
    Set16::Register(registry);
    Set17::Register(registry);
    Set18::Register(registry);
    Set19::Register(registry);
    Set20::Register(registry);
    Set21::Register(registry);
    Set22::Register(registry);
    Set23::Register(registry);
    Set24::Register(registry);
}

}  // namespace Codes
