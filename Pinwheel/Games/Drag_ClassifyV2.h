// Drag_Classify whose Check tests each piece's point against the area's
// drawn shape instead of its rectangle, for areas that are not rectangles.
#pragma once

#include "Pinwheel/Games/Drag_Classify.h"

namespace Pinwheel::Games {

class Drag_ClassifyV2 : public Drag_Classify {
protected:
    bool InArea(const platform::Clip& area, platform::Point stagePoint) const override;
    const char* TemplateName() const override { return "Drag_ClassifyV2"; }
};

}  // namespace Pinwheel::Games
