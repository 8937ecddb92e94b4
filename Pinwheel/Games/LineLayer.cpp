/*
 * Passes drawing calls on to one child shape and switches pointer input off for the layer and its
 * children.
 */
#include "Pinwheel/Games/LineLayer.h"

namespace Pinwheel::Games {

// The reference is to the child that Add returns, so that shape must stay alive as long as the
// layer draws.
LineLayer::LineLayer() : drawing(Add(platform::Make<platform::Shape>())) {
    SetPointerEnabled(false);
    SetChildrenPointerEnabled(false);
}

void LineLayer::Clear() { drawing.Clear(); }

void LineLayer::SetLineStyle(double thickness, std::uint32_t color, double alpha) {
    drawing.SetLineStyle(thickness, color, alpha);
}

void LineLayer::MoveTo(double x, double y) { drawing.MoveTo(x, y); }

void LineLayer::LineTo(double x, double y) { drawing.LineTo(x, y); }

}  // namespace Pinwheel::Games
