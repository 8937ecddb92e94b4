/*
 * InitGame finds the pieces and areas and wires the drags; from then on each release goes through
 * Released, which makes that piece the rotator's current one and may snap it. Check keeps no
 * record of those snaps: it reads where the pieces lie at that moment and asks the virtual InArea
 * about each. InitGame has to come first, because Restart and Check work on the lists it fills.
 */
#include "Pinwheel/Games/Drag_Classify.h"

#include "platform/Debug.h"

namespace Pinwheel::Games {

void Drag_Classify::InitGame(const std::string& btnName, const std::string& areaPrefix, int areaCount,
                             std::vector<int> key, platform::Clip& holder, bool autoPos, std::vector<double> scaleList,
                             double rotateTri) {
    ans = std::move(key);
    areaName = areaPrefix;
    container = platform::Ref<platform::Clip>(holder);
    isAutoPos = autoPos;
    if (!scaleList.empty()) scales = std::move(scaleList);
    // The key decides how many pieces are looked for: {0, 0, 1} asks for three. The size is taken
    // from ans because key has already been moved from.
    btns = DragPieces::Find(holder, btnName, static_cast<int>(ans.size()), TemplateName());
    for (const auto& pieceRef : btns) {
        platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        DragPieces::RecordPos(*piece);
        DragPieces::MakeDraggable(*piece, life, DragPieces::Raise::Yes,
                                  [this](platform::Clip& released) { Released(released); });
    }
    areas = DragPieces::Find(holder, areaName, areaCount, TemplateName());
    rotator.Wire(holder, rotateTri, life);
    Restart();
}

void Drag_Classify::Released(platform::Clip& piece) {
    rotator.SetCurrent(piece);
    if (!isAutoPos) return;
    // The snap goes by rectangle even where a subclass overrides InArea. It changes x and y only,
    // so the piece keeps its turn and scale.
    if (auto area = DragPieces::FirstBoxHit(areas, DragPieces::PointOf(piece))) {
        const platform::Clip& target = *areas[static_cast<std::size_t>(*area)].Get();
        piece.SetX(target.X());
        piece.SetY(target.Y());
    }
}

void Drag_Classify::Restart() {
    platform::Debug("restart");
    // Ended before the positions are set, or a running drag would pull its piece away from the
    // start again.
    DragPieces::EndDragOf(btns);
    rotator.Clear();
    for (const auto& pieceRef : btns) {
        platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        piece->SetScale(1);
        if (const auto* pos = piece->Extra().Get<platform::Point>("pos")) piece->SetPosition(*pos);
        piece->SetRotation(0);
    }
}

bool Drag_Classify::InArea(const platform::Clip& area, platform::Point stagePoint) const {
    return area.HitTestBox(stagePoint);
}

bool Drag_Classify::Check() const { return Check(ans); }

bool Drag_Classify::Check(const std::vector<int>& key) const {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (i >= key.size()) {
            platform::Debug(std::string(TemplateName()) + ": the key has no entry for piece " + std::to_string(i) +
                            "; the check fails");
            return false;
        }
        // Tested before the piece is looked up, so a negative entry passes even when its piece was
        // not found.
        if (key[i] < 0) continue;
        const platform::Clip* piece = btns[i].Get();
        const platform::Clip* area = DragPieces::At(areas, key[i]);
        if (!area)
            platform::Debug(std::string(TemplateName()) + ": the key puts piece " + std::to_string(i) + " in " +
                            areaName + std::to_string(key[i]) + ", and there is no such area");
        if (!piece || !area || !InArea(*area, DragPieces::PointOf(*piece))) return false;
    }
    return true;
}

}  // namespace Pinwheel::Games
