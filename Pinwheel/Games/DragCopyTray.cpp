/*
 * Hands out draggable copies of tray pieces and counts them against a limit per piece. InitGame
 * finds and wires the tray pieces, then lets Restart set the counts. A press on a tray piece goes
 * through TrayPressed to MakeCopy, which puts the copy in the host layer, starts its drag and
 * wires it for later drags. A release on a copy makes it the piece that the rotate button turns.
 * Tray index, counts and limits run in parallel, so the order of the pieces must not change.
 */
#include "Pinwheel/Games/DragCopyTray.h"

#include "Pinwheel/Common.h"
#include "platform/Debug.h"
#include "platform/InstanceName.h"
#include "platform/Text.h"

namespace Pinwheel::Games {
namespace {
platform::Text* TxtOf(const platform::Clip& clip) { return clip.Child<platform::Text>("txt"); }
}  // namespace

void DragCopyTray::InitGame(int btnCount, const std::string& prefix, std::vector<int> limitList,
                            platform::Clip& holder, std::vector<double> scaleList, double rotateTri,
                            std::vector<DragLabel> btnTxts, bool setTop) {
    btnName = prefix;
    limits = std::move(limitList);
    container = platform::Ref<platform::Clip>(holder);
    counts.clear();
    if (!scaleList.empty()) {
        if (scaleList.size() < 2)
            platform::Debug(templateName + ": scales has one entry; copies of unlabelled pieces keep scale 1");
        // Pads a single entry and cuts a longer list, so scales[0] and scales[1] can be read
        // without a check: {0.5} becomes {0.5, 1}.
        scaleList.resize(2, 1);
        scales = std::move(scaleList);
    }
    txts = std::move(btnTxts);
    isSetTop = setTop;
    if (limits.size() < static_cast<std::size_t>(std::max(btnCount, 0)))
        platform::Debug(templateName + ": limits has " + std::to_string(limits.size()) + " entries for " +
                        std::to_string(btnCount) + " tray pieces; the pieces without one yield no copy");

    platform::Clip* tray =
        trayIn == TrayIn::Container ? &holder : DragPieces::FindOne(holder, "panelHost", templateName);
    // Without a tray the list still gets btnCount null entries, so its size and the counts made
    // from it stay the same as with one.
    btns = tray ? DragPieces::Find(*tray, btnName, btnCount, templateName) : DragPieces::List(std::max(btnCount, 0));
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (platform::Clip* piece = btns[i].Get()) PrepareTrayPiece(*piece, i);
    rotator.Wire(holder, rotateTri, life);
    // Has to come last, since it sizes counts from btns and puts back the scale and position that
    // PrepareTrayPiece recorded.
    Restart();
}

void DragCopyTray::PrepareTrayPiece(platform::Clip& piece, std::size_t index) {
    DragPieces::RecordPos(piece);
    // Labelled pieces come first in the tray. With two labels, pieces 0 and 1 take scales[0] for
    // their copies, and piece 2 keeps scales[1].
    double scaleValue = scales[1];
    piece.Extra().Set<double>("oriScaleX", piece.ScaleX());
    piece.Extra().Set<double>("oriScaleY", piece.ScaleY());
    if (index < txts.size()) {
        if (platform::Text* txt = TxtOf(piece))
            txt->SetText(txts[index].Text());
        else
            platform::Debug(templateName + ": tray piece \"" + piece.Name() + "\" has no text child txt for its label");
        scaleValue = scales[0];
    }
    piece.Extra().Set<double>("scaleValue", scaleValue);
    platform::Ref<platform::Clip> pieceRef(piece);
    piece.AddListener(platform::EventType::Press, life.Guard([this, pieceRef](platform::Event&) {
        if (platform::Clip* p = pieceRef.Get()) TrayPressed(*p);
    }));
}

// The tray piece itself never moves; its name says which count it draws on.
void DragCopyTray::TrayPressed(platform::Clip& piece) {
    // The index is read back from the instance name at each press, so a tray piece must keep the
    // name it was found under.
    const std::optional<int> index = platform::IndexFromName(piece.Name(), btnName);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= counts.size()) {
        platform::Debug(templateName + ": tray piece \"" + piece.Name() + "\" has no index among the " +
                        std::to_string(counts.size()) + " tray pieces; no copy");
        return;
    }
    const auto i = static_cast<std::size_t>(*index);
    if (i >= limits.size()) {
        platform::Debug(templateName + ": tray piece \"" + piece.Name() + "\" has no limit; no copy");
        return;
    }
    // With a limit of 2 the first press leaves the count at 1, and the second brings it to 2 and
    // hides the piece. A limit of 0 yields no copy, yet the piece stays visible because this
    // return comes before the hiding.
    if (counts[i] >= limits[i]) return;
    MakeCopy(piece);
    if (++counts[i] >= limits[i]) piece.SetVisible(false);
}

