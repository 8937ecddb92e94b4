#include "platform/CairoState.h"
#include "platform/DrawingCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace platform {
namespace {

// What a drawing looks like, as a number: equal numbers, equal pictures
// (for the same transform).
struct Look {
    std::uint64_t print;
    double overhang;   // how far the ink may leave the content bounds, in local units
    double maxPixels;  // beyond this size the drawing is cheaper drawn than copied
};
constexpr double kMaxDrawingPixels = 512.0 * 512.0;
// A scaled picture costs a filtered resample per pixel; a kept copy at the
// output size costs a plain copy, even for a picture as big as the stage.
constexpr double kMaxBitmapPixels = 2560.0 * 1600.0;

bool IsPlainTranslation(const Matrix& m) { return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1; }

class LookHash {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) value = (value ^ c) * 1099511628211ull;
    }
    void Add(double v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        Add(std::string_view(reinterpret_cast<const char*>(bytes), sizeof v));
    }
    void Add(std::uint64_t v) { Add(static_cast<double>(v)); }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 14695981039346656037ull;
};

// Vector drawings, texts and scaled or turned bitmaps are kept; stroke
// layers and unscaled bitmaps are pixels already.
std::optional<Look> LookOf(const DisplayObject& object, const Matrix& toDevice) {
    LookHash hash;
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        hash.Add(std::uint64_t{1});
        for (const VectorPath& path : shape->Paths()) {
            hash.Add(path.fill ? path.fill->color + 1.0 : 0.0);
            if (path.fill) hash.Add(path.fill->alpha);
            hash.Add(path.line ? path.line->color + 1.0 : 0.0);
            if (path.line) hash.Add(path.line->thickness), hash.Add(path.line->alpha);
            hash.Add(static_cast<std::uint64_t>(path.segments.size()));
            for (const PathSegment& segment : path.segments) {
                hash.Add(static_cast<double>(segment.kind));
                hash.Add(segment.p.x), hash.Add(segment.p.y);
                if (segment.kind == PathSegment::Kind::CubicTo)
                    hash.Add(segment.c1.x), hash.Add(segment.c1.y), hash.Add(segment.c2.x), hash.Add(segment.c2.y);
            }
        }
        return Look{hash.Value(), 0, kMaxDrawingPixels};
    }
    if (const auto* text = dynamic_cast<const Text*>(&object)) {
        const TextStyle& style = text->Style();
        hash.Add(std::uint64_t{2});
        hash.Add(text->GetText());
        hash.Add(std::string_view("\0", 1));
        hash.Add(style.font);
        hash.Add(style.size), hash.Add(static_cast<double>(style.color)), hash.Add(style.bold ? 1.0 : 0.0);
        hash.Add(static_cast<double>(style.align)), hash.Add(text->BoxWidth());
        // Glyphs can reach past the line box (accents, tails); a margin of a
        // third of the font size keeps them in the kept picture.
        return Look{hash.Value(), std::max(style.size, 0.0) / 3, kMaxDrawingPixels};
    }
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (IsPlainTranslation(toDevice)) return std::nullopt;
        // The pixels never change while the bitmap holds them.
        hash.Add(std::uint64_t{3});
        hash.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(bitmap->Data().get())));
        return Look{hash.Value(), 0, kMaxBitmapPixels};
    }
    return std::nullopt;
}

}  // namespace

DrawingCache& DrawingCache::Shared() {
    static DrawingCache cache;
    return cache;
}

void DrawingCache::Prepare(const std::vector<PaintJob>& jobs) { (void)jobs; }

bool DrawingCache::Paint(cairo_t* cr, DisplayObject& object, const Matrix& toDevice) {
    const std::optional<Look> look = LookOf(object, toDevice);
    if (!look) return false;
    const Rect local = object.ContentBounds().Inflated(look->overhang);
    const Rect device = toDevice.ApplyBounds(local).Inflated(1.5).RoundedOut();
    if (device.IsEmpty() || !std::isfinite(device.width) || !std::isfinite(device.height) ||
        device.width * device.height > look->maxPixels)
        return false;

    Entry& entry = entries[&object];
    Point shift;
    const bool sameAsBefore = Matches(entry, object, look->print, toDevice, shift);
    if (!entry.surface || !sameAsBefore) {
        // A drawing seen for the first time in this look (a new screen, a
        // piece at a new fractional place) is drawn directly: keeping a
        // picture costs a surface and a copy, worth it only for a drawing
        // painted again as it is.
        if (!sameAsBefore) {
            NoteSeen(entry, object, look->print, toDevice);
            return false;
        }
        if (!Draw(entry, object, look->print, toDevice, device)) return false;
        shift = {};
    }
    entry.lastUsed = frame;
    CairoSavedState state(cr);
    cairo_identity_matrix(cr);
    const double x = entry.origin.x + shift.x, y = entry.origin.y + shift.y;
    cairo_set_source_surface(cr, entry.surface.get(), x, y);
    cairo_rectangle(cr, x, y, entry.origin.width, entry.origin.height);
    cairo_fill(cr);
    return true;
}

void DrawingCache::EndFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.owner) {
            bytes -= it->second.bytes;
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    Trim(nullptr);
}

void DrawingCache::Trim(const Entry* keep) {
    while (bytes > kBudgetBytes) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (&it->second == keep || !it->second.surface) continue;
            if (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        if (oldest == entries.end()) return;
        bytes -= oldest->second.bytes;
        entries.erase(oldest);
    }
}

bool DrawingCache::Matches(const Entry& entry, DisplayObject& object, std::uint64_t print, const Matrix& toDevice,
                           Point& shift) {
    if (entry.owner.Get() != &object || entry.print != print) return false;
    const Matrix& was = entry.toDevice;
    if (was.a != toDevice.a || was.b != toDevice.b || was.c != toDevice.c || was.d != toDevice.d) return false;
    const double dx = toDevice.tx - was.tx, dy = toDevice.ty - was.ty;
    if (std::abs(dx - std::round(dx)) > 1e-7 || std::abs(dy - std::round(dy)) > 1e-7) return false;
    shift = {std::round(dx), std::round(dy)};
    return true;
}

void DrawingCache::NoteSeen(Entry& entry, DisplayObject& object, std::uint64_t print, const Matrix& toDevice) {
    bytes -= entry.bytes;
    entry = Entry{};
    entry.owner = Ref<DisplayObject>(&object);
    entry.print = print;
    entry.toDevice = toDevice;
    entry.lastUsed = frame;
}

bool DrawingCache::Draw(Entry& entry, DisplayObject& object, std::uint64_t print, const Matrix& toDevice,
                        const Rect& device) {
    bytes -= entry.bytes;
    entry = Entry{};
    ++picturesDrawn;
    SurfaceOwner surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(device.width),
                                                    static_cast<int>(device.height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_set_device_offset(surface.get(), -device.x, -device.y);
    cairo_t* cr = cairo_create(surface.get());
    SetCairoMatrix(cr, toDevice);
    object.PaintContent(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    cairo_surface_set_device_offset(surface.get(), 0, 0);
    entry.owner = Ref<DisplayObject>(&object);
    entry.print = print;
    entry.toDevice = toDevice;
    entry.origin = device;
    entry.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                  static_cast<std::size_t>(device.height);
    entry.surface = std::move(surface);
    bytes += entry.bytes;
    Trim(&entry);
    return true;
}

}  // namespace platform
