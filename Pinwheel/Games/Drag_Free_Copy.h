// Copy-out building: the tray pieces are the container's own children; a new
// copy lands just below the top child of `host`, so the copy raised last stays
// above it.
// A screen:
//   build.InitGame(6, "btn", {4, 4, 4, 4, 4, 4}, *this, {}, 30, {}, true);
#pragma once

#include "Pinwheel/Games/DragCopyTray.h"

namespace Pinwheel::Games {

class Drag_Free_Copy : public DragCopyTray {
public:
    Drag_Free_Copy() : DragCopyTray("Drag_Free_Copy", TrayIn::Container, CopyLands::BelowTop) {}
};

}  // namespace Pinwheel::Games
