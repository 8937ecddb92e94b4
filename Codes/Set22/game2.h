// Content set 22, game 2: two rows of six toggle buttons (btn0 to btn5 and
// btn6 to btn11) that wait for the crayon color0; exactly one button of
// each row must be marked, whichever it is. Game 8 is the same screen with
// its own place in the chain.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_Switch_CountV2.h"

namespace Codes::Set22 {

class game2 : public Pinwheel::Base {
public:
    static constexpr int rowLength = 6;

    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    explicit game2(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

private:
    Pinwheel::Games::Click_Switch_CountV2 firstRow;
    Pinwheel::Games::Click_Switch_CountV2 secondRow;
};

}  // namespace Codes::Set22
