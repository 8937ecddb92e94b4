#include "platform/CairoState.h"
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Backdrop.h"
#include "platform/Debug.h"
#include "platform/DrawingCache.h"
#include "platform/LocalMatrix.h"
#include "platform/PaintCovers.h"
#include "platform/PaintLayers.h"
#include "platform/PictureCompositor.h"
#include "platform/Stage.h"
#include "platform/StrokeLayer.h"

namespace platform {
namespace {
constexpr std::uint32_t kStageColor = 0xFFFFFF;
constexpr double kAntialiasMargin = 2;
constexpr int kMaxOutputSide = 16384;

// How far a glow can reach beyond what it surrounds, in stage units: three
// box passes of half the blur each, plus anti-aliasing. The stage inflates
// changed objects by the same amount.
double UsableBlur(double blur) { return std::isfinite(blur) ? std::clamp(blur, 0.0, 255.0) : 0; }
double GlowReach(const GlowFilter& glow) { return std::max(UsableBlur(glow.blurX), UsableBlur(glow.blurY)) * 1.5 + 2; }



// cairo puts a context into a lasting error state when given a matrix it
// cannot invert, which would end the frame's drawing for every object after
// it: an object scaled to 0 (or placed at a non-number) is skipped instead.
bool Drawable(const Matrix& m) {
    const double det = m.Determinant();
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

Matrix GetMatrix(cairo_t* cr) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    return {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
}




bool IsImageSurface(cairo_surface_t* surface) {
    return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
}

// A colour transform that changes only alpha can be applied while compositing.
bool OnlyAlpha(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}
// A solid tint is a mask of the group's alpha with one colour.
bool PlainTint(const ColorTransform& ct) { return ct.IsSolidTint() && ct.alphaOffset == 0; }

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Filters and general colour transforms work on a subtree's pixels, which
// are painted into a layer of their own first.
bool PaintsOffscreen(const DisplayObject& object) {
    const ColorTransform& ct = object.GetColorTransform();
    return !object.Filters().empty() || !(OnlyAlpha(ct) || PlainTint(ct));
}

// --- Pixel work on premultiplied ARGB32 rasters ---

struct Raster {
    cairo_surface_t* surface;
    int width, height, stride;
    unsigned char* data;

    explicit Raster(cairo_surface_t* s)
        : surface(s), width(cairo_image_surface_get_width(s)), height(cairo_image_surface_get_height(s)),
          stride(cairo_image_surface_get_stride(s)), data(cairo_image_surface_get_data(s)) {}
    std::uint32_t At(int x, int y) const {
        std::uint32_t p;
        std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof p);
        return p;
    }
    void Set(int x, int y, std::uint32_t p) {
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &p, sizeof p);
    }
};

std::uint32_t Pack(double a, double r, double g, double b) {  // premultiplied, 0..1
    auto byte = [](double v) { return static_cast<std::uint32_t>(Clamp01(v) * 255 + 0.5); };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// out = in * multiplier + offset per unpremultiplied channel, on drawn pixels only.
void ApplyColorTransform(Raster& raster, const ColorTransform& ct) {
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t p = raster.At(x, y);
            const double a = (p >> 24) & 0xFF;
            if (a == 0) continue;
            const double r = ((p >> 16) & 0xFF) * 255.0 / a, g = ((p >> 8) & 0xFF) * 255.0 / a,
                         b = (p & 0xFF) * 255.0 / a;
            const double na = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0) / 255;
            const double nr = std::clamp(r * ct.redMultiplier + ct.redOffset, 0.0, 255.0) / 255;
            const double ng = std::clamp(g * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0) / 255;
            const double nb = std::clamp(b * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0) / 255;
            raster.Set(x, y, Pack(na, nr * na, ng * na, nb * na));
        }
    }
}

// One box pass along a line of `count` values `stride` apart; values beyond
// the ends read as `outside`.
void BoxLine(float* line, int count, int stride, int radius, float outside, std::vector<float>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    auto at = [&](int i) { return i < 0 || i >= count ? outside : line[static_cast<std::ptrdiff_t>(i) * stride]; };
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    const double norm = 1.0 / (2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<std::size_t>(i)] = static_cast<float>(sum * norm);
        sum += at(i + radius + 1) - at(i - radius);
    }
    for (int i = 0; i < count; ++i) line[static_cast<std::ptrdiff_t>(i) * stride] = scratch[static_cast<std::size_t>(i)];
}

void BoxBlur(std::vector<float>& values, int width, int height, int radiusX, int radiusY, int passes, float outside) {
    std::vector<float> scratch;
    for (int pass = 0; pass < passes; ++pass) {
        if (radiusX > 0)
            for (int y = 0; y < height; ++y)
                BoxLine(values.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, radiusX, outside, scratch);
        if (radiusY > 0)
            for (int x = 0; x < width; ++x) BoxLine(values.data() + x, height, width, radiusY, outside, scratch);
    }
}

// Outer glow: the blurred alpha of the drawing, in the glow colour, under
// the drawing. Inner glow: the blurred alpha of the outside, inside the
// drawing's edge. Knockout keeps the glow and drops the drawing.
void ApplyGlow(Raster& raster, const GlowFilter& glow, double pixelScale) {
    const int w = raster.width, h = raster.height;
    std::vector<float> spread(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = static_cast<float>(raster.At(x, y) >> 24) / 255.0f;
            spread[static_cast<std::size_t>(y) * w + x] = glow.inner ? 1 - a : a;
        }
    auto radius = [&](double blur) { return static_cast<int>(std::lround(UsableBlur(blur) * pixelScale / 2)); };
    BoxBlur(spread, w, h, radius(glow.blurX), radius(glow.blurY), std::clamp(glow.quality, 1, 3), glow.inner ? 1.0f : 0.0f);

    const double strength = std::isfinite(glow.strength) ? std::max(glow.strength, 0.0) : 1;
    const double glowAlpha = std::isfinite(glow.alpha) ? Clamp01(glow.alpha) : 1;
    const double cr = ((glow.color >> 16) & 0xFF) / 255.0, cg = ((glow.color >> 8) & 0xFF) / 255.0,
                 cb = (glow.color & 0xFF) / 255.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = raster.At(x, y);
            const double sa = ((p >> 24) & 0xFF) / 255.0, sr = ((p >> 16) & 0xFF) / 255.0,
                         sg = ((p >> 8) & 0xFF) / 255.0, sb = (p & 0xFF) / 255.0;
            const double g = std::min(1.0, spread[static_cast<std::size_t>(y) * w + x] * strength) * glowAlpha;
            if (!glow.inner) {
                const double under = g * (1 - sa);
                if (glow.knockout)
                    raster.Set(x, y, Pack(under, cr * under, cg * under, cb * under));
                else
                    raster.Set(x, y, Pack(sa + under, sr + cr * under, sg + cg * under, sb + cb * under));
            } else {
                const double inside = g * sa;
                if (glow.knockout)
                    raster.Set(x, y, Pack(inside, cr * inside, cg * inside, cb * inside));
                else
                    raster.Set(x, y, Pack(sa, cr * inside + sr * (1 - g), cg * inside + sg * (1 - g),
                                          cb * inside + sb * (1 - g)));
            }
        }
    }
}

