#include "Codes/Set05/game5.h"

#include "Pinwheel/Games/ClipList.h"
#include "platform/Debug.h"

namespace Codes::Set05 {

using Pinwheel::Common;
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;
using Pinwheel::Games::ClipList;

game5::game5()
    : game5(ScreenInfo{Common::lbGame5, TitleSound::Silent,
                       {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
                       Common::lbGame6}) {}

game5::game5(ScreenInfo info) : Base(std::move(info)) {}

void game5::InitGame() {
    fill.Init("btn", "area", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, *this);
    anime = ClipList::FindOne(*this, "mcAnime", crtLes);
    platform::Ref<game5> self(this);
    if (platform::Clip* clip = anime.Get(); clip && clip->TotalFrames() < 2) {
        // Its last frame would be its rest frame: the cheer would come at the start.
        platform::Debug(crtLes + " " + MovieName() + ": mcAnime has one frame, no animation; the cheer comes at once");
        anime = platform::Ref<platform::Clip>();
    }
    if (platform::Clip* clip = anime.Get()) {
        clip->AddFrameAction(clip->TotalFrames(), [self] {
            if (self) self->OnAnimationEnd();
        });
    }
    // Base has wired these for navigation already; this only marks the way out.
    for (const char* name : {"btnReturn", "btnPrev", "btnNext"}) {
        platform::Clip* button = ClipByName(name);
        if (!button) continue;
        button->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->Leave();
        });
    }
}

void game5::Restart() {
    fill.Restart();
    ClipList::ShowFrame(anime.Get(), 1);
    ShowPieces(true);
}

void game5::Check() {
    // A Check tapped after Prev or Next (a load that never came) means the
    // child is still here.
    leaving = false;
    if (!fill.Check()) {
        ShowCheer(false);
        return;
    }
    ShowPieces(false);
    // Pressed again while it runs, the animation starts over; the cheer
    // still comes at its last frame.
    if (platform::Clip* clip = anime.Get()) {
        clip->PlayFrom(2);
    } else {
        ShowCheer(true);
    }
}

void game5::ShowPieces(bool shown) const {
    for (const auto& piece : fill.Btns())
        if (platform::Clip* clip = piece.Get()) clip->SetVisible(shown);
}

void game5::OnAnimationEnd() {
    if (platform::Clip* clip = anime.Get()) clip->Stop();
    if (leaving || !GetStage()) {
        platform::Debug(crtLes + " " + MovieName() + ": the closing animation ended after the screen was left; no cheer");
        return;
    }
    ShowCheer(true);
}

void game5::Leave() {
    leaving = true;
    if (platform::Clip* clip = anime.Get(); clip && clip->IsPlaying()) clip->Stop();
}

}  // namespace Codes::Set05
