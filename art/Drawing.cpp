/*
 * Sets or clears the wrapped item's optional fill and stroke; a later call replaces the earlier
 * value, and each returns the same drawing for chaining.
 */
#include "art/Drawing.h"

namespace art {

Drawing& Drawing::Fill(std::uint32_t colour, double alpha) {
    item.fill = platform::FillStyle{colour, alpha};
    return *this;
}

Drawing& Drawing::Stroke(double thickness, std::uint32_t colour, double alpha) {
    item.stroke = platform::LineStyle{thickness, colour, alpha};
    return *this;
}

Drawing& Drawing::NoFill() {
    item.fill.reset();
    return *this;
}

Drawing& Drawing::NoStroke() {
    item.stroke.reset();
    return *this;
}

}  // namespace art