void DragCopyTray::MakeCopy(platform::Clip& piece) {
    platform::Clip* host = Host();
    if (!host) return;
    platform::Clip& copy = copyLands == CopyLands::BelowTop ? Common::CopyItem(piece, "", *host)
                                                            : Common::CopyItemOri(piece, "", *host);
    copy.SetScale(piece.Extra().GetOr<double>("scaleValue", 1));
    // The pointer is read in the host's coordinates because the copy is a child of the host, not
    // of the tray.
    copy.SetPosition(host->PointerLocal());
    // This first drag starts from the press on the tray piece. The copy's own press handler, added
    // below, serves only later drags, while its release handler ends this one too.
    DragPieces::StartDrag(copy, platform::DragAnchor::Centre);
    if (const platform::Text* label = TxtOf(piece)) {
        if (platform::Text* copyTxt = TxtOf(copy))
            copyTxt->SetText(label->GetText());
        else
            platform::Debug(templateName + ": the copy of \"" + piece.Name() + "\" has no text child txt");
    }
    WireCopy(copy);
    addedBtns.emplace_back(copy);
}

// Handlers that live as long as the copy.
void DragCopyTray::WireCopy(platform::Clip& copy) {
    platform::Ref<platform::Clip> copyRef(copy);
    copy.AddListener(platform::EventType::Press, life.Guard([this, copyRef](platform::Event&) {
        platform::Clip* c = copyRef.Get();
        if (!c) return;
        DragPieces::StartDrag(*c, platform::DragAnchor::KeepOffset);
        if (isSetTop) Common::SetTop(*c);
    }));
    copy.AddListener(platform::EventType::Release, life.Guard([this, copyRef](platform::Event&) {
        platform::Clip* c = copyRef.Get();
        if (!c) return;
        DragPieces::StopDrag(*c);
        rotator.SetCurrent(*c);
    }));
}

void DragCopyTray::Restart() {
    platform::Debug("restart Drag_Free_Copy");
    rotator.Clear();
    // One count per tray entry, null ones included, which is what the range check in TrayPressed
    // relies on.
    counts.assign(btns.size(), 0);
    for (const auto& pieceRef : btns) {
        platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        // The axes are restored separately, so a piece that was stretched or mirrored on the
        // screen keeps its shape.
        piece->SetScaleX(piece->Extra().GetOr<double>("oriScaleX", 1));
        piece->SetScaleY(piece->Extra().GetOr<double>("oriScaleY", 1));
        if (const auto* pos = piece->Extra().Get<platform::Point>("pos")) piece->SetPosition(*pos);
        piece->SetRotation(0);
        piece->SetVisible(true);
    }
    if (platform::Clip* host = Host()) Common::ClearMcChildren(*host);
    addedBtns = {};
}

// Looked up afresh at each call, so callers must expect null, either because the container is gone
// or because it has no such child.
platform::Clip* DragCopyTray::Host() const {
    platform::Clip* holder = container.Get();
    return holder ? DragPieces::FindOne(*holder, "host", templateName) : nullptr;
}

}  // namespace Pinwheel::Games