// The whole pixels that lie inside the rectangle.
Rect InnerPixels(const Rect& r) {
    return Rect::FromEdges(std::ceil(r.Left()), std::ceil(r.Top()), std::floor(r.Right()), std::floor(r.Bottom()));
}

// --- The tree walk ---

enum class Record { No, Yes };

struct PaintEntry {
    DisplayObject* object;
    Matrix toSpace;      // the object's coordinates to the painting space (stage)
    Rect contentExtent;  // its own drawing, margins included, in the painting space
    Rect extent;         // the whole subtree, margins included
    std::size_t end;     // one past its last descendant in the list
    std::vector<Quad> clipAreas;  // the object's clipping, in the painting space
    double margin;                // how far its painting may reach past its content, in stage units
    // What the measure of the subtree depended on, to keep it next frame.
    std::uint64_t stamp = 0;
    Matrix parentToSpace;
    double inheritedMargin = 0;
    bool reusable = false;  // nothing below depends on what its stamp does not follow
};

// A subtree's measure can be kept while its stamp stays, except below a
// clipping window (which may move anywhere) or a stroke layer (whose ink
// grows without a change being noted).
bool MeasureFollowsStamp(const DisplayObject& object) {
    return !object.ClipWindow() && !dynamic_cast<const StrokeLayer*>(&object);
}

// Paints a display tree in two passes: the first lists the shown objects in
// paint order with where each one draws (and, when recording, notes where
// objects moved since the last frame); the second paints the list, skipping
// every subtree outside the clip rectangle. The second pass may paint only
// the part of the list below one object, or that object and all above it.
class TreePainter {
public:
    // `spaceToDevice` maps the painting space to output pixels.
    // With a cache, drawings are composited from kept pictures. The watched
    // object (the dragged piece) is found in the list, and the moves outside
    // its subtree are told apart.
    // With the list of the last measure, unchanged subtrees are kept from it
    // instead of being measured again (the list is spent by Measure).
    TreePainter(const Matrix& spaceToDevice, Record record, DrawingCache* cache = nullptr,
                const DisplayObject* watched = nullptr, std::vector<PaintEntry>* last = nullptr)
        : base(spaceToDevice), pixelScale(std::sqrt(std::abs(spaceToDevice.Determinant()))), record(record),
          cache(cache), watched(watched), last(record == Record::Yes ? last : nullptr) {}

    // The list, for the next frame's measure.
    std::vector<PaintEntry> TakeEntries() { return std::move(entries); }
    // Layers of subtrees with effects are kept there from frame to frame.
    void KeepLayersIn(PaintLayers* kept) { layers = kept; }

    // A tree of the last measure's shape (the usual frame: something moved,
    // faded or turned, nothing added, removed or reordered) is measured in
    // place: kept subtrees stay where they are in the list, and only the
    // changed objects' entries are written again. Any other tree is listed
    // afresh.
    void Measure(DisplayObject& top, const Matrix& parentToSpace) {
        moved = {};
        movedOutsideWatched = {};
        movedInsideWatched = {};
        ancestryNoted = false;
        if (!top.Visible()) {
            entries.clear();
            watchedIndex.reset();
            if (record == Record::Yes) top.paintedLastFrame = false;
            return;
        }
        std::vector<PaintEntry> attempt;
        if (last && !last->empty()) {
            entries = std::move(*last);
            last = &entries;
            if (MeasureInPlace(top, parentToSpace)) {
                last = nullptr;
                return;
            }
            // The attempt leaves a list that still serves as the last one:
            // entries it finished are measured anew, the one it stopped in
            // (and their ancestors) are not reusable, the rest are as they
            // were. What it noted as moved stays noted: the objects it
            // remembered would not be seen to move a second time.
            attempt = std::move(entries);
            last = &attempt;
        }
        entries.clear();
        if (last) entries.reserve(last->size());  // a frame's tree is mostly last frame's
        watchedIndex.reset();
        patchBroken = false;
        Add(top, parentToSpace, kAntialiasMargin);
        last = nullptr;
    }
    // Where objects were and are, for every object whose painted area changed.
    const Rect& Moved() const { return moved; }
    // The same for the objects outside and inside the watched subtree.
    const Rect& MovedOutsideWatched() const { return movedOutsideWatched; }
    const Rect& MovedInsideWatched() const { return movedInsideWatched; }
    // Where the watched object is in the paint order, when it is shown.
    std::optional<std::size_t> WatchedIndex() const { return watchedIndex; }
    // Where the subtree of a listed entry paints, in output pixels.
    Rect DeviceExtentOf(std::size_t index) const { return base.ApplyBounds(entries[index].extent); }
    // Where each entry painted after the subtree of `index` draws its own
    // content, in output pixels.
    std::vector<Rect> DeviceContentsAbove(std::size_t index) const {
        std::vector<Rect> areas;
        for (std::size_t i = index < entries.size() ? entries[index].end : entries.size(); i < entries.size(); ++i)
            if (!entries[i].contentExtent.IsEmpty()) areas.push_back(base.ApplyBounds(entries[i].contentExtent));
        return areas;
    }

