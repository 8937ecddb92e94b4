// The shared part of Drag_Free_Copy_Tanmi3 and Drag_Free_Copy_Tanmi4: an
// inner copy-out template whose tray panel `panelHost` scrolls vertically
// inside the window `mcCover` (drag its background `bg`) and opens and
// closes, together with `menu`, from the optional `btnMenu`. The window
// clips the panel: what is scrolled out of it is neither seen nor pressed.
// Restart clears the copies and closes the tray; its scroll position stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Pinwheel/Games/DragCopyTray.h"
#include "Pinwheel/Games/DragLabel.h"
#include "Pinwheel/Games/HandlerLife.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class DragTrayPanel {
public:
    DragTrayPanel(const DragTrayPanel&) = delete;
    DragTrayPanel& operator=(const DragTrayPanel&) = delete;
    virtual ~DragTrayPanel() = default;

    // The inner template's InitGame with the same arguments, then the menu
    // button and the scrolling; ends with Restart (the tray closed).
    void InitGame(int btnCount, const std::string& btnName, std::vector<int> limits, platform::Clip& container,
                  std::vector<double> scales = {}, double rotateTri = -1, std::vector<DragLabel> btnTxts = {},
                  bool isSetTop = false);
    void Restart();

    // The inner copy template, for screens that read its pieces and copies.
    const DragCopyTray& GameTm2() const { return *gameTm2; }
    platform::Ref<platform::Clip> CrtBtn() const { return gameTm2->CrtBtn(); }
    const DragPieces::List& Btns() const { return gameTm2->Btns(); }
    const DragPieces::List& AddedBtns() const { return gameTm2->AddedBtns(); }

protected:
    DragTrayPanel(std::string templateName, std::unique_ptr<DragCopyTray> inner)
        : templateName(std::move(templateName)), gameTm2(std::move(inner)) {}

private:
    void ShowMenu(bool show);
    void WireMenuButton(platform::Clip& holder);
    void ClipPanelToWindow();
    void WireScrolling(platform::Clip& holder);
    void StartScroll();
    bool PanelIsDragged() const;
    platform::Clip* Child(const char* name) const;

    std::string templateName;
    std::unique_ptr<DragCopyTray> gameTm2;
    platform::Ref<platform::Clip> container;
    double perRotateValue = -1;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
