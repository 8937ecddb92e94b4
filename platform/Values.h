// Named values of any type attached to a display object (`pos`, `index`,
// `link`, ...). Reads are typed and safe: a missing value or one of another
// type reads as null, never as garbage.
#pragma once

#include <any>
#include <map>
#include <string>

namespace platform {

class Values {
public:
    template <class T>
    void Set(const std::string& name, T value) {
        values[name] = std::move(value);
    }
    // Null when absent or stored with another type.
    template <class T>
    T* Get(const std::string& name) {
        auto it = values.find(name);
        return it == values.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    const T* Get(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // The value, or fallback when absent or of another type.
    template <class T>
    T GetOr(const std::string& name, T fallback) const {
        const T* v = Get<T>(name);
        return v ? *v : fallback;
    }
    bool Has(const std::string& name) const { return values.count(name) != 0; }
    void Erase(const std::string& name) { values.erase(name); }
    // The raw value, for callers that test several types.
    const std::any* Raw(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::any> values;
};

}  // namespace platform