    // Paints the listed tree into cr, inside `deviceClip` (output pixels).
    void Paint(cairo_t* target, const Rect& deviceClip) {
        Plan(deviceClip, entries.size(), InnerPixels(deviceClip));
        PaintPlanned(target);
    }
    // The same in two steps, for a caller that paints a ground first: plans
    // a paint of the entries before `to` inside `deviceClip`. Covers count
    // only within `exactArea`, the whole pixels that the target's clipping
    // lets through in full (at a clipping's anti-aliased edge an opaque
    // drawing is blended with what lies under it). True when an opaque
    // drawing covers all of `exactArea`.
    bool Plan(const Rect& deviceClip, std::size_t to, const Rect& exactArea) {
        clip = deviceClip;
        paintEnd = std::min(to, entries.size());
        exact = exactArea;
        FindHidden(paintEnd);
        return !hidden.empty() && !exact.IsEmpty() && (covers.HideUnderOne(exact, 0) || covers.HideUnderAll(exact));
    }
    void PaintPlanned(cairo_t* target) {
        if (paintEnd > 0) {
            cr = target;
            if (cache) cache->Prepare(JobsWithin(clip, 0, paintEnd));
            PaintEntryAt(0);
        }
        hidden.clear();
    }
    // Paints the entry `index` and everything above it, as if every
    // ancestor of it were a plain container (the caller makes sure they are).
    void PaintFrom(cairo_t* target, const Rect& deviceClip, std::size_t index) {
        if (index >= entries.size()) return;
        cr = target;
        clip = deviceClip;
        paintEnd = entries.size();
        if (cache) cache->Prepare(JobsWithin(deviceClip, index, entries.size()));
        for (std::size_t next = index; next < entries.size(); next = entries[next].end) PaintEntryAt(next);
    }

private:

    // What an entry's ancestry lets the cover search do with it.
    enum : unsigned char {
        kMayHide = 1,   // it may be left out when covered (no ancestor works on its pixels)
        kMayCover = 2,  // its opaque drawing lands as it is (no ancestor fades, tints, filters or clips it)
    };
    // A paint of a large area leaves out the entries that lie wholly under
    // the opaque drawing of an entry painted after them (a background under
    // a full-stage scene, a panel under a panel). A small paint does not
    // look: it seldom hides anything, and looking walks the whole list.
    // Only the renderer's frames look (they paint with the cache); a tool's
    // paint draws everything, and so gives the pictures to compare with.
    static constexpr double kLeastAreaForCovers = 256.0 * 256.0;
    void FindHidden(std::size_t to) {
        hidden.clear();
        if (!cache || clip.IsEmpty() || clip.width * clip.height < kLeastAreaForCovers) return;
        if (!ancestryNoted) NoteAncestry();
        hidden.assign(to, 0);
        covers.Reset(exact);
        for (std::size_t index = to; index-- > 0;) {
            const PaintEntry& entry = entries[index];
            const Rect reach = base.ApplyBounds(entry.extent).Intersected(clip);
            if (reach.IsEmpty()) continue;
            // A pixel more on every side, for anti-aliasing that spills. The
            // covers of an entry's own descendants count only for an entry
            // without any.
            const Rect area = reach.RoundedOut().Inflated(1);
            const bool leaf = entry.end == index + 1;
            if ((ancestry[index] & kMayHide) &&
                (covers.HideUnderOne(area, entry.end) || (leaf && covers.HideUnderAll(area)))) {
                hidden[index] = 1;
                continue;
            }
            if (ancestry[index] & kMayCover) covers.Add(OpaqueDeviceArea(entry).Intersected(exact), index);
        }
    }

    // In paint order, what each entry's ancestors allow (the list is a
    // tree in pre-order: the entries still open are its ancestors). Noted
    // once a measure, for every paint of the frame.
    struct OpenEntry {
        std::size_t end;
        unsigned char forChildren;
    };
    void NoteAncestry() {
        const std::size_t to = entries.size();
        ancestry.resize(to);
        ancestryNoted = true;
        std::vector<OpenEntry>& open = openScratch;
        open.clear();
        for (std::size_t index = 0; index < to; ++index) {
            while (!open.empty() && open.back().end <= index) open.pop_back();
            const unsigned char inherited = open.empty() ? (kMayHide | kMayCover) : open.back().forChildren;
            const PaintEntry& entry = entries[index];
            const DisplayObject& object = *entry.object;
            const ColorTransform& ct = object.GetColorTransform();
            const bool plain = object.Alpha() >= 1 && ct.IsIdentity() && object.Filters().empty() &&
                               entry.clipAreas.empty();
            const bool offscreen = PaintsOffscreen(object);
            ancestry[index] = plain ? inherited : inherited & ~kMayCover;
            if (entry.end > index + 1)
                open.push_back({entry.end, static_cast<unsigned char>(offscreen ? ancestry[index] & ~kMayHide
                                                                                : ancestry[index])});
        }
    }

    // The whole output pixels that an entry's own drawing leaves opaque,
    // when it is drawn unturned (a turned rectangle is left alone).
    Rect OpaqueDeviceArea(const PaintEntry& entry) const {
        const Rect opaque = entry.object->OpaqueContent();
        if (opaque.IsEmpty()) return {};
        const Matrix toDevice = base * entry.toSpace;
        if (toDevice.b != 0 || toDevice.c != 0 || !Drawable(toDevice)) return {};
        return InnerPixels(toDevice.ApplyBounds(opaque));
    }

    bool IsHidden(std::size_t index) const { return index < hidden.size() && hidden[index]; }

    // The drawings that a paint inside `deviceClip` of the entries from
    // `from` up to `to` will reach, in paint order: shown, with content
    // inside the clip widened by its margins.
    std::vector<PaintJob> JobsWithin(const Rect& deviceClip, std::size_t from, std::size_t to) const {
        std::vector<PaintJob> jobs;
        for (std::size_t index = from; index < to;) {
            const PaintEntry& entry = entries[index];
            if (entry.object->Alpha() <= 0 || IsHidden(index) ||
                !base.ApplyBounds(entry.extent).Intersects(deviceClip)) {
                index = entry.end;
                continue;
            }
            const Matrix toDevice = base * entry.toSpace;
            const Rect content = base.ApplyBounds(entry.contentExtent);
            const Rect area = content.Intersected(deviceClip.Inflated(entry.margin * pixelScale));
            if (!entry.contentExtent.IsEmpty() && !area.IsEmpty() && Drawable(toDevice))
                jobs.push_back({entry.object, toDevice, area});
            ++index;
        }
        return jobs;
    }

    // The entries of the last measure for the object's subtree, when they
    // still hold: nothing in it changed and it sits where it sat.
    const PaintEntry* Kept(const DisplayObject& object, const Matrix& parentToSpace, double inheritedMargin) const {
        if (!last || object.measuredAt >= last->size()) return nullptr;
        const PaintEntry& entry = (*last)[object.measuredAt];
        if (entry.object != &object || !entry.reusable || entry.stamp != object.SubtreeStamp() ||
            entry.inheritedMargin != inheritedMargin || !(entry.parentToSpace == parentToSpace))
            return nullptr;
        return &entry;
    }

    bool MeasureInPlace(DisplayObject& top, const Matrix& parentToSpace) {
        watchedIndex.reset();
        patching = true;
        patchBroken = false;
        cursor = 0;
        Add(top, parentToSpace, kAntialiasMargin);
        patching = false;
        return !patchBroken && cursor == entries.size();
    }

