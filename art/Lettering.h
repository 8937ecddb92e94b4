// The course's text styles: one rounded, easy-to-read face (Andika, made for
// beginning readers) in a few sizes, always in warm ink. Texts are short:
// a word under a picture, a title, a one-line caption, a numeral.
#pragma once

#include <cstdint>
#include <string>

#include "platform/movie/MovieData.h"

namespace art {

class Lettering {
public:
    static platform::TextStyle Title(double size = 44);
    static platform::TextStyle Caption();
    static platform::TextStyle Label(double size = 26);
    static platform::TextStyle Numeral(double size = 48);
    // The same style in another colour.
    static platform::TextStyle Coloured(platform::TextStyle style, std::uint32_t colour);

    // A centred text box: width 0 lets the text choose its width (left aligned).
    static platform::movie::TextItem Text(std::string text, platform::TextStyle style, double width = 0);
    // The box the text takes when drawn (wrapped in width when width > 0),
    // measured with the same text layout the program draws with.
    static platform::Rect Measure(const std::string& text, const platform::TextStyle& style, double width = 0);
};

}  // namespace art
