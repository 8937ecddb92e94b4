/*
 * Makes a clip nested two levels down tappable: InitGame finds it once and leaves a click listener
 * on it.
 */
#include "Codes/Set18/qingjing.h"

#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn"}}) {}

void qingjing::InitGame() {
    platform::Clip* mc = ClipList::FindOne(*this, "mc", "qingjing");
    // The second search needs a clip to search in, so it is skipped when mc was not found.
    platform::Clip* bang = mc ? ClipList::FindOne(*mc, "bang", "qingjing") : nullptr;
    if (!bang) return;
    platform::Ref<platform::Clip> story(bang);
    // The listener holds a Ref and tests it at each click before using the clip.
    bang->AddListener(platform::EventType::Click, [story](platform::Event&) {
        if (story) story->Play();
    });
}

}  // namespace Codes::Set18
