// Small rules of how a movie file writes its values, shared by the two
// ways of reading one (the one-pass reader and the document reader).
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::movie::syntax {

// A picture's file name ends in .png, in any case.
inline bool EndsWithPng(std::string_view file) {
    if (file.size() < 4) return false;
    std::string end(file.substr(file.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return end == ".png";
}

// The value of a hexadecimal digit of a colour, -1 for any other character.
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A colour written "#RRGGBB", or nothing for any other text.
inline std::optional<std::uint32_t> ColorOf(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

}  // namespace platform::movie::syntax
