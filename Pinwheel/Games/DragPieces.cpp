/*
 * Finds pieces by name, hit-tests them and drags them through the stage. Lists hold references
 * that read null once a clip is gone, so the functions here test each entry before using it.
 * MakeDraggable ties the rest together: a press starts the drag and adds a one-shot release
 * handler, which stops the drag and then reports to the template's callback.
 */
#include "Pinwheel/Games/DragPieces.h"

#include <memory>
#include <utility>

#include "Pinwheel/Common.h"
#include "platform/Debug.h"
#include "platform/InstanceName.h"

namespace Pinwheel::Games {

DragPieces::List DragPieces::Find(const platform::Clip& container, std::string_view prefix, int count,
                                  std::string_view owner) {
    List found;
    for (int i = 0; i < count; ++i) found.emplace_back(FindOne(container, platform::IndexedName(prefix, i), owner));
    return found;
}

platform::Clip* DragPieces::FindOne(const platform::Clip& container, std::string_view name, std::string_view owner) {
    platform::DisplayObject* child = container.ChildByName(name);
    // A cast of null gives null, so the one test below covers both a missing child and one of
    // another type; child then tells the message which it was.
    auto* clip = dynamic_cast<platform::Clip*>(child);
    if (!clip)
        platform::Debug(std::string(owner) + ": clip \"" + container.Name() + "\" has " +
                        (child ? "a child \"" + std::string(name) + "\" that is not a clip"
                               : "no child \"" + std::string(name) + "\"") +
                        "; it takes no part");
    return clip;
}

platform::Clip* DragPieces::At(const List& list, int index) {
    // Checked before the cast, which would turn -1 into a huge unsigned index.
    if (index < 0) return nullptr;
    return At(list, static_cast<std::size_t>(index));
}

platform::Clip* DragPieces::At(const List& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

void DragPieces::RecordPos(platform::DisplayObject& piece) {
    piece.Extra().Set<platform::Point>("pos", {piece.X(), piece.Y()});
}

platform::Point DragPieces::PointOf(const platform::DisplayObject& object) { return {object.X(), object.Y()}; }

std::optional<int> DragPieces::FirstBoxHit(const List& targets, platform::Point stagePoint) {
    // Where targets overlap, the lower index wins, whatever their drawing order; null entries are
    // passed over but still count in the index.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (const platform::Clip* target = targets[i].Get(); target && target->HitTestBox(stagePoint))
            return static_cast<int>(i);
    return std::nullopt;
}

platform::Stage* DragPieces::StageOf(const platform::DisplayObject& object) {
    if (platform::Stage* stage = object.GetStage()) return stage;
    // Reached when the object is not in a stage's tree.
    platform::Stage* stage = platform::Stage::Current();
    if (!stage) platform::Debug("drag of \"" + object.Name() + "\": there is no stage; nothing is dragged");
    return stage;
}

void DragPieces::StartDrag(platform::DisplayObject& object, platform::DragAnchor anchor,
                           std::optional<platform::Rect> bounds) {
    if (platform::Stage* stage = StageOf(object)) stage->StartDrag(object, anchor, bounds);
}

void DragPieces::StopDrag(const platform::DisplayObject& object) {
    if (platform::Stage* stage = StageOf(object)) stage->StopDrag();
}

void DragPieces::EndDragOf(const List& pieces) {
    for (const auto& pieceRef : pieces) {
        const platform::Clip* piece = pieceRef.Get();
        if (!piece) continue;
        platform::Stage* stage = piece->GetStage();
        // The stage drags one object at a time, so the search can end at the first match.
        if (stage && stage->Dragged() == piece) {
            stage->StopDrag();
            return;
        }
    }
}

void DragPieces::MakeDraggable(platform::Clip& piece, const HandlerLife& life, Raise raise,
                               std::function<void(platform::Clip&)> released) {
    // Shared, so that the release handlers added by successive presses all call the same function
    // object instead of a copy each.
    auto onRelease = std::make_shared<std::function<void(platform::Clip&)>>(std::move(released));
    platform::Ref<platform::Clip> pieceRef(piece);
    // life is captured by reference because each press needs it again to guard a release handler,
    // so it must stay at the same address for as long as this handler can run.
    piece.AddListener(platform::EventType::Press, life.Guard([&life, raise, onRelease, pieceRef](platform::Event&) {
        platform::Clip* p = pieceRef.Get();
        if (!p) return;
        StartDrag(*p, platform::DragAnchor::KeepOffset);
        if (raise == Raise::Yes) Common::SetTop(*p);
        p->AddListener(platform::EventType::Release, life.Guard([onRelease, pieceRef](platform::Event&) {
            platform::Clip* q = pieceRef.Get();
            if (!q) return;
            StopDrag(*q);
            // An empty callback is allowed; the drag then just stops. Since two waiting handlers
            // can run at one release, the callback must bear being called twice in a row for the
            // same piece.
            if (*onRelease) (*onRelease)(*q);
        }), platform::Once::Yes);
    }));
}

}  // namespace Pinwheel::Games