    // In place, a kept subtree is where it was: the list goes past it.
    std::size_t SkipKept(const PaintEntry& kept) {
        const std::size_t index = IndexInLast(kept);
        if (index != cursor) {
            patchBroken = true;
            return 0;
        }
        if (watched && watched->measuredAt >= index && watched->measuredAt < kept.end &&
            entries[watched->measuredAt].object == watched)
            watchedIndex = watched->measuredAt;
        cursor = kept.end;
        return index;
    }

    // The entry's place: the end of a new list, or in place the next entry,
    // which must be the same object's.
    std::optional<std::size_t> Place(PaintEntry&& entry) {
        if (!patching) {
            entries.push_back(std::move(entry));
            return entries.size() - 1;
        }
        if (cursor >= entries.size() || entries[cursor].object != entry.object) {
            patchBroken = true;
            return std::nullopt;
        }
        entries[cursor] = std::move(entry);
        return cursor++;
    }
    std::size_t NextIndex() const { return patching ? cursor : entries.size(); }

    std::size_t CopyKept(const PaintEntry& kept) {
        const std::size_t from = IndexInLast(kept), to = kept.end, index = entries.size();
        for (std::size_t k = from; k < to; ++k) {
            // Each entry of the last list is taken once at most: a kept
            // subtree is copied whole, and an object that left it changed
            // its stamp, so no other object reaches these entries.
            PaintEntry entry = std::move((*last)[k]);
            entry.end = entry.end - from + index;
            entry.object->measuredAt = entries.size();
            if (entry.object == watched) watchedIndex = entries.size();
            entries.push_back(std::move(entry));
        }
        return index;
    }
    std::size_t IndexInLast(const PaintEntry& kept) const { return static_cast<std::size_t>(&kept - last->data()); }

    std::size_t Add(DisplayObject& object, const Matrix& parentToSpace, double inheritedMargin) {
        if (patchBroken) return 0;
        if (const PaintEntry* kept = Kept(object, parentToSpace, inheritedMargin))
            return patching ? SkipKept(*kept) : CopyKept(*kept);
        const bool entersWatched = &object == watched;
        if (entersWatched) {
            watchedIndex = NextIndex();
            insideWatched = true;
        }
        const Matrix toSpace = parentToSpace * LocalMatrix(object);
        double margin = inheritedMargin;
        for (const GlowFilter& glow : object.Filters()) margin += GlowReach(glow);
        std::vector<Quad> clipAreas = object.ClipAreas(toSpace);
        const Rect raw = toSpace.ApplyBounds(object.ContentBounds());
        const Rect content = Clipped(raw.IsEmpty() ? Rect{} : raw.Inflated(margin), clipAreas);
        // Not reusable until its subtree is measured: a measure in place that
        // stops inside it leaves the entry unfinished.
        const std::optional<std::size_t> placed =
            Place({&object, toSpace, content, content, 0, std::move(clipAreas), margin, object.SubtreeStamp(),
                   parentToSpace, inheritedMargin, false});
        if (!placed) {
            if (entersWatched) insideWatched = false;
            return 0;
        }
        const std::size_t index = *placed;
        object.measuredAt = index;
        bool reusable = MeasureFollowsStamp(object);
        Rect extent = content;
        if (const auto* children = object.ChildList()) {
            for (const auto& child : *children) {
                if (!child) continue;
                if (!child->Visible()) {
                    if (record == Record::Yes) child->paintedLastFrame = false;
                    continue;
                }
                const std::size_t childIndex = Add(*child, toSpace, margin);
                extent = extent.United(entries[childIndex].extent);
                reusable = reusable && entries[childIndex].reusable;
            }
        }
        if (patchBroken) {
            if (entersWatched) insideWatched = false;
            return 0;
        }
        entries[index].extent = Clipped(extent, entries[index].clipAreas);
        entries[index].end = NextIndex();
        entries[index].reusable = reusable;
        if (record == Record::Yes) Remember(object, entries[index].extent);
        if (entersWatched) insideWatched = false;
        return index;
    }

    // Drawings (not containers, whose extent changes with any child) that
    // now paint elsewhere add where they were and are: this catches moves
    // that the stage's own damage does not see, such as a drawing moved by
    // an ancestor's change, with the margins of the glows around it.
    void Remember(DisplayObject& object, const Rect& extent) {
        if (!object.ChildList() && (!object.paintedLastFrame || object.lastPaintedBounds != extent)) {
            Rect area = extent;
            if (object.paintedLastFrame) area = area.United(object.lastPaintedBounds);
            moved = moved.United(area);
            Rect& part = insideWatched ? movedInsideWatched : movedOutsideWatched;
            part = part.United(area);
        }
        object.lastPaintedBounds = extent;
        object.paintedLastFrame = true;
    }

