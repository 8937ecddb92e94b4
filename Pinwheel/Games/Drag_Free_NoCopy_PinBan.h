// A board of areas: a piece dropped onto an area snaps onto the area's
// position, so a screen can compare positions exactly; the piece released
// last turns with `btnRotate`. The area is found through the drop target:
// the drawing under the pointer must belong directly to a clip whose name
// contains "area". A screen:
//   board.InitGame(3, "btn", 3, *this, {}, 60);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragFreePieces.h"

namespace Pinwheel::Games {

class Drag_Free_NoCopy_PinBan : public DragFreePieces {
public:
    Drag_Free_NoCopy_PinBan() : DragFreePieces("Drag_Free_NoCopy_PinBan") {}

    // areaCount is kept; snapping does not depend on it. isClose false never
    // snaps. Ends with Restart.
    void InitGame(int btnCount, const std::string& btnName, int areaCount, platform::Clip& container,
                  std::vector<double> scales = {}, double rotateTri = -1, bool isClose = true);
    // Rotation always back to 0.
    void Restart();

protected:
    void Released(platform::Clip& piece) override;

private:
    int areaCount = 0;
    bool isClose = true;
};

}  // namespace Pinwheel::Games
