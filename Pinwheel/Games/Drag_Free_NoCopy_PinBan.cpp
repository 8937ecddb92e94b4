#include "Pinwheel/Games/Drag_Free_NoCopy_PinBan.h"

namespace Pinwheel::Games {

void Drag_Free_NoCopy_PinBan::InitGame(int btnCount, const std::string& btnName, int areas, platform::Clip& holder,
                                       std::vector<double> scaleList, double rotateTri, bool close) {
    areaCount = areas;
    isClose = close;
    Setup(holder, btnCount, btnName, std::move(scaleList), rotateTri);
    Restart();
}

void Drag_Free_NoCopy_PinBan::Restart() { ResetPieces(Rotation::Reset); }

// The drop target is the innermost drawing under the pointer; the clip that
// holds it is the area when its name says so.
void Drag_Free_NoCopy_PinBan::Released(platform::Clip& piece) {
    if (!isClose) return;
    const platform::Stage* stage = DragPieces::StageOf(piece);
    const platform::DisplayObject* target = stage ? stage->DropTarget() : nullptr;
    const platform::Clip* area = target ? target->Parent() : nullptr;
    if (!area || area->Name().find("area") == std::string::npos) return;
    piece.SetX(area->X());
    piece.SetY(area->Y());
}

}  // namespace Pinwheel::Games