    void PaintEntryAt(std::size_t index) {
        if (index >= paintEnd || IsHidden(index)) return;
        const PaintEntry& entry = entries[index];
        const DisplayObject& object = *entry.object;
        if (object.Alpha() <= 0) return;
        const Rect deviceExtent = base.ApplyBounds(entry.extent);
        if (!deviceExtent.Intersects(clip)) return;

        if (PaintsOffscreen(object)) {
            PaintOffscreen(index, deviceExtent);
            return;
        }
        const ColorTransform& ct = object.GetColorTransform();
        const double alpha = Clamp01(object.Alpha() * ct.alphaMultiplier);
        const bool tinted = ct.IsSolidTint();
        if (alpha >= 1 && !tinted) {
            PaintSubtree(index);
            return;
        }
        if (alpha <= 0) return;
        if (!tinted && PaintFadedLeaf(index, alpha)) return;
        // The group is made and composited in output pixels, so that it lines
        // up with the target whatever the objects' own matrices are.
        CairoSavedState state(cr);
        cairo_identity_matrix(cr);
        // The group surface is as large as the clip: keep it to the subtree.
        const Rect groupArea = deviceExtent.Intersected(clip).RoundedOut();
        cairo_rectangle(cr, groupArea.x, groupArea.y, groupArea.width, groupArea.height);
        cairo_clip(cr);
        cairo_push_group(cr);
        PaintSubtree(index);
        cairo_pattern_t* group = cairo_pop_group(cr);
        if (tinted) {
            SetCairoColor(cr, ct.Color(), alpha);
            cairo_mask(cr, group);
        } else {
            cairo_set_source(cr, group);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_pattern_destroy(group);
    }

    // A drawing faded on its own (no children, no clipping) is its kept
    // picture composited at its alpha, when the cache can: no group then.
    bool PaintFadedLeaf(std::size_t index, double alpha) {
        const PaintEntry& entry = entries[index];
        if (!cache || entry.end != index + 1 || !entry.clipAreas.empty() || entry.object->ChildList() ||
            entry.contentExtent.IsEmpty())
            return false;
        if (!base.ApplyBounds(entry.contentExtent).Intersects(clip)) return true;
        const Matrix toDevice = base * entry.toSpace;
        if (!Drawable(toDevice)) return true;
        return cache->Paint(cr, *entry.object, toDevice, alpha);
    }

    // Nothing of a clipped subtree reaches past its clipping (one pixel of
    // anti-aliasing at the clipping's edge aside).
    static Rect Clipped(Rect extent, const std::vector<Quad>& areas) {
        for (const Quad& area : areas) extent = extent.Intersected(area.Bounds().Inflated(1));
        return extent;
    }

    void PaintSubtree(std::size_t index) {
        const PaintEntry& entry = entries[index];
        if (entry.clipAreas.empty()) {
            PaintContentAndChildren(index);
            return;
        }
        // Cairo keeps the clipping to the areas until the state is restored;
        // the culling rectangle shrinks with it while the subtree paints.
        CairoSavedState state(cr);
        cairo_identity_matrix(cr);
        const Rect outerClip = clip;
        for (const Quad& area : entry.clipAreas) {
            const Point* corners = area.corners;
            cairo_new_path(cr);
            for (int i = 0; i < 4; ++i) {
                const Point device = base.Apply(corners[i]);
                if (i == 0)
                    cairo_move_to(cr, device.x, device.y);
                else
                    cairo_line_to(cr, device.x, device.y);
            }
            cairo_close_path(cr);
            cairo_clip(cr);
            clip = clip.Intersected(base.ApplyBounds(area.Bounds()).Inflated(1));
        }
        if (!clip.IsEmpty()) PaintContentAndChildren(index);
        clip = outerClip;
    }

    void PaintContentAndChildren(std::size_t index) {
        const PaintEntry& entry = entries[index];
        if (!entry.contentExtent.IsEmpty() && base.ApplyBounds(entry.contentExtent).Intersects(clip)) {
            const Matrix toDevice = base * entry.toSpace;
            if (Drawable(toDevice) && !(cache && cache->Paint(cr, *entry.object, toDevice))) {
                CairoSavedState state(cr);
                SetCairoMatrix(cr, toDevice);
                entry.object->PaintContent(cr);
            }
        }
        const std::size_t end = std::min(entry.end, paintEnd);
        for (std::size_t child = index + 1; child < end; child = entries[child].end) PaintEntryAt(child);
    }

    // Filters and general colour transforms work on the pixels of the
    // subtree: it is painted into a raster of its own, wide enough around
    // the clip that a blur reads true pixels up to the clip's edge. A layer
    // of the whole subtree is kept for the next frames while it stays as it
    // is (within the clip its pixels are those of a layer of the clip's
    // part), unless something in it changes without a new stamp.
    void PaintOffscreen(std::size_t index, const Rect& deviceExtent) {
        const PaintEntry& entry = entries[index];
        DisplayObject& object = *entry.object;
        double reach = 0;
        for (const GlowFilter& glow : object.Filters()) reach += GlowReach(glow) * pixelScale;
        const Rect area = deviceExtent.Intersected(clip.Inflated(reach)).RoundedOut();
        if (area.IsEmpty()) return;
        const Rect whole = deviceExtent.RoundedOut();
        if (layers && entry.reusable && whole.width * whole.height <= PaintLayers::kMostLayerPixels) {
            const Matrix toDevice = base * entry.toSpace;
            cairo_surface_t* kept = layers->Find(object, entry.stamp, toDevice, whole);
            if (!kept) {
                if (SurfaceOwner made = EffectsLayer(index, whole)) {
                    kept = made.get();
                    layers->Keep(object, entry.stamp, toDevice, whole, std::move(made));
                }
            }
            if (kept) {
                CompositeLayer(kept, whole, object.Alpha());
                return;
            }
        }
        const SurfaceOwner layer = EffectsLayer(index, area);
        if (!layer) {
            Debug("renderer: no memory for the effects layer of " + object.Name() + "; drawn without effects");
            PaintSubtree(index);
            return;
        }
        CompositeLayer(layer.get(), area, object.Alpha());
    }

    // The subtree painted into a raster of `area` (output pixels), its
    // colour transform and filters applied; null without memory.
    SurfaceOwner EffectsLayer(std::size_t index, const Rect& area) {
        const DisplayObject& object = *entries[index].object;
        SurfaceOwner layer(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width),
                                                      static_cast<int>(area.height)));
        if (cairo_surface_status(layer.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        cairo_surface_set_device_offset(layer.get(), -area.x, -area.y);
        cairo_t* outer = cr;
        const Rect outerClip = clip;
        cr = cairo_create(layer.get());
        clip = area;
        PaintSubtree(index);
        cairo_destroy(cr);
        cr = outer;
        clip = outerClip;

        cairo_surface_flush(layer.get());
        Raster raster(layer.get());
        const ColorTransform& ct = object.GetColorTransform();
        if (!ct.IsIdentity()) ApplyColorTransform(raster, ct);
        for (const GlowFilter& glow : object.Filters()) ApplyGlow(raster, glow, pixelScale);
        cairo_surface_mark_dirty(layer.get());
        cairo_surface_set_device_offset(layer.get(), 0, 0);
        return layer;
    }

    void CompositeLayer(cairo_surface_t* layer, const Rect& area, double alpha) {
        PictureCompositor::BeforeDrawing();  // copies of pictures below it land first
        CairoSavedState state(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, layer, area.x, area.y);
        cairo_paint_with_alpha(cr, alpha);
    }

    Matrix base;
    double pixelScale;
    Record record;
    DrawingCache* cache;
    const DisplayObject* watched;
    std::vector<PaintEntry>* last;
    std::vector<PaintEntry> entries;
    Rect moved;
    Rect movedOutsideWatched;
    Rect movedInsideWatched;
    std::optional<std::size_t> watchedIndex;
    bool insideWatched = false;
    // Measuring in place: the next entry to write, and whether the tree
    // turned out to differ in shape from the list.
    bool patching = false;
    bool patchBroken = false;
    std::size_t cursor = 0;
    cairo_t* cr = nullptr;
    Rect clip;
    std::size_t paintEnd = 0;  // entries from here on are not painted
    // For the paint under way: the entries left out as covered (none when
    // empty), and the scratch of the search.
    PaintLayers* layers = nullptr;
    std::vector<unsigned char> hidden;
    Rect exact;
    std::vector<unsigned char> ancestry;
    bool ancestryNoted = false;  // for the list of this measure
    PaintCovers covers;
    std::vector<OpenEntry> openScratch;
};

// A context on the target that paints inside `deviceClip` only.
cairo_t* ClippedContext(cairo_surface_t* target, const Rect& deviceClip) {
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, deviceClip.x, deviceClip.y, deviceClip.width, deviceClip.height);
    cairo_clip(cr);
    return cr;
}

