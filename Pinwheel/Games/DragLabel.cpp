/*
 * Reduces every kind of label to a string, which is all that comparison looks at.
 */
#include "Pinwheel/Games/DragLabel.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Pinwheel::Games {

DragLabel::DragLabel(int number) : text(std::to_string(number)) {}

DragLabel::DragLabel(double number) {
    // Handled apart because to_chars would write "inf" and "nan" here.
    if (!std::isfinite(number)) {
        text = std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity");
        return;
    }
    // Ample room: the shortest form of a double takes at most 24 characters, as in
    // -1.7976931348623157e+308.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    text = error == std::errc() ? std::string(buffer, end) : std::to_string(number);
}

DragLabel::DragLabel(const char* text) : text(text ? text : "") {}

DragLabel::DragLabel(std::string text) : text(std::move(text)) {}

}  // namespace Pinwheel::Games
