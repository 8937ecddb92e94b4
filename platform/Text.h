// A text box: a settable text drawn with pango, so that its size (and so its
// bounds and hit tests) is the size of the glyphs as drawn. Texts can be
// pointer targets, like clips.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/DisplayObject.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Andika";
    double size = 24;
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Text : public DisplayObject {
public:
    // A box of a fixed width (the text wraps and aligns inside it), or of the
    // width of its text when width <= 0.
    explicit Text(std::string text = "", TextStyle style = {}, double width = 0);
    ~Text() override;

    bool IsInteractive() const override { return true; }
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    double BoxWidth() const { return boxWidth; }
    void SetBoxWidth(double width);

    Rect ContentBounds() const override;
    bool HitsContent(Point local) const override;
    void PaintContent(cairo_t* cr) const override;

private:
    struct Layout;
    const Layout& GetLayout() const;
    std::string text;
    TextStyle style;
    double boxWidth;
    mutable std::unique_ptr<Layout> layout;
};

}  // namespace platform
