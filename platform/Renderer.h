// Draws the stage's display tree into a cairo image surface of any size: the
// 1280 x 720 logical stage is scaled uniformly to fit and letterboxed with
// black bars. Keeps the last picture and repaints only the stage area that
// changed since the last render.
#pragma once

#include <cairo.h>

#include "platform/Geometry.h"

namespace platform {

class Stage;
class DisplayObject;

class Renderer {
public:
    Renderer() = default;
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

    // Draws one subtree with its own transform into cr (used by tools).
    static void PaintObject(cairo_t* cr, const DisplayObject& object);

private:
    cairo_surface_t* lastTarget = nullptr;
    int lastWidth = 0, lastHeight = 0;
};

// Writes a PNG of the stage at the given output size; false on failure.
bool SaveStagePng(Stage& stage, const char* path, int width = 1280, int height = 720);

}  // namespace platform
