// Copies pictures onto a cairo context's target at whole output pixels.
// Under a clip of whole-pixel rectangles (every clip of the painter but a
// turned one) a copy is a pixman composite per rectangle, without cairo's
// per-call state and pattern set-up; otherwise cairo composites it. Both
// give the same pixels: cairo composites an image at whole pixels with the
// same pixman operation.
//
// Copies onto a context's own target (not a pushed group) wait in a list
// and are done together, in order, by the workers in horizontal bands of the
// target: before anything else draws on that target (every drawing calls
// BeforeDrawing first), before the context is destroyed (the painter reads
// an effects layer only after destroying its context), and when the cache
// asks (the pictures' memory is wanted back).
#pragma once

#include <cairo.h>

#include <cstddef>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class PicturePool;

class PictureCompositor {
public:
    explicit PictureCompositor(PicturePool* pool);
    ~PictureCompositor();
    PictureCompositor(const PictureCompositor&) = delete;
    PictureCompositor& operator=(const PictureCompositor&) = delete;

    // `picture` is an ARGB32 image surface; (x, y) is where its top left
    // corner lies, in output pixels. The picture's pixels must stay as they
    // are until the next Flush. Below an `alpha` of 1 the picture is faded by
    // it as cairo's paint with alpha fades a group.
    void Composite(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha = 1);
    // Does every waiting copy.
    void Flush();
    // Whether copies may wait to be shared out: worth it for a big frame
    // only (a small one would wake the workers for little).
    void SetSharing(bool on) { sharing = on; }
    bool HasWaiting() const { return !waiting.empty(); }

    // Called by everything that draws on a context: waiting copies onto any
    // target are done first, so that what is drawn lands above them. Does
    // nothing on a worker thread (which draws pictures of its own).
    static void BeforeDrawing();
    // While one lives, this thread draws into a picture of its own, which
    // waiting copies do not concern.
    class DrawingPicture {
    public:
        DrawingPicture();
        ~DrawingPicture();
        DrawingPicture(const DrawingPicture&) = delete;
        DrawingPicture& operator=(const DrawingPicture&) = delete;

    private:
        bool was;
    };

    // The part of the output, in output pixels, that the context may paint.
    static Rect ClipArea(cairo_t* cr);
    // Whether the clip is made of whole-pixel rectangles (none is): a faded
    // group under any other clip takes the clip's coverage twice, once as it
    // is drawn and once as it is composited, which a faded copy cannot match.
    static bool ClipIsWholePixels(cairo_t* cr);

private:
    struct Box {
        int left, top, right, bottom;
    };
    struct Copy {
        cairo_surface_t* picture;  // referenced until done
        int x, y;
        double alpha;
        std::size_t firstBox, boxCount;  // the clip, in the target's pixels
    };
    bool Defer(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha);
    static bool CompositeWithPixman(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha);
    static void CompositeWithCairo(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha);
    void CopyWaiting();
    void CopyBand(int top, int bottom) const;

    PicturePool* pool;
    bool sharing = false;
    cairo_t* context = nullptr;      // whose target the waiting copies go to
    cairo_surface_t* target = nullptr;  // referenced while copies wait
    std::vector<Copy> waiting;
    std::vector<Box> boxes;
    int top = 0, bottom = 0;  // the rows the waiting copies reach
    double waitingPixels = 0;
};

}  // namespace platform
