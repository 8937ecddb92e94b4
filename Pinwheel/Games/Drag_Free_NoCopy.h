// Free placement: the child moves a fixed set of pieces anywhere and turns
// the piece released last with `btnRotate`. No check; a screen that judges
// the pieces reads their positions through Btns. A screen:
//   free.InitGame(6, "btn", *this);
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragFreePieces.h"

namespace Pinwheel::Games {

class Drag_Free_NoCopy : public DragFreePieces {
public:
    Drag_Free_NoCopy() : DragFreePieces("Drag_Free_NoCopy") {}

    // scales: when given (non-empty), Restart sets both scales of every
    // piece to scales[0]. Ends with Restart.
    void InitGame(int btnCount, const std::string& btnName, platform::Clip& container, std::vector<double> scales = {},
                  double rotateTri = -1, bool isResetRotation = true);
    void Restart();

private:
    bool isResetRotation = true;
};

}  // namespace Pinwheel::Games