Rect StageArea(const Matrix& fit, const Stage& stage) { return fit.ApplyBounds({0, 0, stage.Width(), stage.Height()}); }

void ClipToStage(cairo_t* cr, const Rect& stageArea) {
    // Nothing outside the stage shows: the bars keep their colour.
    cairo_rectangle(cr, stageArea.x, stageArea.y, stageArea.width, stageArea.height);
    cairo_clip(cr);
}

void FinishStagePaint(cairo_t* cr, cairo_surface_t* target) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        Debug(std::string("renderer: drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

// The bars and the stage's own colour inside `deviceClip`, then the tree
// (all of it, or only what lies below the entry `below`).
void PaintStage(TreePainter& painter, const Matrix& fit, const Stage& stage, cairo_surface_t* target,
                const Rect& deviceClip, std::uint32_t barsColour = 0x000000,
                std::optional<std::size_t> below = std::nullopt) {
    cairo_t* cr = ClippedContext(target, deviceClip);
    const Rect stageArea = StageArea(fit, stage);
    const Rect treeClip = deviceClip.Intersected(stageArea.RoundedOut());
    // Where the stage fills every pixel of the clip and the tree covers it
    // with an opaque drawing (a full-stage background), the ground would be
    // painted over in full.
    const Rect exact = InnerPixels(deviceClip.Intersected(stageArea));
    const bool coveredAll = painter.Plan(treeClip, below.value_or(SIZE_MAX), exact);
    if (!(coveredAll && exact == deviceClip)) {
        SetCairoColor(cr, barsColour, 1);
        cairo_paint(cr);
        SetCairoColor(cr, kStageColor, 1);
        cairo_rectangle(cr, stageArea.x, stageArea.y, stageArea.width, stageArea.height);
        cairo_fill(cr);
    }
    ClipToStage(cr, stageArea);
    painter.PaintPlanned(cr);
    FinishStagePaint(cr, target);
}

// The entry `from` and everything above it, over what the target holds.
void PaintStageFrom(TreePainter& painter, const Matrix& fit, const Stage& stage, cairo_surface_t* target,
                    const Rect& deviceClip, std::size_t from) {
    cairo_t* cr = ClippedContext(target, deviceClip);
    const Rect stageArea = StageArea(fit, stage);
    ClipToStage(cr, stageArea);
    painter.PaintFrom(cr, deviceClip.Intersected(stageArea.RoundedOut()), from);
    FinishStagePaint(cr, target);
}

// A dragged piece is painted over the backdrop only when what holds it adds
// nothing of its own to the painting: a clip, a filter, alpha or a colour
// transform of an ancestor would have to be applied to the piece and what is
// under it together.
bool PlainAncestry(const DisplayObject& dragged) {
    for (const DisplayObject* node = dragged.Parent(); node; node = node->Parent()) {
        if (node->Alpha() != 1 || !node->GetColorTransform().IsIdentity() || !node->Filters().empty() ||
            node->IsClipped())
            return false;
    }
    return true;
}

BackdropKey KeyFor(const DisplayObject& dragged, int width, int height, const Matrix& fit, std::uint32_t bars) {
    BackdropKey key{&dragged, {}, width, height, fit, bars};
    for (const Clip* node = dragged.Parent(); node; node = node->Parent())
        key.ancestry.emplace_back(node, node->ChildOrderStamp());
    return key;
}

// The areas a frame repaints: the piece's and the rest's apart when the box
// around both would mostly paint what did not change (a piece dragged at one
// side of the screen while a button pulses at the other), else one.
std::vector<Rect> SeparateAreas(const Rect& a, const Rect& b) {
    if (a.IsEmpty() && b.IsEmpty()) return {};
    if (a.IsEmpty() || b.IsEmpty()) return {a.IsEmpty() ? b : a};
    const Rect both = a.United(b);
    auto size = [](const Rect& r) { return r.width * r.height; };
    if (a.Intersects(b) || size(both) <= 1.5 * (size(a) + size(b))) return {both};
    return {a, b};
}

// What the target showed before this frame, for a drag frame: where the
// piece was (output pixels, when the last frame showed it dragged) and
// where anything outside it changed since.
struct ShownBefore {
    std::optional<Rect> piece;
    Rect changedOutside;
};

// The parts of the output where the last frame's picture may differ from
// what now lies under the piece: where the piece was, where something
// changed, what this frame painted already and what is drawn above the
// piece. Everywhere else that picture is the backdrop.
std::vector<Rect> UnlikeBackdrop(const TreePainter& painter, std::size_t index, const ShownBefore& shown,
                                 const std::vector<Rect>& paintedThisFrame) {
    // A pixel's worth around each, for the anti-aliased edges.
    std::vector<Rect> unlike = painter.DeviceContentsAbove(index);
    unlike.push_back(*shown.piece);
    unlike.push_back(shown.changedOutside);
    unlike.insert(unlike.end(), paintedThisFrame.begin(), paintedThisFrame.end());
    for (Rect& area : unlike)
        if (!area.IsEmpty()) area = area.Inflated(1);
    return unlike;
}

// Paints a drag frame from the backdrop: the kept picture of what lies
// under the dragged piece is copied into each repainted area, then the piece
// and everything above it are painted over it. The backdrop's missing tiles
// are taken from the last frame's picture where that shows only what lies
// under the piece, and painted elsewhere. False when the frame cannot be
// painted so (no drag, the piece hidden or under a clip or an effect, no
// memory): nothing is painted then. `taken` counts the tiles taken.
bool PaintOverBackdrop(Backdrop& backdrop, TreePainter& painter, const Matrix& fit, const Stage& stage,
                       cairo_surface_t* target, const std::vector<Rect>& areas, std::uint32_t barsColour,
                       const ShownBefore& shown, int& taken) {
    DisplayObject* dragged = stage.Dragged();
    const std::optional<std::size_t> index = painter.WatchedIndex();
    if (!dragged || !index || dragged->GetStage() != &stage || !PlainAncestry(*dragged)) return false;
    const BackdropKey key = KeyFor(*dragged, cairo_image_surface_get_width(target),
                                   cairo_image_surface_get_height(target), fit, barsColour);
    if (!backdrop.Use(key, dragged->Self())) return false;
    const Rect piece = painter.DeviceExtentOf(*index);
    std::vector<Rect> painted;
    for (const Rect& device : areas) {
        // Away from the piece the whole tree is painted once, as without a
        // drag: the backdrop there would cost a paint, a copy and a paint.
        if (!device.Intersects(piece)) {
            PaintStage(painter, fit, stage, target, device, barsColour);
            painted.push_back(device);
            continue;
        }
        std::vector<Rect> missing = backdrop.InvalidWithin(device);
        if (!missing.empty() && shown.piece) {
            const int tiles = backdrop.TakeFromShown(target, device, UnlikeBackdrop(painter, *index, shown, painted));
            if (tiles > 0) missing = backdrop.InvalidWithin(device);
            taken += tiles;
        }
        for (const Rect& area : missing) PaintStage(painter, fit, stage, backdrop.Surface(), area, barsColour, *index);
        backdrop.MarkValid(missing);
        backdrop.CopyTo(target, device);
        PaintStageFrom(painter, fit, stage, target, device, *index);
        painted.push_back(device);
    }
    return true;
}

// Marks which stage, at which size, a target's picture shows. Kept on the
// surface itself, so a new surface that happens to reuse an old address
// never passes for the old picture.
struct PictureNote {
    const Stage* stage;
    double stageWidth, stageHeight;
};
const cairo_user_data_key_t kPictureKey{};

void NotePicture(cairo_surface_t* target, const Stage& stage) {
    auto* note = new PictureNote{&stage, stage.Width(), stage.Height()};
    if (cairo_surface_set_user_data(target, &kPictureKey, note, [](void* p) { delete static_cast<PictureNote*>(p); }) !=
        CAIRO_STATUS_SUCCESS)
        delete note;
}

bool ShowsPictureOf(cairo_surface_t* target, const Stage& stage) {
    const auto* note = static_cast<const PictureNote*>(cairo_surface_get_user_data(target, &kPictureKey));
    return note && note->stage == &stage && note->stageWidth == stage.Width() && note->stageHeight == stage.Height();
}

bool UsableTarget(cairo_surface_t* target) {
    if (!IsImageSurface(target)) {
        Debug("renderer: the target is not a usable image surface; nothing drawn");
        return false;
    }
    return cairo_image_surface_get_width(target) > 0 && cairo_image_surface_get_height(target) > 0;
}
}  // namespace

// The list of the last measure, kept from frame to frame.
struct TreeMemory {
    std::vector<PaintEntry> entries;
    // The dragged piece as the target shows it, in output pixels.
    Ref<DisplayObject> piece;
    Rect pieceExtent;

    std::optional<Rect> PieceShown(const DisplayObject* dragged) const {
        if (!dragged || piece.Get() != dragged) return std::nullopt;
        return pieceExtent;
    }
};

namespace {
// Keeps the painter's list for the next frame, and where the target now
// shows the dragged piece (the painter watched it).
void KeepMeasure(TreeMemory& memory, TreePainter& painter, DisplayObject* dragged) {
    const std::optional<std::size_t> index = painter.WatchedIndex();
    memory.piece = dragged && index ? Ref<DisplayObject>(dragged) : Ref<DisplayObject>();
    memory.pieceExtent = dragged && index ? painter.DeviceExtentOf(*index) : Rect{};
    memory.entries = painter.TakeEntries();
}

// The stage's area on the target, in whole device pixels.
struct DeviceBox {
    int left, top, right, bottom;
};

DeviceBox StageBox(const Matrix& fit, const Stage& stage, int width, int height) {
    const Rect area = fit.ApplyBounds({0, 0, stage.Width(), stage.Height()});
    return {std::clamp(static_cast<int>(std::lround(area.Left())), 0, width),
            std::clamp(static_cast<int>(std::lround(area.Top())), 0, height),
            std::clamp(static_cast<int>(std::lround(area.Right())), 0, width),
            std::clamp(static_cast<int>(std::lround(area.Bottom())), 0, height)};
}

// The colour most pixels of the stage's outermost rows and columns have,
// read every few pixels; the page's background wherever it shows at an edge.
std::uint32_t MostCommonEdgeColour(cairo_surface_t* target, const DeviceBox& box) {
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    std::vector<std::uint32_t> samples;
    auto read = [&](int x, int y) {
        std::uint32_t pixel;
        std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4, 4);
        samples.push_back(pixel & 0xFFFFFF);
    };
    constexpr int kStep = 4;
    for (int x = box.left; x < box.right; x += kStep) {
        read(x, box.top);
        read(x, box.bottom - 1);
    }
    for (int y = box.top; y < box.bottom; y += kStep) {
        read(box.left, y);
        read(box.right - 1, y);
    }
    std::sort(samples.begin(), samples.end());
    std::uint32_t best = samples.front();
    std::size_t bestRun = 0;
    for (std::size_t i = 0; i < samples.size();) {
        std::size_t j = i;
        while (j < samples.size() && samples[j] == samples[i]) ++j;
        if (j - i > bestRun) {
            bestRun = j - i;
            best = samples[i];
        }
        i = j;
    }
    return best;
}

void PaintBars(cairo_surface_t* target, const DeviceBox& box, std::uint32_t colour) {
    cairo_t* cr = cairo_create(target);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    SetCairoColor(cr, colour, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

PaintLayers& Renderer::Layers() {
    if (!effectLayers) effectLayers = std::make_unique<PaintLayers>();
    return *effectLayers;
}

void Renderer::SetLetterboxColour(std::uint32_t rgb) {
    setColour = rgb & 0xFFFFFF;
    lastTarget = nullptr;  // the next render repaints everything
}

void Renderer::SetLetterboxFollowsPage(bool on) {
    followsPage = on;
    lastTarget = nullptr;
}

bool Renderer::FollowPage(const Matrix& fit, const Stage& stage, cairo_surface_t* target, const Rect& repainted) {
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const DeviceBox box = StageBox(fit, stage, width, height);
    const bool hasBars = box.left > 0 || box.top > 0 || box.right < width || box.bottom < height;
    if (!followsPage || !hasBars || box.right <= box.left || box.bottom <= box.top) return false;
    // Only a repaint that reached an edge can have changed the edge colour.
    const bool touchesEdge = repainted.Left() <= box.left || repainted.Top() <= box.top ||
                             repainted.Right() >= box.right - 1 || repainted.Bottom() >= box.bottom - 1;
    if (!touchesEdge) return false;
    const std::uint32_t page = MostCommonEdgeColour(target, box);
    if (page == barsColour) return false;
    barsColour = page;
    PaintBars(target, box, barsColour);
    return true;
}

Matrix Renderer::Fit(double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
    if (!(stageWidth > 0) || !(stageHeight > 0) || outputWidth <= 0 || outputHeight <= 0) return {};
    const double scale = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
    // Whole-pixel offsets keep the stage's edges sharp.
    const double left = std::floor((outputWidth - stageWidth * scale) / 2);
    const double top = std::floor((outputHeight - stageHeight * scale) / 2);
    return {scale, 0, 0, scale, left, top};
}

Point Renderer::OutputToStage(Point output, double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
    const auto inverse = Fit(stageWidth, stageHeight, outputWidth, outputHeight).Inverted();
    return inverse ? inverse->Apply(output) : output;
}

Rect Renderer::Render(Stage& stage, cairo_surface_t* target) {
    repaintedAreas.clear();
    tilesTaken = 0;
    if (!UsableTarget(target)) return {};
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const Rect output{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool keptPicture =
        target == lastTarget && width == lastWidth && height == lastHeight && ShowsPictureOf(target, stage);
    if (keptPicture && !stage.NeedsRedraw()) return {};
    if (!keptPicture) {
        RenderAll(stage, target);
        return output;
    }

    const Matrix fit = Fit(stage.Width(), stage.Height(), width, height);
    const Rect stageRect{0, 0, stage.Width(), stage.Height()};
    const StageDamage damage = stage.TakeDamageParts();
    if (!lastMeasure) lastMeasure = std::make_unique<TreeMemory>();
    TreePainter painter(fit, Record::Yes, &DrawingCache::Shared(), stage.Dragged(), &lastMeasure->entries);
    painter.KeepLayersIn(&Layers());
    painter.Measure(stage.Root(), Matrix{});
    auto toDevice = [&](const Rect& area) {
        const Rect onStage = area.Intersected(stageRect);
        return onStage.IsEmpty() ? Rect{} : fit.ApplyBounds(onStage).RoundedOut().Intersected(output);
    };
    const Rect outside = toDevice(damage.outsideDrag.United(painter.MovedOutsideWatched()));
    const Rect inside = toDevice(damage.insideDrag.United(painter.MovedInsideWatched()));
    // What changed under the piece must be painted again there, even when
    // this frame itself paints nothing.
    if (!outside.IsEmpty() && backdrop) backdrop->Invalidate(outside.Inflated(1));
    repaintedAreas = SeparateAreas(inside, outside);
    if (repaintedAreas.empty()) {
        KeepMeasure(*lastMeasure, painter, stage.Dragged());
        return {};
    }
    if (stage.Dragged() && !backdrop) backdrop = std::make_unique<Backdrop>();
    const ShownBefore shown{lastMeasure->PieceShown(stage.Dragged()), outside};
    overBackdrop = backdrop && PaintOverBackdrop(*backdrop, painter, fit, stage, target, repaintedAreas, barsColour,
                                                 shown, tilesTaken);
    if (!overBackdrop) {
        if (backdrop) backdrop->Release();
        for (const Rect& area : repaintedAreas) PaintStage(painter, fit, stage, target, area, barsColour);
    }
    DrawingCache::Shared().EndFrame();
    Layers().EndFrame();
    KeepMeasure(*lastMeasure, painter, stage.Dragged());
    Rect repainted;
    for (const Rect& area : repaintedAreas) repainted = repainted.United(area);
    if (FollowPage(fit, stage, target, repainted)) {
        repaintedAreas = {output};
        return output;
    }
    return repainted;
}

void Renderer::RenderAll(Stage& stage, cairo_surface_t* target) {
    if (!UsableTarget(target)) return;
    // What changed under a dragged piece is forgotten with the damage.
    if (backdrop) backdrop->Release();
    overBackdrop = false;
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    stage.TakeDamage();  // everything is repainted; what changed no longer matters
    const Matrix fit = Fit(stage.Width(), stage.Height(), width, height);
    TreePainter painter(fit, Record::Yes, &DrawingCache::Shared());
    painter.KeepLayersIn(&Layers());
    painter.Measure(stage.Root(), Matrix{});
    barsColour = setColour;
    if (!lastMeasure) lastMeasure = std::make_unique<TreeMemory>();
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    PaintStage(painter, fit, stage, target, whole, barsColour);
    DrawingCache::Shared().EndFrame();
    Layers().EndFrame();
    FollowPage(fit, stage, target, whole);
    repaintedAreas = {whole};
    KeepMeasure(*lastMeasure, painter, nullptr);
    NotePicture(target, stage);
    lastTarget = target;
    lastWidth = width;
    lastHeight = height;
}

void Renderer::PaintObject(cairo_t* cr, const DisplayObject& object) {
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS || !object.Visible()) return;
    double x1, y1, x2, y2;
    {
        CairoSavedState state(cr);
        cairo_identity_matrix(cr);
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    }
    TreePainter painter(GetMatrix(cr), Record::No);
    // Without recording the walk writes nothing into the objects.
    painter.Measure(const_cast<DisplayObject&>(object), Matrix{});
    CairoSavedState state(cr);
    painter.Paint(cr, Rect::FromEdges(x1, y1, x2, y2));
}

bool SaveStagePng(Stage& stage, const char* path, int width, int height) {
    if (!path || width <= 0 || height <= 0 || width > kMaxOutputSide || height > kMaxOutputSide) {
        Debug("stage picture: the size " + std::to_string(width) + " x " + std::to_string(height) + " is not usable");
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Debug("stage picture: no memory for a " + std::to_string(width) + " x " + std::to_string(height) + " picture");
        cairo_surface_destroy(surface);
        return false;
    }
    // Painted without touching the stage's damage, so that the front end's
    // own renderer still repaints everything that changed.
    const Matrix fit = Renderer::Fit(stage.Width(), stage.Height(), width, height);
    TreePainter painter(fit, Record::No);
    painter.Measure(stage.Root(), Matrix{});
    PaintStage(painter, fit, stage, surface, {0, 0, static_cast<double>(width), static_cast<double>(height)});
    const cairo_status_t status = cairo_surface_write_to_png(surface, path);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        Debug(std::string("stage picture ") + path + ": cannot write the PNG: " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace platform
