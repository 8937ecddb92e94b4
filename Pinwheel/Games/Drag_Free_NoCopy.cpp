/*
 * Leaves the pieces to DragFreePieces and adds the choice of whether a restart also resets their
 * rotation.
 */
#include "Pinwheel/Games/Drag_Free_NoCopy.h"

namespace Pinwheel::Games {

void Drag_Free_NoCopy::InitGame(int btnCount, const std::string& btnName, platform::Clip& holder,
                                std::vector<double> scaleList, double rotateTri, bool resetRotation) {
    // Stored before Restart, which reads it on this first call too.
    isResetRotation = resetRotation;
    Setup(holder, btnCount, btnName, std::move(scaleList), rotateTri);
    Restart();
}

void Drag_Free_NoCopy::Restart() { ResetPieces(isResetRotation ? Rotation::Reset : Rotation::Keep); }

}  // namespace Pinwheel::Games
