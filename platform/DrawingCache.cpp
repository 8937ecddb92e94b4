#include "platform/CairoState.h"
#include "platform/DrawingCache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/PictureCompositor.h"
#include "platform/PicturePool.h"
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

// One-frame pictures of big drawings are drawn in bands of about this many
// pixels, so that several workers share a page background.
constexpr double kBandPixels = 128.0 * 1024;
// A frame that repaints less than this (a drag, an animation) is drawn on
// the main thread alone, as it was: waking the workers for it would cost
// more CPU than it saves time. A new screen repaints all of it.
constexpr double kMinAheadPixels = 512.0 * 1024;
// ... and at least this share of the output: at 1920 x 1080 a drag's
// repaint can pass 512 K pixels.
constexpr double kMinAheadShare = 0.6;
// The one-frame pictures in flight at once.
constexpr std::size_t kRingBytes = std::size_t{32} << 20;
constexpr std::chrono::milliseconds kQuietBeforeReturningPages{1000};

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
    void Add(std::uint64_t v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        Add(std::string_view(reinterpret_cast<const char*>(bytes), sizeof v));
    }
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
        hash.Add(shape->PathsPrint());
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

// Where a drawing's picture lies in output pixels: its bounds with the ink
// that may leave them and a pixel and a half of anti-aliasing. Empty when
// the drawing cannot be kept as a picture.
Rect PictureArea(const DisplayObject& object, const Matrix& toDevice, const Look& look) {
    const Rect local = object.ContentBounds().Inflated(look.overhang);
    const Rect device = toDevice.ApplyBounds(local).Inflated(1.5).RoundedOut();
    if (device.IsEmpty() || !std::isfinite(device.x) || !std::isfinite(device.y) || !std::isfinite(device.width) ||
        !std::isfinite(device.height))
        return {};
    return device;
}

SurfaceOwner NewPicture(const Rect& area) {
    return SurfaceOwner(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)));
}

int PictureStride(const Rect& area) {
    return cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width));
}

// Draws the drawing at its output transform into `surface`, which covers
// `area` of the output. Runs on any thread: it reads the drawing only.
void DrawPicture(cairo_surface_t* surface, const Rect& area, const DisplayObject& object, const Matrix& toDevice,
                 cairo_surface_t* bitmapPixels) {
    PictureCompositor::DrawingPicture ownPicture;
    cairo_surface_set_device_offset(surface, -area.x, -area.y);
    cairo_t* cr = cairo_create(surface);
    SetCairoMatrix(cr, toDevice);
    const auto* bitmap = bitmapPixels ? dynamic_cast<const Bitmap*>(&object) : nullptr;
    if (bitmap)
        bitmap->PaintPixels(cr, bitmapPixels);
    else
        object.PaintContent(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_set_device_offset(surface, 0, 0);
}

}  // namespace

DrawingCache::DrawingCache(unsigned workers)
    : pool(workers > 0 ? std::make_unique<PicturePool>(workers) : nullptr), compositor(pool.get()), ring(kRingBytes) {
    // The ring's pages serve frame after frame while frames come, and go
    // back to the system soon after they stop.
    if (pool) pool->AfterQuiet([this] { Rest(); }, kQuietBeforeReturningPages);
    Live().push_back(this);
}

std::vector<DrawingCache*>& DrawingCache::Live() {
    // Never destroyed: drawings destroyed at exit after the caches still ask.
    static auto* caches = new std::vector<DrawingCache*>;
    return *caches;
}

void DrawingCache::BeforeChange(const DisplayObject& object) {
    for (DrawingCache* cache : Live())
        if (!cache->ahead.empty()) cache->LetGo(object);
}

void DrawingCache::LetGo(const DisplayObject& object) {
    const auto found = ahead.find(&object);
    if (found == ahead.end()) return;
    for (std::size_t task = found->second.first; task < found->second.first + found->second.count; ++task)
        pool->Await(task);
    ahead.erase(found);
}

DrawingCache::~DrawingCache() {
    std::erase(Live(), this);
    EndAhead();
    pool.reset();  // joins the workers before the ring goes
}

DrawingCache& DrawingCache::Shared() {
    static DrawingCache cache(PicturePool::DefaultWorkers());
    return cache;
}

void DrawingCache::NoteOutput(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const double pixels =
        static_cast<double>(cairo_image_surface_get_width(target)) * cairo_image_surface_get_height(target);
    frameOutputPixels = std::max(frameOutputPixels, pixels);
}

void DrawingCache::EnterFrame() {
    if (!frameLock.owns_lock()) frameLock.lock();
}

