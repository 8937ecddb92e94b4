// Drawings rasterised once at their output transform and then composited:
// a frame costs a copy of pixels per drawing, not the rasterising of every
// path and glyph or the resampling of every scaled picture. Pictures are kept
// per look (PictureLook: what is drawn, the transform's scale and turn and
// the sub-pixel phase of its translation), several for one drawing that
// cycles through a few looks (a pulse, a piece at a few sub-pixel phases),
// and one for every copy of a symbol shown the same way; a picture is used
// wherever its look shows again, moved by whole pixels. The renderer's tree
// walk asks it for every vector drawing, text and scaled or turned bitmap.
// A picture is made the second time a look is painted; the first time it is
// drawn directly, so a look seen once (a piece at a new fractional place)
// keeps no picture.
// Before a paint, the vector drawings and scaled bitmaps it will reach are
// drawn ahead on worker threads (kept pictures, or one-frame pictures of the
// part inside the paint's clip) while the main thread composites them in
// paint order; texts stay on the main thread, as pango is not thread-safe.
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Geometry.h"
#include "platform/PictureCompositor.h"
#include "platform/PictureLook.h"
#include "platform/PictureRing.h"
#include "platform/Ref.h"

namespace platform {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceOwner = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A drawing that a paint is about to paint: its output transform and the
// part of the output where it shows (its extent within the paint's clip,
// widened by the reach of the glows around it).
struct PaintJob {
    DisplayObject* object;
    Matrix toDevice;
    Rect deviceArea;
};

class BitmapData;
class PicturePool;

class DrawingCache {
public:
    // `workers` threads draw pictures ahead; with none, nothing is drawn ahead.
    explicit DrawingCache(unsigned workers);
    ~DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;
    static DrawingCache& Shared();

    // Called by a drawing before it changes what it draws or is destroyed:
    // a worker drawing it is waited for, and no picture drawn ahead of it
    // is used. Main thread only.
    static void BeforeChange(const DisplayObject& object);
    // Called by a drawing as it is destroyed (after BeforeChange): the
    // next frame's end drops the pictures of destroyed drawings.
    static void NoteDestroyed() { ++destroyedDrawings; }

    // Called before a paint with the drawings it will paint, in paint order,
    // so that pictures can be made ahead of the compositing. Paint still
    // decides for every drawing whether a picture is used.
    void Prepare(const std::vector<PaintJob>& jobs);

    // False when the drawing is not kept (the caller draws it directly).
    // Below an `alpha` of 1 (a leaf drawing faded on its own) it is
    // composited with the pixels a group painted with that alpha gives:
    // false when it cannot be, and the caller paints it through a group.
    bool Paint(cairo_t* cr, DisplayObject& object, const Matrix& toDevice, double alpha = 1);

    // After each frame: drop the pictures of drawings destroyed since the
    // last frame, and the longest unused ones while over the memory budget.
    void EndFrame();

    // For measurements: the memory the kept pictures take, how many there
    // are, and how many pictures were drawn since the program started.
    std::size_t Bytes() const { return bytes.load(); }
    std::size_t PicturesKept() const { return pictures.size(); }
    long PicturesDrawn() const { return picturesDrawn; }
    // Pictures drawn ahead by the workers and composited, since the start.
    long PicturesComposedAhead() const { return composedAhead; }
    // The memory of one-frame pictures still resident (none soon after the
    // frames stop).
    std::size_t FramePictureBytes() const { return ring.ResidentBytes(); }

private:
    // Kept small: the program should stay well under 80 MB resident. A
    // whole screen of pictures is about 3.7 MB at 1280 x 720 and 8.3 MB at
    // 1920 x 1080, and a busy screen keeps about two screens' worth of
    // pictures (its layers overlap): the budget grows with the output, so
    // that such a screen repainted whole is all copies at any size.
    static constexpr std::size_t kMinBudgetBytes = std::size_t{16} << 20;
    static constexpr double kBudgetScreens = 3;
    std::size_t Budget() const;

    // A kept picture of one look.
    struct Entry {
        // The drawing that showed it last: once it is gone the picture goes
        // too (another drawing of the look makes it again if it still shows).
        Ref<DisplayObject> user;
        std::weak_ptr<BitmapData> pixels;  // a bitmap's, which its print names
        std::int64_t wholeX = 0, wholeY = 0;  // where it was drawn, in whole pixels of translation
        Rect origin;  // where the picture lies in output pixels, drawn there
        SurfaceOwner surface;
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
        long uses = 0;  // times copied from the cache after it was made
    };
    // A look painted once, without a picture yet.
    struct Sighting {
        Ref<DisplayObject> user;
        std::weak_ptr<BitmapData> pixels;
        std::uint64_t lastSeen = 0;
    };
    using Pictures = std::unordered_map<PictureLook, Entry, PictureLook::Hash>;
    using Sightings = std::unordered_map<PictureLook, Sighting, PictureLook::Hash>;
    // Sightings are small, but a piece dragged at fractional places shows a
    // new look every frame: past this many the older half goes.
    static constexpr std::size_t kMaxSightings = 4096;

