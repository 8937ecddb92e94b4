/*
 * Holds the scene on frame 1 and gives Base its label, title sound and buttons.
 */
#include "Codes/Set12/qingjing.h"

namespace Codes::Set12 {

using Pinwheel::Common;
using Pinwheel::TitleSound;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() { StopAt(1); }

}  // namespace Codes::Set12
