/*
 * Keeps one table, shared by the whole program, from class name to factory; Register fills it, and
 * Create looks a name up through Find and runs what it finds.
 */
#include "platform/ClassRegistry.h"

#include "platform/Debug.h"

namespace platform {

ClassRegistry& ClassRegistry::Instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Register(const std::string& className, Factory factory) {
    if (!factory) {
        Debug("class registry: no factory given for \"" + className + "\"");
        return;
    }
    if (factories.count(className)) Debug("class registry: \"" + className + "\" registered again; the new factory wins");
    factories[className] = std::move(factory);
}

bool ClassRegistry::Has(const std::string& className) const { return factories.count(className) != 0; }

Owner<Clip> ClassRegistry::Create(const std::string& className) const {
    const Factory* factory = Find(className);
    return factory ? (*factory)() : nullptr;
}

const ClassRegistry::Factory* ClassRegistry::Find(const std::string& className) const {
    // The pointer stays good while other names are added, as std::map nodes do not move;
    // registering this name again changes the factory behind it.
    auto it = factories.find(className);
    return it == factories.end() ? nullptr : &it->second;
}

}  // namespace platform