    // Over the budget, drops the longest unused pictures (never `keep`)
    // down to nine tenths of it: one look over the entries then pays for
    // the many pictures made after it. Run as pictures are made too, so one
    // big frame cannot pile up more than the budget.
    void Trim(const Entry* keep);
    // Drops the pictures and sightings whose last drawings are gone.
    void SweepDestroyed();
    void DropOldSightings();
    static inline std::uint64_t destroyedDrawings = 0;  // main thread only
    std::uint64_t sweptAtDestroyed = 0;
    // The kept picture of the look, if any and still true to it.
    Entry* PictureOf(const PictureLook::At& look);
    static bool Counts(const Sighting& sighting, const PictureLook::At& look);
    // Whether the look was painted before; notes it as seen if not.
    bool SeenBefore(const PictureLook::At& look, DisplayObject& object);
    // The picture kept, or null when there is no memory for it.
    Entry* Draw(const PictureLook::At& look, DisplayObject& object, const Matrix& toDevice, const Rect& device);
    Entry& Keep(const PictureLook::At& look, DisplayObject& object, SurfaceOwner surface, const Rect& device);
    void Drop(Pictures::iterator picture);

    // A picture drawn ahead: a kept picture of the whole drawing, or one of
    // the part the paint needs, for this frame only; a big one in bands.
    struct AheadTask {
        const DisplayObject* object;
        Matrix toDevice;
        Rect area;  // in output pixels
        bool keep;
        SurfaceOwner surface;
        unsigned char* block = nullptr;  // in the ring, for a one-frame picture
        std::uint64_t ringEnd = 0;
    };
    // A kept picture drawn ahead serves its look (it is drawn from the first
    // drawing of the look that the paint will reach); a one-frame picture
    // serves its own drawing only.
    struct Ahead {
        Ref<DisplayObject> owner;
        Matrix toDevice;
        bool keep;
        PictureLook::At look;
        std::size_t first, count;  // its tasks
    };
    void PlanAhead(const PaintJob& job);
    bool PaintAt(cairo_t* cr, DisplayObject& object, const Matrix& toDevice, double alpha);
    const Ahead* DrawnAheadFor(const DisplayObject& object, const Matrix& toDevice) const;
    const Ahead* KeptAheadFor(const PictureLook& look) const;
    bool TakeTask(std::size_t task);
    void DrawTask(std::size_t task);
    // Waits for the drawing's tasks; false if any was not drawn.
    bool AwaitAhead(const Ahead& ahead);
    bool CompositeAhead(cairo_t* cr, const Ahead& ahead, const Rect& device, double alpha);
    bool CompositeOnce(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice, const Rect& device,
                       double alpha);
    bool CompositeUnscaledBitmap(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice, double alpha);
    void ReleaseTasksThrough(std::size_t last);
    // Does the waiting copies and gives their pictures' memory back.
    void FlushCopies();
    void EndAhead();

    // Once frames stop: the one-frame pictures' pages go back, and so do the
    // kept pictures that were never used again (a whole screen painted
    // twice keeps everything; at rest that pays for nothing).
    void Rest();
    void EnterFrame();
    // The largest target painted this frame: the output, as a rule.
    void NoteOutput(cairo_t* cr);
    void LetGo(const DisplayObject& object);
    static std::vector<DrawingCache*>& Live();

    Pictures pictures;
    Sightings sightings;
    std::atomic<std::size_t> bytes = 0;
    std::uint64_t frame = 0;
    long picturesDrawn = 0;
    long composedAhead = 0;

    std::unique_ptr<PicturePool> pool;
    PictureCompositor compositor;  // copies onto the target, after the pool it shares out to
    PictureRing ring;
    std::uint64_t ringUsedUpTo = 0;  // the ring memory of composited pictures, given back once copied
    std::vector<AheadTask> tasks;
    std::vector<Ahead> planned;
    std::unordered_map<const DisplayObject*, std::size_t> aheadOf;  // by the drawing drawn
    std::unordered_map<PictureLook, std::size_t, PictureLook::Hash> keptAhead;  // kept pictures, by look
    std::unordered_set<PictureLook, PictureLook::Hash> plannedSightings;  // looks the plan saw first
    std::size_t released = 0;  // tasks before this are given back
    // A frame that repaints enough to share out: one-frame drawings go
    // through the compositor too. A small frame (a drag) draws them directly.
    bool bigFrame = false;
    double outputPixels = 0;  // the output's size, from the frames before
    double frameOutputPixels = 0;
    // Held by the main thread from a frame's first call to its EndFrame, and
    // by Rest on a worker: the two never touch the cache at once.
    std::mutex frameMutex;
    std::unique_lock<std::mutex> frameLock{frameMutex, std::defer_lock};
};

}  // namespace platform
