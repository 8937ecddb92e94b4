// Content set 14, game 4, the last game: free building from six tray pieces
// that lie on the screen itself, up to four copies each at their own size;
// each click of btnRotate turns the current copy by 30 degrees, and a
// pressed copy comes to the top. Nothing is judged: Check does nothing, and
// the movie shows no Check button.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_Copy.h"

namespace Codes::Set14 {

class game4 : public Pinwheel::Base {
public:
    static constexpr int trayPieces = 6;
    static constexpr double rotateStep = 30;

    game4();
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_Copy build;
};

}  // namespace Codes::Set14
