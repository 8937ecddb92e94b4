#include "Codes/Set01/baobao.h"

#include <vector>

namespace Codes::Set01 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

namespace {
// Every way of giving the groups btn0-2, btn3-5 and btn6-8 one basket each,
// in the order they are tried.
const std::vector<std::vector<int>> everyAssignment = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2}, {0, 0, 0, 2, 2, 2, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 2, 2, 2},
    {2, 2, 2, 0, 0, 0, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 0, 0, 0}, {2, 2, 2, 1, 1, 1, 0, 0, 0},
};
}  // namespace

baobao::baobao() : Base({Common::lbBaobao, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}}) {}

void baobao::InitGame() { sort.InitGame("btn", "area", 3, everyAssignment.front(), *this, false); }

void baobao::Restart() { sort.Restart(); }

void baobao::Check() {
    for (const std::vector<int>& key : everyAssignment) {
        if (sort.Check(key)) {
            ShowCheer(true);
            return;
        }
    }
    ShowCheer(false);
}

}  // namespace Codes::Set01
