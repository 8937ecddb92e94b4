// The copy-out templates (Drag_Free_Copy, Drag_Free_CopyInHost,
// Drag_Free_CopyInHost2): pressing a tray piece makes a copy of it in the
// container's `host` layer that follows the pointer, centred, at once; a
// copy can be dragged again and turned with `btnRotate`. Tray piece i yields
// at most limits[i] copies and hides when they are used up. The three differ
// only in where the tray pieces live and where a new copy lands in `host`.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Games/DragLabel.h"
#include "Pinwheel/Games/HandlerLife.h"
#include "Pinwheel/Games/DragPieces.h"
#include "Pinwheel/Games/DragRotator.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class DragCopyTray {
public:
    DragCopyTray(const DragCopyTray&) = delete;
    DragCopyTray& operator=(const DragCopyTray&) = delete;
    virtual ~DragCopyTray() = default;

    // scales: [scale of copies of labelled pieces, of the others]; empty
    // means [1, 1]. btnTxts: labels of tray pieces 0, 1, ... (shown in their
    // `txt`). isSetTop: a pressed copy comes to the top of `host`. Ends with
    // Restart.
    void InitGame(int btnCount, const std::string& btnName, std::vector<int> limits, platform::Clip& container,
                  std::vector<double> scales = {}, double rotateTri = -1, std::vector<DragLabel> btnTxts = {},
                  bool isSetTop = false);
    // Writes "restart Drag_Free_Copy"; no current piece; every tray piece
    // back to its scale, position, rotation 0, shown, count 0; `host` emptied.
    void Restart();

    platform::Ref<platform::Clip> CrtBtn() const { return rotator.Current(); }
    const DragPieces::List& Btns() const { return btns; }
    // The copies made since the last Restart, in the order made (entries of
    // copies that are gone read null).
    const DragPieces::List& AddedBtns() const { return addedBtns; }

protected:
    enum class TrayIn { Container, PanelHost };
    enum class CopyLands { BelowTop, OnTop };
    DragCopyTray(std::string templateName, TrayIn trayIn, CopyLands copyLands)
        : templateName(std::move(templateName)), trayIn(trayIn), copyLands(copyLands) {}

private:
    void PrepareTrayPiece(platform::Clip& piece, std::size_t index);
    void TrayPressed(platform::Clip& piece);
    void MakeCopy(platform::Clip& piece);
    void WireCopy(platform::Clip& copy);
    platform::Clip* Host() const;

    std::string templateName;
    TrayIn trayIn;
    CopyLands copyLands;

    DragPieces::List btns;
    std::vector<int> counts;
    std::vector<int> limits;
    platform::Ref<platform::Clip> container;
    std::vector<double> scales{1, 1};
    std::vector<DragLabel> txts;
    bool isSetTop = false;
    DragPieces::List addedBtns;
    std::string btnName;
    DragRotator rotator;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
