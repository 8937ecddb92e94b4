// A label or number shown in a piece's text child, written in a screen's
// setup as a number or a text ({1, 2, 3} or {"a", "b"}). Numbers and texts
// compare by their text, so 10 and "10" are the same label.
#pragma once

#include <string>

namespace Pinwheel::Games {

class DragLabel {
public:
    DragLabel(int number);            // NOLINT: implicit so that {1, 2, 3} reads as labels
    DragLabel(double number);         // NOLINT: shortest decimal text, 1.5 gives "1.5", 2.0 gives "2"
    DragLabel(const char* text);      // NOLINT
    DragLabel(std::string text);      // NOLINT

    const std::string& Text() const { return text; }
    friend bool operator==(const DragLabel&, const DragLabel&) = default;

private:
    std::string text;
};

}  // namespace Pinwheel::Games
