/*
 * Judges a board by how many pieces lie in each area, whichever pieces they are. InitGame finds
 * the clips and makes the pieces draggable, and Check then counts afresh from where the pieces are
 * now, so nothing has to be kept up to date during a drag. Areas, counts and key share one index:
 * the place of an area in its list decides which key entry it is held to.
 */
#include "Pinwheel/Games/Drag_Free_NoCopy_CountArea.h"

#include "Pinwheel/Common.h"
#include "platform/Debug.h"

namespace Pinwheel::Games {
namespace {
constexpr const char* kName = "Drag_Free_NoCopy_CountArea";

std::string Joined(const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}
}  // namespace

void Drag_Free_NoCopy_CountArea::InitGame(const std::string& btnName, const std::string& areaPrefix, int btnCount,
                                          int areaCount, std::vector<int> key, platform::Clip& holder, bool isSetTop) {
    ans = std::move(key);
    areaName = areaPrefix;
    container = platform::Ref<platform::Clip>(holder);
    btns = DragPieces::Find(holder, btnName, btnCount, kName);
    for (const auto& pieceRef : btns) {
        platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        DragPieces::RecordPos(*piece);
        DragPieces::MakeDraggable(*piece, life, isSetTop ? DragPieces::Raise::Yes : DragPieces::Raise::No, nullptr);
    }
    areas = DragPieces::Find(holder, areaName, areaCount, kName);
    Restart();
}

void Drag_Free_NoCopy_CountArea::Restart() {
    platform::Debug("restart");
    // Drags end first, so that no piece goes on following the pointer after it has been put back.
    DragPieces::EndDragOf(btns);
    Common::ResetBtnPos(btns);
}

std::vector<int> Drag_Free_NoCopy_CountArea::Counts() const {
    std::vector<int> counts;
    for (const auto& area : areas) {
        // A missing area still adds its 0, which keeps later areas lined up with the key. Where
        // areas overlap, the counts can add up to more than the number of pieces.
        int count = 0;
        for (const auto& piece : btns)
            if (area && piece && area->HitTestBox(DragPieces::PointOf(*piece))) ++count;
        counts.push_back(count);
    }
    return counts;
}

bool Drag_Free_NoCopy_CountArea::Check() const {
    const std::vector<int> counts = Counts();
    platform::Debug(std::string(kName) + ": counts " + Joined(counts) + ", key " + Joined(ans));
    // The areas set the length: for counts {1, 3}, a key {1, 3} passes, {1, 2} fails at i = 1, and
    // {1} fails there too because it has run out.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i >= ans.size()) {
            platform::Debug(std::string(kName) + ": the key has no count for " + areaName + std::to_string(i) +
                            "; the check fails");
            return false;
        }
        if (ans[i] != counts[i]) return false;
    }
    return true;
}

}  // namespace Pinwheel::Games
