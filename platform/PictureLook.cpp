#include "platform/PictureLook.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace platform {
namespace {

constexpr double kMaxDrawingPixels = 512.0 * 512.0;
// A scaled picture costs a filtered resample per pixel; a kept copy at the
// output size costs a plain copy, even for a picture as big as the stage.
constexpr double kMaxBitmapPixels = 2560.0 * 1600.0;
constexpr double kPhaseSteps = 16777216.0;  // 2^24 steps a pixel
// Beyond this the translation in phase steps would not fit 63 bits.
constexpr double kMaxTranslation = 1e7;

// FNV-1a over bytes, and a word at a time for numbers (a multiply and a
// shift mix each word into all bits).
class LookHash {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) value = (value ^ c) * 1099511628211ull;
    }
    void Add(std::uint64_t v) {
        value = (value ^ v) * 0x9E3779B97F4A7C15ull;
        value ^= value >> 29;
    }
    void Add(double v) {
        v += 0.0;  // -0 and +0 draw alike
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 14695981039346656037ull;
};

// Splits a translation into whole pixels and phase steps (floor, so that the
// phase is never negative).
bool SplitTranslation(double t, std::int64_t& whole, std::uint32_t& phase) {
    if (!(std::abs(t) < kMaxTranslation)) return false;
    const auto steps = static_cast<std::int64_t>(std::llround(t * kPhaseSteps));
    const auto stepsPerPixel = static_cast<std::int64_t>(kPhaseSteps);
    whole = steps >= 0 ? steps / stepsPerPixel : -((-steps + stepsPerPixel - 1) / stepsPerPixel);
    phase = static_cast<std::uint32_t>(steps - whole * stepsPerPixel);
    return true;
}

}  // namespace

std::size_t PictureLook::Hash::operator()(const PictureLook& look) const {
    LookHash hash;
    hash.Add(look.print);
    hash.Add(look.a), hash.Add(look.b), hash.Add(look.c), hash.Add(look.d);
    hash.Add((std::uint64_t{look.phaseX} << 32) | look.phaseY);
    return static_cast<std::size_t>(hash.Value());
}

std::optional<PictureLook::At> PictureLook::Of(const DisplayObject& object, const Matrix& toDevice) {
    LookHash hash;
    At at;
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        hash.Add(std::uint64_t{1});
        hash.Add(shape->PathsPrint());
        at.maxPixels = kMaxDrawingPixels;
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        const TextStyle& style = text->Style();
        hash.Add(std::uint64_t{2});
        hash.Add(text->GetText());
        hash.Add(std::string_view("\0", 1));
        hash.Add(style.font);
        hash.Add(style.size), hash.Add(static_cast<double>(style.color)), hash.Add(style.bold ? 1.0 : 0.0);
        hash.Add(static_cast<double>(style.align)), hash.Add(text->BoxWidth());
        // Glyphs can reach past the line box (accents, tails); a margin of a
        // third of the font size keeps them in the kept picture.
        at.overhang = std::max(style.size, 0.0) / 3;
        at.maxPixels = kMaxDrawingPixels;
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (toDevice.IsTranslation() || !bitmap->Data()) return std::nullopt;
        // The pixels never change while the bitmap holds them.
        hash.Add(std::uint64_t{3});
        hash.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(bitmap->Data().get())));
        at.pixels = bitmap->Data().get();
        at.maxPixels = kMaxBitmapPixels;
    } else {
        return std::nullopt;
    }
    // The bounds place the picture (and a bitmap's give the size it is drawn at).
    hash.Add(object.ContentBounds());
    at.look.print = hash.Value();
    at.look.a = toDevice.a + 0.0, at.look.b = toDevice.b + 0.0;
    at.look.c = toDevice.c + 0.0, at.look.d = toDevice.d + 0.0;
    if (!SplitTranslation(toDevice.tx, at.wholeX, at.look.phaseX) ||
        !SplitTranslation(toDevice.ty, at.wholeY, at.look.phaseY))
        return std::nullopt;
    return at;
}

}  // namespace platform
