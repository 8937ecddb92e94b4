/*
 * Holds at most one painted surface for an object's address and hands it back while stamp, matrix
 * and area are all unchanged. A painter asks Find, calls Keep after painting a new layer, and
 * EndFrame advances the frame count and evicts. The byte total must follow every change to the
 * list.
 */
#include "platform/PaintLayers.h"

#include <algorithm>

namespace platform {

cairo_surface_t* PaintLayers::Find(const DisplayObject& object, std::uint64_t stamp, const Matrix& toDevice,
                                   const Rect& area) {
    for (Layer& layer : layers) {
        // The address alone could belong to a newer object, so the owner must still give this one.
        if (layer.address != &object || layer.owner.Get() != &object) continue;
        if (layer.stamp != stamp || !(layer.toDevice == toDevice) || !(layer.area == area)) return nullptr;
        layer.lastUsed = frame;
        return layer.surface.get();
    }
    return nullptr;
}

void PaintLayers::Keep(DisplayObject& object, std::uint64_t stamp, const Matrix& toDevice, const Rect& area,
                       SurfaceOwner layer) {
    const std::size_t size = static_cast<std::size_t>(cairo_image_surface_get_stride(layer.get())) *
                             static_cast<std::size_t>(cairo_image_surface_get_height(layer.get()));
    // One layer an object: a new look replaces the old one.
    auto same = [&](const Layer& kept) { return kept.address == &object; };
    // Subtracted before remove_if, which moves entries about and leaves the tail unspecified.
    for (const Layer& kept : layers)
        if (same(kept)) bytes -= kept.bytes;
    layers.erase(std::remove_if(layers.begin(), layers.end(), same), layers.end());
    layers.push_back({Ref<DisplayObject>(&object), &object, stamp, toDevice, area, std::move(layer), size, frame});
    bytes += size;
}

void PaintLayers::EndFrame() {
    ++frame;
    auto gone = [&](const Layer& layer) {
        // The owner is tested before it is used. A layer last used in frame 10 goes at the end of
        // frame 130, when the count is 131.
        return !layer.owner || layer.owner->SubtreeStamp() != layer.stamp || frame - layer.lastUsed > kFramesUnused;
    };
    for (const Layer& layer : layers)
        if (gone(layer)) bytes -= layer.bytes;
    layers.erase(std::remove_if(layers.begin(), layers.end(), gone), layers.end());
    if (bytes <= kBudgetBytes) return;
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.lastUsed > b.lastUsed; });
    while (bytes > kBudgetBytes && !layers.empty()) {
        bytes -= layers.back().bytes;
        layers.pop_back();
    }
}

}  // namespace platform
