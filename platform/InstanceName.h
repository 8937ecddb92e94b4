// Instance names made of a prefix and a decimal index (`btn0`, `area12`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string IndexedName(std::string_view prefix, int index);

// The integer value of the name with the prefix's length of characters
// removed; none when what remains is not a decimal integer.
std::optional<int> IndexFromName(std::string_view name, std::size_t prefixLength);
inline std::optional<int> IndexFromName(std::string_view name, std::string_view prefix) {
    return IndexFromName(name, prefix.size());
}

}  // namespace platform
