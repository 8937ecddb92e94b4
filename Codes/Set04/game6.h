// Content set 4, game 6: the numerals 1 to 5 (btn0-btn4) onto five number
// slots that want 2, 1, 4, 5 and 3. The movie has no Next, so the chain
// from the lesson menu ends here. Game 8 is the same screen after game 7.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_FillNum.h"

namespace Codes::Set04 {

class game6 : public Pinwheel::Base {
public:
    game6();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    explicit game6(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

private:
    Pinwheel::Games::Drag_FillNum numbers;
};

}  // namespace Codes::Set04
