#include "Codes/Set03/game3.h"

#include <vector>

namespace Codes::Set03 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

namespace {

// btn0 uncoloured, btn1 in colour 1 (frame 3) or, failing that, colour 0 (frame 2).
const std::vector<std::vector<int>> acceptedKeys = {{1, 3}, {1, 2}};

}  // namespace

game3::game3()
    : Base({Common::lbGame3, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame2,
            Common::lbGame4}) {}

void game3::InitGame() { jump.InitGame("btn", 2, 2, acceptedKeys.front(), *this, "btnC"); }

void game3::Restart() { jump.Restart(); }

// Each key tried becomes the template's stored key, as its Check keeps it.
void game3::Check() {
    bool cheer = false;
    for (const std::vector<int>& key : acceptedKeys)
        if ((cheer = jump.Check(key))) break;
    ShowCheer(cheer);
}

}  // namespace Codes::Set03
