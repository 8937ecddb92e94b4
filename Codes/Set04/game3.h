// Content set 4, game 3: free drawing with the drawing group at child index
// 10 of the screen, above the picture's first ten children. No check.
// Game 4 is the same screen with its own place in the chain.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/DrawingBoard.h"

namespace Codes::Set04 {

class game3 : public Pinwheel::Base {
public:
    static constexpr int boardIndex = 10;

    game3();
    void InitGame() override;
    void Restart() override;

protected:
    explicit game3(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

private:
    Pinwheel::Games::DrawingBoard board;
};

}  // namespace Codes::Set04
