/*
 * Makes the text styles and text items that the drawing code asks for, and measures a text through
 * the platform's own layout.
 */
#include "art/Lettering.h"

#include "art/Colours.h"
#include "platform/Text.h"

namespace art {

using platform::TextAlign;
using platform::TextStyle;

TextStyle Lettering::Title(double size) {
    return TextStyle{"Andika", size, Colours::ink, true, TextAlign::Center};
}

TextStyle Lettering::Caption() { return TextStyle{"Andika", 30, Colours::ink, false, TextAlign::Center}; }

TextStyle Lettering::Label(double size) { return TextStyle{"Andika", size, Colours::ink, true, TextAlign::Center}; }

TextStyle Lettering::Numeral(double size) { return TextStyle{"Andika", size, Colours::ink, true, TextAlign::Center}; }

// The style arrives as a copy, so the caller's own style keeps its colour.
TextStyle Lettering::Coloured(TextStyle style, std::uint32_t colour) {
    style.color = colour;
    return style;
}

// Centring needs a box to centre in, so without a width the alignment becomes left, whatever the
// style says. A width of 300 keeps the style's own alignment.
platform::movie::TextItem Lettering::Text(std::string text, TextStyle style, double width) {
    if (width <= 0) style.align = TextAlign::Left;
    return platform::movie::TextItem{std::move(text), style, width};
}

platform::Rect Lettering::Measure(const std::string& text, const TextStyle& style, double width) {
    return platform::Text(text, style, width).ContentBounds();
}

}  // namespace art
