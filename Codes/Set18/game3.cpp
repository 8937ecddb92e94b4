/*
 * Moves through two stages: tapping covers opens them, and once none is closed btn appears. Clicks
 * on btn then swap the covers for mmc and step through its frames. The stage is kept in the clips'
 * own frames and visibility, so Restart resets those.
 */
#include "Codes/Set18/game3.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set18 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game3::game3()
    : Base({Common::lbGame3,
            TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"},
            Common::lbGame2,
            Common::lbGame4}) {}

void game3::InitGame() {
    mcs = ClipList::Find(*this, "mc", 0, covers, "game3");
    btn = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "btn", "game3"));
    mmc = platform::Ref<platform::Clip>(ClipList::FindOne(*this, "mmc", "game3"));
    platform::Ref<game3> self(this);
    // The handler is given the cover tapped, so it needs no number of its own.
    ClipList::OnClick(mcs, life, [self](platform::Clip& cover) {
        if (self) self->Open(cover);
    });
    if (btn) {
        btn->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->OnButton();
        });
    }
    // Runs last because it needs the clips found above.
    Restart();
}

void game3::Restart() {
    Common::SetMcsFrame(mcs, closed);
    ShowCovers(true);
    if (btn) btn->SetVisible(false);
    if (mmc) {
        mmc->SetVisible(false);
        mmc->StopAt(1);
    }
}

void game3::Open(platform::Clip& cover) {
    cover.StopAt(open);
    // Tested after the cover's frame changes, so the last tap counts.
    if (AllOpen() && btn) btn->SetVisible(true);
}

bool game3::AllOpen() const {
    // Missing covers are skipped and cannot block the button.
    for (const auto& cover : mcs)
        if (cover && cover->CurrentFrame() == closed) return false;
    return true;
}

void game3::OnButton() {
    if (!mmc) return;
    // The first click only reveals mmc. With three frames, clicks one to three show frames 1, 2
    // and 3, and a fourth changes nothing.
    if (!mmc->Visible()) {
        mmc->SetVisible(true);
        ShowCovers(false);
        return;
    }
    // The last frame is the end of the picture: it stays there.
    if (mmc->CurrentFrame() >= mmc->TotalFrames()) {
        platform::Debug("game3 " + MovieName() + ": mmc is at its last frame, " + std::to_string(mmc->TotalFrames()) +
                        "; it stays");
        return;
    }
    mmc->StopAt(mmc->CurrentFrame() + 1);
}

void game3::ShowCovers(bool shown) const {
    for (const auto& cover : mcs)
        if (cover) cover->SetVisible(shown);
}

}  // namespace Codes::Set18
