// Content set 16, the little one's game: a puzzle board of three areas and
// three pieces. A piece dropped on an area snaps onto it, and each click of
// btnRotate turns the piece released last by 60 degrees. Check has a rule of
// its own: every piece on its own area (btn i exactly on area i), btn1
// turned upside down (180), btn0 upright (0) and btn2 either way (0 or 180).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_PinBan.h"

namespace Codes::Set16 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int pieceCount = 3;
    static constexpr double rotateStep = 60;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Whether the pieces lie on their areas, turned as the board asks.
    bool PiecesFit() const;
    bool OnOwnAreas() const;
    bool TurnsFit() const;

    Pinwheel::Games::Drag_Free_NoCopy_PinBan board;
    Pinwheel::Games::ClipList::Clips areas;
};

}  // namespace Codes::Set16
