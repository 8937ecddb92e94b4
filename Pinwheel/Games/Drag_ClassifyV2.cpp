/*
 * Changes only the test that Check uses; the snap on release still goes by rectangle.
 */
#include "Pinwheel/Games/Drag_ClassifyV2.h"

namespace Pinwheel::Games {

bool Drag_ClassifyV2::InArea(const platform::Clip& area, platform::Point stagePoint) const {
    return area.HitTestShape(stagePoint);
}

}  // namespace Pinwheel::Games
