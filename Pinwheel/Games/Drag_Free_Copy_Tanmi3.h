// Copy-out building with a scrolling tray panel and a menu button, for the
// exploration screens; new copies land just below the top of `host`
// (the inner template is Drag_Free_CopyInHost). A screen:
//   build.InitGame(12, "btn", limits, *this, {5, 2});
#pragma once

#include "Pinwheel/Games/DragTrayPanel.h"
#include "Pinwheel/Games/Drag_Free_CopyInHost.h"

namespace Pinwheel::Games {

class Drag_Free_Copy_Tanmi3 : public DragTrayPanel {
public:
    Drag_Free_Copy_Tanmi3() : DragTrayPanel("Drag_Free_Copy_Tanmi3", std::make_unique<Drag_Free_CopyInHost>()) {}
};

}  // namespace Pinwheel::Games
