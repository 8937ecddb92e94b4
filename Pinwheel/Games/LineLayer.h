// One line of the linking templates on a layer of its own. A plain drawing
// would take the clicks meant for the buttons under it (its hits belong to
// the clip that holds it, the screen), and a rubber-band line always ends
// under the pointer; so the layer is a clip that takes no pointer input and
// holds the drawing.
#pragma once

#include <cstdint>

#include "platform/Clip.h"
#include "platform/Shape.h"

namespace Pinwheel::Games {

class LineLayer : public platform::Clip {
public:
    LineLayer();

    void Clear();
    void SetLineStyle(double thickness, std::uint32_t color, double alpha = 1);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    const platform::Shape& Drawing() const { return drawing; }

private:
    platform::Shape& drawing;
};

}  // namespace Pinwheel::Games
