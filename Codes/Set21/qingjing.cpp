/*
 * Connects each button to the animation of the same index. InitGame looks up the clips and fills
 * stories, which the click path through Show and the restart path through reStart then share.
 * Either kind of clip may be absent, and its entry is then skipped.
 */
#include "Codes/Set21/qingjing.h"

namespace Codes::Set21 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

qingjing::qingjing() : Base({Common::lbQingjing, TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart"}}) {}

void qingjing::InitGame() {
    stories = ClipList::Find(*this, "mc", 0, animations, "qingjing");
    // Hidden, on whatever frame the movie gives them.
    for (const auto& story : stories)
        if (story) story->SetVisible(false);
    const ClipList::Clips buttons = ClipList::Find(*this, "btnT", 0, animations, "qingjing");
    platform::Ref<qingjing> self(this);
    // Each listener captures its own copy of i, so the click on btnT2 calls Show(2) although the
    // loop has long ended.
    for (int i = 0; i < animations; ++i)
        if (platform::Clip* button = ClipList::At(buttons, i))
            button->AddListener(platform::EventType::Click, [self, i](platform::Event&) {
                if (self) self->Show(i);
            });
}

void qingjing::Show(int index) const {
    platform::Clip* story = ClipList::At(stories, index);
    if (!story) return;
    // The other stories are left alone, so after clicks on btnT0 and btnT1 both stay visible until
    // reStart hides them.
    story->SetVisible(true);
    story->PlayFrom(2);
}

void qingjing::reStart() {
    for (const auto& story : stories) {
        if (!story) continue;
        story->SetVisible(false);
        ClipList::ShowFrame(story.Get(), 1);
    }
}

}  // namespace Codes::Set21
