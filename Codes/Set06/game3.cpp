/*
 * Forwards to a Click_ShowPic whose first picture number is set by the constructor.
 */
#include "Codes/Set06/game3.h"

namespace Codes::Set06 {

using Pinwheel::Common;
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;

game3::game3()
    : game3(ScreenInfo{Common::lbGame3, TitleSound::Silent,
                       {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
                       Common::lbGame4},
            1) {}

// The number is kept in a member because InitGame needs it later: 1 gives line1 to line9, 0 gives
// line0 to line8.
game3::game3(ScreenInfo info, int firstPicture) : Base(std::move(info)), firstPicture(firstPicture) {}

void game3::InitGame() { pictures.Init("btn", "line", 10, 9, 0, firstPicture, *this); }

void game3::Restart() { pictures.Restart(); }

void game3::Check() { ShowCheer(pictures.Check()); }

}  // namespace Codes::Set06
