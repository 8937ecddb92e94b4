#include "Pinwheel/Games/DragTrayPanel.h"

#include <cmath>

#include "platform/Debug.h"

namespace Pinwheel::Games {

void DragTrayPanel::InitGame(int btnCount, const std::string& btnName, std::vector<int> limits,
                             platform::Clip& holder, std::vector<double> scales, double rotateTri,
                             std::vector<DragLabel> btnTxts, bool isSetTop) {
    container = platform::Ref<platform::Clip>(holder);
    perRotateValue = rotateTri;
    gameTm2->InitGame(btnCount, btnName, std::move(limits), holder, std::move(scales), rotateTri, std::move(btnTxts),
                      isSetTop);
    WireMenuButton(holder);
    ClipPanelToWindow();
    WireScrolling(holder);
    Restart();
}

// The panel shows, and takes presses, only inside its window: the pieces
// scrolled out of it are out of sight and out of reach.
void DragTrayPanel::ClipPanelToWindow() {
    platform::Clip* panel = Child("panelHost");
    platform::Clip* cover = Child("mcCover");
    if (panel && cover) panel->ClipToWindow(cover);
}

void DragTrayPanel::Restart() {
    gameTm2->Restart();
    ShowMenu(false);
}

void DragTrayPanel::WireMenuButton(platform::Clip& holder) {
    platform::DisplayObject* button = holder.ChildByName("btnMenu");
    if (!button) {
        // The tray then stays closed for the child; the developer reads why.
        platform::Debug(templateName + ": no btnMenu, so the tray cannot be opened");
        return;
    }
    button->AddListener(platform::EventType::Click, life.Guard([this](platform::Event&) {
        // The menu's visibility says whether the tray is open; without a
        // menu (a broken movie) the panel's own says it.
        const platform::Clip* shown = Child("menu");
        if (!shown) shown = Child("panelHost");
        ShowMenu(shown && !shown->Visible());
    }));
}

void DragTrayPanel::WireScrolling(platform::Clip& holder) {
    platform::Clip* panel = DragPieces::FindOne(holder, "panelHost", templateName);
    platform::Clip* bg = panel ? DragPieces::FindOne(*panel, "bg", templateName) : nullptr;
    if (!bg) return;
    bg->AddListener(platform::EventType::Press, life.Guard([this](platform::Event&) { StartScroll(); }));
    // Only the panel's own drag ends when the pointer leaves the background:
    // a copy being dragged out of the tray across it keeps following.
    bg->AddListener(platform::EventType::Leave, life.Guard([this](platform::Event&) {
        if (platform::Clip* panelHost = Child("panelHost"); panelHost && PanelIsDragged())
            DragPieces::StopDrag(*panelHost);
    }));
    bg->AddListener(platform::EventType::Release, life.Guard([this](platform::Event&) {
        if (platform::Clip* panelHost = Child("panelHost")) DragPieces::StopDrag(*panelHost);
    }));
}

// The panel's y may range from the window's height minus the panel's height
// up to 0, and its x by one unit. A panel no taller than the window does not
// scroll: the rectangle would lie below its rest and make it jump on press.
// The panel's height is all of it, also what its window hides.
void DragTrayPanel::StartScroll() {
    platform::Clip* panel = Child("panelHost");
    const platform::Clip* cover = Child("mcCover");
    if (!panel || !cover) return;
    const double top = cover->Height() - panel->UnclippedBounds(panel->Parent()).height;
    const platform::Rect bounds = top < 0 ? platform::Rect{panel->X(), top, 1, std::abs(top)}
                                          : platform::Rect{panel->X(), panel->Y(), 1, 0};
    DragPieces::StartDrag(*panel, platform::DragAnchor::KeepOffset, bounds);
}

bool DragTrayPanel::PanelIsDragged() const {
    const platform::Clip* panel = Child("panelHost");
    const platform::Stage* stage = panel ? DragPieces::StageOf(*panel) : nullptr;
    return stage && panel && stage->Dragged() == panel;
}

void DragTrayPanel::ShowMenu(bool show) {
    for (const char* name : {"menu", "panelHost"})
        if (platform::Clip* clip = Child(name)) clip->SetVisible(show);
}

platform::Clip* DragTrayPanel::Child(const char* name) const {
    platform::Clip* holder = container.Get();
    return holder ? DragPieces::FindOne(*holder, name, templateName) : nullptr;
}

}  // namespace Pinwheel::Games
