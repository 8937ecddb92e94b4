// The pixels of subtrees painted with effects (a glow, a colour transform),
// kept from frame to frame while the subtree stays as it was and sits where
// it sat: a glowing piece at rest then costs a copy a frame, not a paint of
// its subtree and a blur.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/DrawingCache.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

namespace platform {

class PaintLayers {
public:
    // Beyond this a layer is painted afresh each time: keeping it would take
    // more memory than a repaint of it costs.
    static constexpr double kMostLayerPixels = 768.0 * 768.0;

    // The layer kept for the subtree of `object` as it is now (its `stamp`),
    // at `toDevice`, covering `area` of the output; null when there is none.
    cairo_surface_t* Find(const DisplayObject& object, std::uint64_t stamp, const Matrix& toDevice,
                          const Rect& area);
    // Keeps a layer (the effects applied, without the object's own alpha).
    void Keep(DisplayObject& object, std::uint64_t stamp, const Matrix& toDevice, const Rect& area,
              SurfaceOwner layer);
    // After each frame: drops the layers of objects that went, changed or
    // have not been painted for a while, and the oldest above the budget.
    void EndFrame();

private:
    static constexpr std::size_t kBudgetBytes = std::size_t{8} << 20;
    static constexpr std::uint64_t kFramesUnused = 120;
    struct Layer {
        Ref<DisplayObject> owner;
        const DisplayObject* address;
        std::uint64_t stamp;
        Matrix toDevice;
        Rect area;
        SurfaceOwner surface;
        std::size_t bytes;
        std::uint64_t lastUsed;
    };
    std::vector<Layer> layers;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
};

}  // namespace platform
