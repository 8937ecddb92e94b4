#include "platform/Text.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/Debug.h"
#include "platform/DrawingCache.h"
#include "platform/PictureCompositor.h"

namespace platform {
namespace {
// Every family falls back to the reading font and then to a font that is
// always installed, so a movie naming a missing font still shows its text.
constexpr const char* kFallbackFamilies = "Andika,DejaVu Sans";
constexpr double kDefaultSize = 24;

// Layout independent of the transform it is drawn under: without hinting
// the glyph advances are the same at every scale and turn, so one cached
// layout (and its bounds) serves every transform.
PangoContext* NewPangoContext() {
    PangoFontMap* fontMap = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

PangoAlignment ToPango(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

// Sizes beyond this make glyph caches of no use and layouts of no meaning.
double UsableSize(double size) {
    if (!std::isfinite(size) || size <= 0) return kDefaultSize;
    return std::min(size, 2000.0);
}

// Pango refuses invalid UTF-8 as a whole; keep the valid parts instead.
std::string ValidUtf8(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(fixed);
    g_free(fixed);
    Debug("text: invalid UTF-8 in \"" + result + "\"; the invalid bytes are shown as replacement characters");
    return result;
}
}  // namespace

struct Text::Layout {
    PangoLayout* pango = nullptr;
    Rect logical;  // in local units

    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    ~Layout() {
        if (pango) g_object_unref(pango);
    }
};

Text::Text(std::string text, TextStyle style, double width)
    : text(std::move(text)), style(std::move(style)), boxWidth(std::isfinite(width) && width > 0 ? width : 0) {}

Text::~Text() { DrawingCache::NoteDestroyed(); }

void Text::SetText(std::string value) {
    if (value == text) return;
    Changed();
    text = std::move(value);
    layout.reset();
}

void Text::SetStyle(const TextStyle& value) {
    if (value == style) return;
    Changed();
    style = value;
    layout.reset();
}

void Text::SetBoxWidth(double width) {
    const double usable = std::isfinite(width) && width > 0 ? width : 0;
    if (usable == boxWidth) return;
    Changed();
    boxWidth = usable;
    layout.reset();
}

const Text::Layout& Text::GetLayout() const {
    if (layout) return *layout;
    auto made = std::make_unique<Layout>();
    PangoContext* context = NewPangoContext();
    made->pango = pango_layout_new(context);
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_new();
    const std::string families = style.font.empty() ? kFallbackFamilies : style.font + "," + kFallbackFamilies;
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_absolute_size(font, UsableSize(style.size) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(made->pango, font);
    pango_font_description_free(font);

    if (boxWidth > 0) {
        pango_layout_set_width(made->pango, static_cast<int>(std::lround(boxWidth * PANGO_SCALE)));
        pango_layout_set_wrap(made->pango, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(made->pango, ToPango(style.align));
    const std::string shown = ValidUtf8(text);
    pango_layout_set_text(made->pango, shown.data(), static_cast<int>(shown.size()));

    PangoRectangle logical;
    pango_layout_get_extents(made->pango, nullptr, &logical);
    made->logical = {static_cast<double>(logical.x) / PANGO_SCALE, static_cast<double>(logical.y) / PANGO_SCALE,
                     static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
    layout = std::move(made);
    return *layout;
}

Rect Text::ContentBounds() const {
    const Rect logical = GetLayout().logical;
    // A fixed box is as wide as it was made, whatever the text; the lines
    // align inside it.
    if (boxWidth > 0) return {0, logical.y, boxWidth, logical.height};
    return logical;
}

bool Text::HitsContent(Point local) const {
    const Rect box = ContentBounds();
    return !box.IsEmpty() && box.Contains(local);
}

// Drawn as glyphs: cairo keeps rendered glyphs per font size and turn, so a
// text that keeps its transform costs little to draw again. Filling the
// glyph outlines as a path was measured slower at every turn (and the
// renderer keeps the drawn text as pixels anyway).
void Text::PaintContent(cairo_t* cr) const {
    PictureCompositor::BeforeDrawing();  // copies of pictures below it land first
    if (text.empty()) return;
    const Layout& shown = GetLayout();
    cairo_set_source_rgb(cr, ((style.color >> 16) & 0xFF) / 255.0, ((style.color >> 8) & 0xFF) / 255.0,
                         (style.color & 0xFF) / 255.0);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, shown.pango);
    cairo_new_path(cr);
}

}  // namespace platform
