// Small rules of how a movie file writes its values, shared by the two
// ways of reading one (the one-pass reader and the document reader).
#pragma once

#include <algorithm>
#include <cctype>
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

}  // namespace platform::movie::syntax
