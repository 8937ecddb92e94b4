// Content set 22, game 5: three choice buttons in one group that wait for
// the crayon color0; btn2 is the one to mark. Game 6 is the same screen
// with btn1 to mark.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"

namespace Codes::Set22 {

class game5 : public Pinwheel::Base {
public:
    static constexpr int choices = 3;

    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    // The frames btn0 to btn2 must show (2 marked).
    game5(Pinwheel::ScreenInfo info, std::vector<int> key) : Base(std::move(info)), key(std::move(key)) {}

private:
    std::vector<int> key;
    Pinwheel::Games::Click_RadioBtnV2 radio;
};

}  // namespace Codes::Set22
