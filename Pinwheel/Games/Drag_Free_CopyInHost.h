// Copy-out building: the tray pieces live in the container's tray panel
// `panelHost`; a new copy lands just below the top child of `host`. The inner
// part of Drag_Free_Copy_Tanmi3.
#pragma once

#include "Pinwheel/Games/DragCopyTray.h"

namespace Pinwheel::Games {

class Drag_Free_CopyInHost : public DragCopyTray {
public:
    Drag_Free_CopyInHost() : DragCopyTray("Drag_Free_CopyInHost", TrayIn::PanelHost, CopyLands::BelowTop) {}
};

}  // namespace Pinwheel::Games