void DrawingCache::Rest() {
    std::unique_lock lock(frameMutex, std::try_to_lock);
    if (!lock) return;  // a frame runs: not at rest
    ring.ReturnPages();
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.surface && it->second.uses == 0) {
            bytes -= it->second.bytes;
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    // The one-frame pictures drawn on the main thread came from the heap:
    // their pages go back too (per frame, this would cost the next frame
    // its page faults).
    malloc_trim(0);
}

void DrawingCache::Prepare(const std::vector<PaintJob>& jobs) {
    EnterFrame();
    EndAhead();
    if (!pool) return;
    Rect reach;
    for (const PaintJob& job : jobs) reach = reach.United(job.deviceArea);
    const double pixels = reach.width * reach.height;
    if (!(pixels >= kMinAheadPixels) || (outputPixels > 0 && pixels < kMinAheadShare * outputPixels)) return;
    bigFrame = true;
    compositor.SetSharing(true);
    for (const PaintJob& job : jobs) PlanAhead(job);
    if (tasks.empty()) return;
    ring.Rewind();
    pool->Start(
        tasks.size(), [this](std::size_t task) { return TakeTask(task); }, [this](std::size_t task) { DrawTask(task); });
}

// Texts stay on the main thread (pango layouts and fonts are built lazily
// and are not thread-safe); vector drawings and scaled bitmaps are drawn
// ahead, as a kept picture when the paint would keep one now, else as a
// one-frame picture of the part inside the paint's clip.
void DrawingCache::PlanAhead(const PaintJob& job) {
    const DisplayObject& object = *job.object;
    if (dynamic_cast<const Text*>(&object) || ahead.count(&object)) return;
    const std::optional<Look> look = LookOf(object, job.toDevice);
    if (!look) return;
    const Rect device = PictureArea(object, job.toDevice, *look);
    if (device.IsEmpty()) return;
    const bool keepable = device.width * device.height <= look->maxPixels;
    const auto found = entries.find(&object);
    Point shift;
    const bool seen = found != entries.end() && Matches(found->second, *job.object, look->print, job.toDevice, shift);
    if (keepable && seen && found->second.surface) return;  // the kept picture serves

    Ahead planned{Ref<DisplayObject>(job.object), look->print, job.toDevice, keepable && seen, tasks.size(), 0};
    if (planned.keep) {
        SurfaceOwner surface = NewPicture(device);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
        tasks.push_back({&object, job.toDevice, device, true, std::move(surface)});
    } else {
        const Rect area = device.Intersected(job.deviceArea.RoundedOut());
        if (area.IsEmpty()) return;
        const double rows = std::max(1.0, std::floor(kBandPixels / area.width));
        for (double top = area.y; top < area.Bottom(); top += rows)
            tasks.push_back({&object, job.toDevice, {area.x, top, area.width, std::min(rows, area.Bottom() - top)}, false, {}});
    }
    planned.count = tasks.size() - planned.first;
    ahead.emplace(&object, std::move(planned));
}

// Under the pool's lock: a one-frame picture waits for room in the ring.
bool DrawingCache::TakeTask(std::size_t index) {
    AheadTask& task = tasks[index];
    if (task.keep || task.block) return true;
    const std::size_t size = static_cast<std::size_t>(PictureStride(task.area)) * static_cast<std::size_t>(task.area.height);
    return ring.Reserve(size, task.block, task.ringEnd);
}

// On a worker: only this task's own surfaces are touched.
void DrawingCache::DrawTask(std::size_t index) {
    AheadTask& task = tasks[index];
    if (!task.keep) {
        const int stride = PictureStride(task.area);
        std::memset(task.block, 0, static_cast<std::size_t>(stride) * static_cast<std::size_t>(task.area.height));
        task.surface.reset(cairo_image_surface_create_for_data(task.block, CAIRO_FORMAT_ARGB32,
                                                               static_cast<int>(task.area.width),
                                                               static_cast<int>(task.area.height), stride));
    }
    cairo_surface_t* pixels = nullptr;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(task.object)) pixels = bitmap->Data()->NewViewOfPixels();
    DrawPicture(task.surface.get(), task.area, *task.object, task.toDevice, pixels);
    if (pixels) cairo_surface_destroy(pixels);
}

bool DrawingCache::AwaitAhead(const Ahead& planned) {
    bool drawn = planned.first >= released;
    for (std::size_t task = planned.first; task < planned.first + planned.count; ++task)
        drawn = pool->Await(task) && drawn;
    return drawn;
}

