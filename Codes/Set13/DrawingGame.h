// The two free drawing games of content set 13 (game3 and game5): the
// drawing board with its colour board and thickness buttons, the drawing
// group at child index 10 of the screen. Nothing is judged; their movies
// show no Check button.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"

namespace Codes::Set13 {

class DrawingGame : public Pinwheel::Base {
public:
    static constexpr int boardIndex = 10;

    explicit DrawingGame(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}
    void InitGame() override { board.InitDrawWithTools(*this, boardIndex); }
    void Restart() override { board.Restart(); }

private:
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set13
