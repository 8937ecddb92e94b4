// Binds class names of movie symbols to C++ clip classes. A movie's root
// symbol names its screen class ("Codes::Index", "Codes::Set01::game1"), and
// asset clips name theirs ("wrong"). Registration is explicit: each layer
// offers a Register... function that the program calls at start.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Clip.h"

namespace platform {

class ClassRegistry {
public:
    using Factory = std::function<Owner<Clip>()>;
    static ClassRegistry& Instance();

    // A second registration of a name replaces the first (with a debug line).
    void Register(const std::string& className, Factory factory);
    template <class T>
    void Register(const std::string& className) {
        Register(className, [] { return Owner<Clip>(new T()); });
    }
    bool Has(const std::string& className) const;
    // Null when the class is not registered (or its factory made nothing).
    Owner<Clip> Create(const std::string& className) const;
    // The factory itself, null when the class is not registered; the movie
    // builder keeps a copy so built movies never depend on the registry.
    const Factory* Find(const std::string& className) const;

private:
    std::map<std::string, Factory> factories;
};

}  // namespace platform
