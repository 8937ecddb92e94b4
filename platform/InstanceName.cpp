/*
 * Joins a prefix and an index into a name, and reads the index back.
 */
#include "platform/InstanceName.h"

#include <charconv>

namespace platform {

std::string IndexedName(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

std::optional<int> IndexFromName(std::string_view name, std::size_t prefixLength) {
    if (prefixLength >= name.size()) return std::nullopt;
    std::string_view rest = name.substr(prefixLength);
    int value = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the whole rest: "btn12" gives 12, "btn12a" none, nor does a value
    // beyond int.
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return value;
}

}  // namespace platform
