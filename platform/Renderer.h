// Draws the stage's display tree into a cairo image surface of any size: the
// 1280 x 720 logical stage is scaled uniformly to fit and letterboxed (black
// bars unless told otherwise). Keeps the last picture and repaints only the
// stage area that changed since the last render.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class Stage;
class DisplayObject;
class Backdrop;
class PaintLayers;
struct TreeMemory;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The stage-to-output transform for an output of the given size.
    static Matrix Fit(double stageWidth, double stageHeight, int outputWidth, int outputHeight);
    // Output point back to stage coordinates (for the desktop's pointer input).
    static Point OutputToStage(Point output, double stageWidth, double stageHeight, int outputWidth, int outputHeight);

    // Renders what changed into target (which keeps the previous picture);
    // a new or resized target, or InvalidateAll, repaints everything. Returns
    // the repainted area in output pixels (empty when nothing changed).
    Rect Render(Stage& stage, cairo_surface_t* target);
    // Repaints everything, whatever changed.
    void RenderAll(Stage& stage, cairo_surface_t* target);

    // The colour of the bars beside or above and below the stage, 0xRRGGBB.
    // Takes effect at the next full render (a new target or InvalidateAll).
    void SetLetterboxColour(std::uint32_t rgb);
    // While on, the bars take the colour that most pixels along the stage's
    // edges have in the picture: the page's background, whatever the page
    // draws it with. It is read again whenever a render repaints a stage
    // edge, and the bars are repainted when it differs. The set colour is
    // used until the first picture, and again when this is turned off.
    void SetLetterboxFollowsPage(bool on);
    bool LetterboxFollowsPage() const { return followsPage; }
    // The colour the bars have in the last picture.
    std::uint32_t LetterboxColour() const { return barsColour; }

    // The rectangles the last render repainted, in output pixels; Render
    // returns the box around them. A drag frame repaints the piece's area
    // and, apart from it, what changed elsewhere, so that a front end can
    // show the two without what lies between them.
    const std::vector<Rect>& RepaintedAreas() const { return repaintedAreas; }

    // Whether the last render that painted anything painted a drag frame
    // over the picture kept under the dragged piece (for measurements).
    bool PaintedOverBackdrop() const { return overBackdrop; }
    // How many of the backdrop's tiles the last render took from the
    // target's own picture instead of painting them (for measurements).
    int BackdropTilesTaken() const { return tilesTaken; }

    // Draws one subtree with its own transform into cr (used by tools).
    static void PaintObject(cairo_t* cr, const DisplayObject& object);

private:
    // With bars on the target, reads the page colour at the stage's edges
    // and repaints the bars when it changed; true when they were repainted.
    bool FollowPage(const Matrix& fit, const Stage& stage, cairo_surface_t* target, const Rect& repainted);

    // While a piece is dragged: the picture of what lies under it.
    std::unique_ptr<Backdrop> backdrop;
    // The renderer's last measure of the tree, whose unchanged parts the
    // next frame keeps.
    std::unique_ptr<TreeMemory> lastMeasure;
    // The kept pixels of subtrees painted with effects.
    std::unique_ptr<PaintLayers> effectLayers;
    PaintLayers& Layers();
    std::uint32_t setColour = 0x000000;
    std::uint32_t barsColour = 0x000000;
    bool followsPage = false;
    bool overBackdrop = false;
    int tilesTaken = 0;
    std::vector<Rect> repaintedAreas;
    cairo_surface_t* lastTarget = nullptr;
    int lastWidth = 0, lastHeight = 0;
};

// Writes a PNG of the stage at the given output size; false on failure.
bool SaveStagePng(Stage& stage, const char* path, int width = 1280, int height = 720);

}  // namespace platform
