/*
 * Reveals pictures one at a time as the buttons are clicked in order. Init stores each button's
 * list position on its clip, and OnButton acts only when that position equals crtIndex, so
 * repeated or early clicks do nothing. Since button 0 shows nothing, button i shows picture i - 1.
 * Check reads the visibility of the pictures, not the cursor.
 */
#include "Pinwheel/Games/Click_ShowPic.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Click_ShowPic::Init(const std::string& btnName, const std::string& lineName, int buttonCount, int lineCount,
                         int btnStartIndex, int lineStartIndex, platform::Clip& container) {
    btnCount = buttonCount;
    btns = ClipList::Find(container, btnName, btnStartIndex, btnCount, "Click_ShowPic");
    for (std::size_t i = 0; i < btns.size(); ++i) {
        platform::Clip* btn = btns[i].Get();
        if (!btn) continue;
        btn->Extra().Set<int>("index", static_cast<int>(i));
        platform::Ref<platform::Clip> self(btn);
        btn->AddListener(platform::EventType::Click, life.Guard([this, self](platform::Event&) {
            if (const platform::Clip* clicked = self.Get()) OnButton(*clicked);
        }));
    }
    mcs = ClipList::Find(container, lineName, lineStartIndex, lineCount, "Click_ShowPic");
    Restart();
}

void Click_ShowPic::OnButton(const platform::Clip& btn) {
    if (btn.Extra().GetOr<int>("index", -1) != crtIndex) return;
    if (crtIndex == 0) {
        crtIndex = 1;  // the first button opens the sequence and shows nothing
        return;
    }
    // With 9 pictures, button 9 shows picture 8 and raises the cursor to 10; a button 10 would
    // stop here.
    if (crtIndex > static_cast<int>(mcs.size())) return;
    // A missing picture is stepped over and the sequence goes on, although Check can then no
    // longer succeed.
    if (platform::Clip* picture = ClipList::At(mcs, crtIndex - 1)) picture->SetVisible(true);
    ++crtIndex;
}

void Click_ShowPic::Restart() {
    crtIndex = 0;
    for (const auto& picture : mcs)
        if (platform::Clip* clip = picture.Get()) clip->SetVisible(false);
}

bool Click_ShowPic::Check() const {
    // With no pictures the loop does not run and the check holds before any click.
    for (std::size_t i = 0; i < mcs.size(); ++i) {
        const platform::Clip* picture = mcs[i].Get();
        if (!picture) {
            platform::Debug("Click_ShowPic: picture " + std::to_string(i) + " does not exist; it can never be shown");
            return false;
        }
        if (!picture->Visible()) return false;
    }
    return true;
}

}  // namespace Pinwheel::Games
