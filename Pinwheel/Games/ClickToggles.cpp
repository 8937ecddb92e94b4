/*
 * Setup ties the gate to the colour clip and gives every button it finds a click handler that ends
 * in Toggle. The current frame of a button is its only on/off state, so CountMarked reads the
 * frames back instead of keeping a tally.
 */
#include "Pinwheel/Games/ClickToggles.h"

namespace Pinwheel::Games {

void ClickToggles::Setup(platform::Clip& container, const std::string& btnName, int startIndex, int btnCount,
                         int defaultFrame, int jumpFrame, platform::Clip* color) {
    btnDefaultFrame = defaultFrame;
    btnJumpFrame = jumpFrame;
    gate.OpenOnClick(color, templateName);
    btns = ClipList::Find(container, btnName, startIndex, btnCount, templateName);
    ClipList::OnClick(btns, life, [this](platform::Clip& clicked) { Toggle(clicked); });
    Restart();
}

void ClickToggles::Restart() {
    gate.Restart();
    for (const auto& btn : btns) ClipList::ShowFrame(btn.Get(), btnDefaultFrame);
}

void ClickToggles::Toggle(platform::Clip& btn) const {
    if (!gate.LetsThrough()) return;
    // With default 1 and jump 2, a button on frame 1 goes to 2, and one on frame 2 or 3 goes to 1.
    ClipList::ShowFrame(&btn, btn.CurrentFrame() == btnDefaultFrame ? btnJumpFrame : btnDefaultFrame);
}

int ClickToggles::CountMarked() const {
    int marked = 0;
    for (const auto& btn : btns)
        if (ClipList::FrameOf(btn.Get()) == btnJumpFrame) ++marked;
    return marked;
}

}  // namespace Pinwheel::Games
