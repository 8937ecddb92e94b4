#include "platform/CairoState.h"
#include "platform/DrawingCache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/Bitmap.h"
#include "platform/PictureCompositor.h"
#include "platform/PicturePool.h"
#include "platform/Text.h"

namespace platform {
namespace {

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

// The pixels a bitmap's look names by their address (held weakly beside its
// picture or sighting); null for every other drawing.
std::shared_ptr<BitmapData> NamedPixels(const DisplayObject& object, const PictureLook::At& look) {
    if (!look.pixels) return nullptr;
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    return bitmap ? bitmap->Data() : nullptr;
}

bool SamePixels(const std::weak_ptr<BitmapData>& held, const PictureLook::At& look) {
    return held.lock().get() == look.pixels;
}

// Where a drawing's picture lies in output pixels: its bounds with the ink
// that may leave them and a pixel and a half of anti-aliasing. Empty when
// the drawing cannot be kept as a picture.
Rect PictureArea(const DisplayObject& object, const Matrix& toDevice, const PictureLook::At& look) {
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
        if (!cache->aheadOf.empty()) cache->LetGo(object);
}

// A kept picture drawn ahead from this drawing no longer serves its look
// either: it may be drawn from the drawing as it was.
void DrawingCache::LetGo(const DisplayObject& object) {
    const auto found = aheadOf.find(&object);
    if (found == aheadOf.end()) return;
    const Ahead& plan = planned[found->second];
    for (std::size_t task = plan.first; task < plan.first + plan.count; ++task) pool->Await(task);
    if (plan.keep) keptAhead.erase(plan.look.look);
    aheadOf.erase(found);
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
    for (auto it = pictures.begin(); it != pictures.end();) {
        const auto next = std::next(it);
        if (it->second.uses == 0) Drop(it);
        it = next;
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
// A look is kept once painted a second time, here or in an earlier frame:
// the plan sees the paint's drawings in the paint's order, so the second
// drawing of a look (another copy of a symbol) gets its kept picture drawn,
// and every later one the same picture.
void DrawingCache::PlanAhead(const PaintJob& job) {
    const DisplayObject& object = *job.object;
    if (dynamic_cast<const Text*>(&object) || aheadOf.count(&object)) return;
    const std::optional<PictureLook::At> look = PictureLook::Of(object, job.toDevice);
    if (!look) return;
    const Rect device = PictureArea(object, job.toDevice, *look);
    if (device.IsEmpty()) return;
    const bool keepable = device.width * device.height <= look->maxPixels;
    bool keep = false;
    if (keepable) {
        if (PictureOf(*look) || keptAhead.count(look->look)) return;  // a kept picture serves
        const auto sighting = sightings.find(look->look);
        keep = (sighting != sightings.end() && Counts(sighting->second, *look)) ||
               !plannedSightings.insert(look->look).second;
    }

    Ahead plan{Ref<DisplayObject>(job.object), job.toDevice, keep, *look, tasks.size(), 0};
    if (plan.keep) {
        SurfaceOwner surface = NewPicture(device);
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
        tasks.push_back({&object, job.toDevice, device, true, std::move(surface)});
        keptAhead[look->look] = planned.size();
    } else {
        const Rect area = device.Intersected(job.deviceArea.RoundedOut());
        if (area.IsEmpty()) return;
        const double rows = std::max(1.0, std::floor(kBandPixels / area.width));
        for (double top = area.y; top < area.Bottom(); top += rows)
            tasks.push_back({&object, job.toDevice, {area.x, top, area.width, std::min(rows, area.Bottom() - top)}, false, {}});
    }
    plan.count = tasks.size() - plan.first;
    aheadOf.emplace(&object, planned.size());
    planned.push_back(std::move(plan));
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

bool DrawingCache::AwaitAhead(const Ahead& plan) {
    bool drawn = plan.first >= released;
    for (std::size_t task = plan.first; task < plan.first + plan.count; ++task) drawn = pool->Await(task) && drawn;
    return drawn;
}

// A one-frame picture is used only where it covers everything the paint
// may touch of the drawing; otherwise the drawing is drawn directly.
bool DrawingCache::CompositeAhead(cairo_t* cr, const Ahead& plan, const Rect& device, double alpha) {
    if (plan.keep || !AwaitAhead(plan)) return false;
    const AheadTask& firstTask = tasks[plan.first];
    const AheadTask& lastTask = tasks[plan.first + plan.count - 1];
    const Rect area = Rect::FromEdges(firstTask.area.x, firstTask.area.y, lastTask.area.Right(), lastTask.area.Bottom());
    const Rect needed = device.Intersected(PictureCompositor::ClipArea(cr).RoundedOut());
    if (needed.IsEmpty()) return true;
    if (area.Intersected(needed) != needed) return false;
    for (std::size_t index = plan.first; index < plan.first + plan.count; ++index) {
        const AheadTask& task = tasks[index];
        if (cairo_surface_status(task.surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    }
    for (std::size_t index = plan.first; index < plan.first + plan.count; ++index) {
        const AheadTask& task = tasks[index];
        compositor.Composite(cr, task.surface.get(), static_cast<int>(task.area.x), static_cast<int>(task.area.y),
                             alpha);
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
    planned.clear();
    aheadOf.clear();
    keptAhead.clear();
    plannedSightings.clear();
    released = 0;
}

// A drawing drawn on the main thread for this frame only goes through the
// compositor too, so that the copies waiting there need not be done first.
bool DrawingCache::CompositeOnce(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice, const Rect& device,
                                 double alpha) {
    if (!bigFrame || cairo_get_group_target(cr) != cairo_get_target(cr)) return false;
    const Rect area = device.Intersected(PictureCompositor::ClipArea(cr).RoundedOut());
    if (area.IsEmpty()) return true;
    SurfaceOwner surface = NewPicture(area);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    DrawPicture(surface.get(), area, object, toDevice, nullptr);
    compositor.Composite(cr, surface.get(), static_cast<int>(area.x), static_cast<int>(area.y), alpha);
    return true;
}

// A bitmap shown at its own size at whole pixels is copied as it is.
bool DrawingCache::CompositeUnscaledBitmap(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice,
                                           double alpha) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    if (!bitmap || !bigFrame || !bitmap->Data() || !toDevice.IsTranslation() || toDevice.tx != std::floor(toDevice.tx) ||
        toDevice.ty != std::floor(toDevice.ty) || std::abs(toDevice.tx) > 1e6 || std::abs(toDevice.ty) > 1e6)
        return false;
    const Rect bounds = bitmap->ContentBounds();
    cairo_surface_t* pixels = bitmap->Data()->Surface();
    if (bounds.IsEmpty() || bounds.width != bitmap->Data()->Width() || bounds.height != bitmap->Data()->Height() ||
        cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32)
        return false;
    compositor.Composite(cr, pixels, static_cast<int>(toDevice.tx), static_cast<int>(toDevice.ty), alpha);
    return true;
}

bool DrawingCache::Paint(cairo_t* cr, DisplayObject& object, const Matrix& toDevice, double alpha) {
    if (std::isnan(alpha)) return false;
    if (alpha <= 0) return true;  // nothing shows
    if (alpha < 1 && !PictureCompositor::ClipIsWholePixels(cr)) return false;
    return PaintAt(cr, object, toDevice, std::min(alpha, 1.0));
}

// What was drawn ahead for a drawing serves it only unchanged (a change lets
// it go) and at the same transform; its look is the one planned.
const DrawingCache::Ahead* DrawingCache::DrawnAheadFor(const DisplayObject& object, const Matrix& toDevice) const {
    const auto found = aheadOf.find(&object);
    if (found == aheadOf.end()) return nullptr;
    const Ahead& plan = planned[found->second];
    if (plan.owner.Get() != &object || !(plan.toDevice == toDevice)) return nullptr;
    return &plan;
}

const DrawingCache::Ahead* DrawingCache::KeptAheadFor(const PictureLook& look) const {
    const auto found = keptAhead.find(look);
    return found == keptAhead.end() ? nullptr : &planned[found->second];
}

bool DrawingCache::PaintAt(cairo_t* cr, DisplayObject& object, const Matrix& toDevice, double alpha) {
    EnterFrame();
    NoteOutput(cr);
    // The tasks drawn ahead for this drawing, and those before them, are
    // given back once it is done.
    const Ahead* drawnAhead = DrawnAheadFor(object, toDevice);
    const Ahead* keptAheadPlan = nullptr;
    struct GiveBack {
        DrawingCache& cache;
        const Ahead*& once;
        const Ahead*& kept;
        ~GiveBack() {
            std::size_t last = 0;
            bool any = false;
            for (const Ahead* plan : {once, kept})
                if (plan && plan->count > 0) last = std::max(last, plan->first + plan->count - 1), any = true;
            if (any) cache.ReleaseTasksThrough(last);
        }
    } giveBack{*this, drawnAhead, keptAheadPlan};
    const std::optional<PictureLook::At> look = drawnAhead ? drawnAhead->look : PictureLook::Of(object, toDevice);
    if (!look) return CompositeUnscaledBitmap(cr, object, toDevice, alpha);
    const Rect device = PictureArea(object, toDevice, *look);
    if (device.IsEmpty()) return false;
    const auto once = [&] {
        return (drawnAhead && !drawnAhead->keep && CompositeAhead(cr, *drawnAhead, device, alpha)) ||
               CompositeOnce(cr, object, toDevice, device, alpha);
    };

    if (device.width * device.height > look->maxPixels) return once();

    Entry* entry = PictureOf(*look);
    if (entry) {
        ++entry->uses;
    } else {
        // A look seen for the first time (a new screen, a piece at a new
        // fractional place) keeps no picture: keeping one costs a surface,
        // worth it only for a look painted again. It may still be composited
        // from a one-frame picture.
        if (!SeenBefore(*look, object)) return once();
        keptAheadPlan = KeptAheadFor(look->look);
        if (keptAheadPlan && AwaitAhead(*keptAheadPlan)) {
            AheadTask& task = tasks[keptAheadPlan->first];
            entry = &Keep(keptAheadPlan->look, object, std::move(task.surface), task.area);
            ++composedAhead;
        } else if (!(entry = Draw(*look, object, toDevice, device))) {
            return false;
        }
    }
    if (entry->user.Get() != &object) entry->user = Ref<DisplayObject>(&object);
    entry->lastUsed = frame;
    compositor.Composite(cr, entry->surface.get(), static_cast<int>(entry->origin.x + (look->wholeX - entry->wholeX)),
                         static_cast<int>(entry->origin.y + (look->wholeY - entry->wholeY)), alpha);
    return true;
}

void DrawingCache::EndFrame() {
    EndAhead();
    if (frameOutputPixels > 0) outputPixels = frameOutputPixels;
    frameOutputPixels = 0;
    ++frame;
    // Only a frame after a drawing went looks for its pictures: a drag or an
    // animation destroys nothing, and visiting every kept picture each frame
    // cost a good part of such a frame.
    if (destroyedDrawings != sweptAtDestroyed || bytes > Budget()) {
        SweepDestroyed();
        sweptAtDestroyed = destroyedDrawings;
    }
    Trim(nullptr);
    if (sightings.size() > kMaxSightings) DropOldSightings();
    if (frameLock.owns_lock()) frameLock.unlock();
}

void DrawingCache::SweepDestroyed() {
    for (auto it = pictures.begin(); it != pictures.end();) {
        const auto next = std::next(it);
        if (!it->second.user) Drop(it);
        it = next;
    }
    std::erase_if(sightings, [](const auto& sighting) { return !sighting.second.user; });
}

void DrawingCache::DropOldSightings() {
    std::vector<std::uint64_t> ages;
    ages.reserve(sightings.size());
    for (const auto& [look, sighting] : sightings) ages.push_back(sighting.lastSeen);
    auto middle = ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2);
    std::nth_element(ages.begin(), middle, ages.end());
    const std::uint64_t oldestKept = *middle;
    std::erase_if(sightings, [oldestKept](const auto& sighting) { return sighting.second.lastSeen < oldestKept; });
}

void DrawingCache::Drop(Pictures::iterator picture) {
    bytes -= picture->second.bytes;
    pictures.erase(picture);
}

std::size_t DrawingCache::Budget() const {
    const double screenBytes = std::max(outputPixels, frameOutputPixels) * 4;
    return std::max(kMinBudgetBytes, static_cast<std::size_t>(screenBytes * kBudgetScreens));
}

void DrawingCache::Trim(const Entry* keep) {
    const std::size_t budget = Budget();
    if (bytes <= budget) return;
    std::vector<std::pair<std::uint64_t, Pictures::iterator>> byAge;
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        if (&it->second != keep) byAge.emplace_back(it->second.lastUsed, it);
    std::sort(byAge.begin(), byAge.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const std::size_t trimmed = budget / 10 * 9;
    for (const auto& [lastUsed, it] : byAge) {
        if (bytes <= trimmed) break;
        Drop(it);
    }
}

// A bitmap's print names its pixels by their address: a picture of pixels
// that are gone must not serve new pixels at the same address.
DrawingCache::Entry* DrawingCache::PictureOf(const PictureLook::At& look) {
    const auto found = pictures.find(look.look);
    if (found == pictures.end()) return nullptr;
    if (SamePixels(found->second.pixels, look)) return &found->second;
    Drop(found);
    return nullptr;
}

// A sighting by a drawing that is gone does not count: a new screen's
// drawings are all new, and keeping a picture of each on its first frame
// would cost more than drawing it for that frame only.
bool DrawingCache::Counts(const Sighting& sighting, const PictureLook::At& look) {
    return sighting.user && SamePixels(sighting.pixels, look);
}

bool DrawingCache::SeenBefore(const PictureLook::At& look, DisplayObject& object) {
    auto [found, added] = sightings.try_emplace(look.look);
    Sighting& sighting = found->second;
    const bool seen = !added && Counts(sighting, look);
    if (sighting.user.Get() != &object) sighting.user = Ref<DisplayObject>(&object);
    if (auto pixels = NamedPixels(object, look)) sighting.pixels = pixels;
    sighting.lastSeen = frame;
    return seen;
}

DrawingCache::Entry* DrawingCache::Draw(const PictureLook::At& look, DisplayObject& object, const Matrix& toDevice,
                                        const Rect& device) {
    SurfaceOwner surface = NewPicture(device);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    DrawPicture(surface.get(), device, object, toDevice, nullptr);
    return &Keep(look, object, std::move(surface), device);
}

DrawingCache::Entry& DrawingCache::Keep(const PictureLook::At& look, DisplayObject& object, SurfaceOwner surface,
                                        const Rect& device) {
    sightings.erase(look.look);
    ++picturesDrawn;
    Entry& entry = pictures[look.look];
    bytes -= entry.bytes;
    entry = Entry{};
    entry.user = Ref<DisplayObject>(&object);
    entry.pixels = NamedPixels(object, look);
    entry.wholeX = look.wholeX;
    entry.wholeY = look.wholeY;
    entry.origin = device;
    entry.lastUsed = frame;
    entry.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                  static_cast<std::size_t>(device.height);
    entry.surface = std::move(surface);
    bytes += entry.bytes;
    Trim(&entry);
    return entry;
}

}  // namespace platform
