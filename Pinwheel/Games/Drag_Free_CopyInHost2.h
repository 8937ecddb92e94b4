// Copy-out building: the tray pieces live in the container's tray panel
// `panelHost`; a new copy lands on top of `host`. The inner part of
// Drag_Free_Copy_Tanmi4.
#pragma once

#include "Pinwheel/Games/DragCopyTray.h"

namespace Pinwheel::Games {

class Drag_Free_CopyInHost2 : public DragCopyTray {
public:
    Drag_Free_CopyInHost2() : DragCopyTray("Drag_Free_CopyInHost2", TrayIn::PanelHost, CopyLands::OnTop) {}
};

}  // namespace Pinwheel::Games