// A one-frame picture is used only where it covers everything the paint
// may touch of the drawing; otherwise the drawing is drawn directly.
bool DrawingCache::CompositeAhead(cairo_t* cr, const Ahead& planned, const Rect& device) {
    if (planned.keep || !AwaitAhead(planned)) return false;
    const AheadTask& firstTask = tasks[planned.first];
    const AheadTask& lastTask = tasks[planned.first + planned.count - 1];
    const Rect area = Rect::FromEdges(firstTask.area.x, firstTask.area.y, lastTask.area.Right(), lastTask.area.Bottom());
    const Rect needed = device.Intersected(PictureCompositor::ClipArea(cr).RoundedOut());
    if (needed.IsEmpty()) return true;
    if (area.Intersected(needed) != needed) return false;
    for (std::size_t index = planned.first; index < planned.first + planned.count; ++index) {
        const AheadTask& task = tasks[index];
        if (cairo_surface_status(task.surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    }
    for (std::size_t index = planned.first; index < planned.first + planned.count; ++index) {
        const AheadTask& task = tasks[index];
        compositor.Composite(cr, task.surface.get(), static_cast<int>(task.area.x), static_cast<int>(task.area.y));
    }
    ++composedAhead;
    return true;
}

// Pictures are composited in task order: everything up to `last` is done
// with, drawn or not, and its memory goes back to the ring.
void DrawingCache::ReleaseTasksThrough(std::size_t last) {
    if (last < released) return;
    for (std::size_t index = released; index <= last; ++index) {
        pool->Await(index);  // never give back memory a worker still draws into
        AheadTask& task = tasks[index];
        task.surface.reset();  // a waiting copy holds its own reference
        ringUsedUpTo = std::max(ringUsedUpTo, task.ringEnd);
    }
    released = last + 1;
    // The ring's memory comes back once the copies from it are done: do
    // them when the workers would soon wait for room.
    if (!ring.HasRoomForAnyBlock()) FlushCopies();
}

void DrawingCache::FlushCopies() {
    compositor.Flush();
    if (ringUsedUpTo) ring.Release(ringUsedUpTo);
    if (pool && ring.HasRoomForAnyBlock()) pool->Wake();
}

void DrawingCache::EndAhead() {
    compositor.Flush();
    compositor.SetSharing(false);
    bigFrame = false;
    ringUsedUpTo = 0;
    if (pool) pool->Finish();
    tasks.clear();
    ahead.clear();
    released = 0;
}

// A drawing drawn on the main thread for this frame only goes through the
// compositor too, so that the copies waiting there need not be done first.
bool DrawingCache::CompositeOnce(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice, const Rect& device) {
    if (!bigFrame || cairo_get_group_target(cr) != cairo_get_target(cr)) return false;
    const Rect area = device.Intersected(PictureCompositor::ClipArea(cr).RoundedOut());
    if (area.IsEmpty()) return true;
    SurfaceOwner surface = NewPicture(area);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    DrawPicture(surface.get(), area, object, toDevice, nullptr);
    compositor.Composite(cr, surface.get(), static_cast<int>(area.x), static_cast<int>(area.y));
    return true;
}

// A bitmap shown at its own size at whole pixels is copied as it is.
bool DrawingCache::CompositeUnscaledBitmap(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (!bitmap || !bigFrame || !bitmap->Data() || !IsPlainTranslation(toDevice) || toDevice.tx != std::floor(toDevice.tx) ||
        toDevice.ty != std::floor(toDevice.ty) || std::abs(toDevice.tx) > 1e6 || std::abs(toDevice.ty) > 1e6)
        return false;
    const Rect bounds = bitmap->ContentBounds();
    cairo_surface_t* pixels = bitmap->Data()->Surface();
    if (bounds.IsEmpty() || bounds.width != bitmap->Data()->Width() || bounds.height != bitmap->Data()->Height() ||
        cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32)
        return false;
    compositor.Composite(cr, pixels, static_cast<int>(toDevice.tx), static_cast<int>(toDevice.ty));
    return true;
}

bool DrawingCache::Paint(cairo_t* cr, DisplayObject& object, const Matrix& toDevice) {
    EnterFrame();
    NoteOutput(cr);
    const std::optional<Look> look = LookOf(object, toDevice);
    if (!look) return CompositeUnscaledBitmap(cr, object, toDevice);
    const Rect device = PictureArea(object, toDevice, *look);
    if (device.IsEmpty()) return false;

    // What was drawn ahead serves only the same drawing, unchanged, at the
    // same transform; its tasks are given back once this drawing is done.
    const Ahead* drawnAhead = nullptr;
    if (const auto found = ahead.find(&object); found != ahead.end()) {
        const Ahead& planned = found->second;
        const Matrix& m = planned.toDevice;
        if (planned.owner.Get() == &object && planned.print == look->print && m.a == toDevice.a &&
            m.b == toDevice.b && m.c == toDevice.c && m.d == toDevice.d && m.tx == toDevice.tx && m.ty == toDevice.ty)
            drawnAhead = &planned;
    }
    struct GiveBack {
        DrawingCache& cache;
        const Ahead* planned;
        ~GiveBack() {
            if (planned) cache.ReleaseTasksThrough(planned->first + planned->count - 1);
        }
    } giveBack{*this, drawnAhead};

    if (device.width * device.height > look->maxPixels)
        return (drawnAhead && CompositeAhead(cr, *drawnAhead, device)) || CompositeOnce(cr, object, toDevice, device);

    Entry& entry = entries[&object];
    Point shift;
    const bool sameAsBefore = Matches(entry, object, look->print, toDevice, shift);
    if (!entry.surface || !sameAsBefore) {
        // A drawing seen for the first time in this look (a new screen, a
        // piece at a new fractional place) keeps no picture: keeping one
        // costs a surface, worth it only for a drawing painted again as it
        // is. It may still be composited from a one-frame picture.
        if (!sameAsBefore) {
            NoteSeen(entry, object, look->print, toDevice);
            return (drawnAhead && CompositeAhead(cr, *drawnAhead, device)) || CompositeOnce(cr, object, toDevice, device);
        }
        if (drawnAhead && drawnAhead->keep && AwaitAhead(*drawnAhead)) {
            Keep(entry, object, look->print, toDevice, std::move(tasks[drawnAhead->first].surface), device);
            ++composedAhead;
        } else if (!Draw(entry, object, look->print, toDevice, device)) {
            return false;
        }
        shift = {};
    } else {
        ++entry.uses;
    }
    entry.lastUsed = frame;
    compositor.Composite(cr, entry.surface.get(), static_cast<int>(entry.origin.x + shift.x),
                         static_cast<int>(entry.origin.y + shift.y));
    return true;
}

bool DrawingCache::Paint(cairo_t* cr, DisplayObject& object, const Matrix& toDevice, double alpha) {
    if (alpha >= 1) return Paint(cr, object, toDevice);
    return false;
}

void DrawingCache::EndFrame() {
    EndAhead();
    if (frameOutputPixels > 0) outputPixels = frameOutputPixels;
    frameOutputPixels = 0;
    ++frame;
    // Only a frame after a drawing went looks for its pictures: a drag or an
    // animation destroys nothing, and visiting every kept picture each frame
    // cost a good part of such a frame.
    if (destroyedDrawings != sweptAtDestroyed || bytes > kBudgetBytes) {
        SweepDestroyed();
        sweptAtDestroyed = destroyedDrawings;
    }
    Trim(nullptr);
    if (frameLock.owns_lock()) frameLock.unlock();
}

void DrawingCache::SweepDestroyed() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.owner) {
            bytes -= it->second.bytes;
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawingCache::Trim(const Entry* keep) {
    if (bytes <= kBudgetBytes) return;
    std::vector<std::pair<std::uint64_t, const DisplayObject*>> byAge;
    for (const auto& [key, entry] : entries)
        if (&entry != keep && entry.surface) byAge.emplace_back(entry.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    constexpr std::size_t kTrimmedBytes = kBudgetBytes / 10 * 9;
    for (const auto& [lastUsed, key] : byAge) {
        if (bytes <= kTrimmedBytes) break;
        const auto it = entries.find(key);
        bytes -= it->second.bytes;
        entries.erase(it);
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
    SurfaceOwner surface = NewPicture(device);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    DrawPicture(surface.get(), device, object, toDevice, nullptr);
    Keep(entry, object, print, toDevice, std::move(surface), device);
    return true;
}

void DrawingCache::Keep(Entry& entry, DisplayObject& object, std::uint64_t print, const Matrix& toDevice,
                        SurfaceOwner surface, const Rect& device) {
    bytes -= entry.bytes;
    entry = Entry{};
    ++picturesDrawn;
    entry.owner = Ref<DisplayObject>(&object);
    entry.print = print;
    entry.toDevice = toDevice;
    entry.origin = device;
    entry.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                  static_cast<std::size_t>(device.height);
    entry.surface = std::move(surface);
    bytes += entry.bytes;
    Trim(&entry);
}

}  // namespace platform
