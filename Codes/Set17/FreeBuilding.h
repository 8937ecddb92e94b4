// Content set 17's building games: four pieces moved anywhere and turned by
// quarters with btnRotate (Restart puts them back unturned). Nothing is
// judged: a Check that the screen wires answers nothing, so the movies
// show no Check button.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"

namespace Codes::Set17 {

class FreeBuilding : public Pinwheel::Base {
public:
    static constexpr int pieces = 4;
    static constexpr double quarterTurn = 90;

    explicit FreeBuilding(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}
    void InitGame() override;
    void Restart() override;

private:
    Pinwheel::Games::Drag_Free_NoCopy free;
};

}  // namespace Codes::Set17
