/*
 * Hooks one click handler to the scene's button; the handler gets the screen as its argument, so
 * it needs no captured pointer.
 */
#include "Codes/Set02/qingjing.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set02 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() {
    Pinwheel::Games::ClipList::OnClickOf(*this, "btn0", "qingjing", [](qingjing& screen) {
        screen.common.PlayGameSd(true, Common::lbQingjing, 1);
    });
}

}  // namespace Codes::Set02
