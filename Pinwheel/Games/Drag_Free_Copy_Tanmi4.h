// Copy-out building with a scrolling tray panel and a menu button, for the
// exploration screens; new copies land on top of `host`
// (the inner template is Drag_Free_CopyInHost2). A screen:
//   build.InitGame(12, "btn", limits, *this, {5, 2});
#pragma once

#include "Pinwheel/Games/DragTrayPanel.h"
#include "Pinwheel/Games/Drag_Free_CopyInHost2.h"

namespace Pinwheel::Games {

class Drag_Free_Copy_Tanmi4 : public DragTrayPanel {
public:
    Drag_Free_Copy_Tanmi4() : DragTrayPanel("Drag_Free_Copy_Tanmi4", std::make_unique<Drag_Free_CopyInHost2>()) {}
};

}  // namespace Pinwheel::Games
