/*
 * Wires the numbered buttons of a linking screen to a template's click rule and puts the board
 * back to its empty state. Setup stores each button's position as `index`, which the click handler
 * reads back and passes to OnButton. InitState clears the buttons' own data before the drawn
 * lines.
 */
#include "Pinwheel/Games/LinkCore.h"

namespace Pinwheel::Games {

void LinkCore::Setup(const std::string& name, int count, platform::Clip& screen) {
    btnName = name;
    container = &screen;
    btns = ClipList::Find(screen, btnName, 0, count, templateName);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        platform::Clip* btn = btns[i].Get();
        if (!btn) continue;
        // The index is the slot number, so a null slot leaves a gap instead of shifting later
        // buttons.
        btn->Extra().Set<int>("index", static_cast<int>(i));
        platform::Ref<platform::Clip> self(btn);
        btn->AddListener(platform::EventType::Click, life.Guard([this, self](platform::Event&) {
            if (const platform::Clip* clicked = self.Get()) OnButton(clicked->Extra().GetOr<int>("index", -1));
        }));
    }
    InitState();
}

void LinkCore::InitState() {
    crtBtn = -1;
    for (const auto& ref : btns) {
        if (platform::Clip* btn = ref.Get()) {
            ForgetLinks(*btn);
            btn->Extra().Erase("line");
        }
    }
    UnableGame();
    if (platform::Clip* screen = container.Get()) lineHelper.InitLine(lineThickness, lineColor, *screen);
    ResetOwnState();
}

void LinkCore::UnableGame() {
    lineHelper.StopLine();
    lineHelper.ClearLines();
}

}  // namespace Pinwheel::Games
