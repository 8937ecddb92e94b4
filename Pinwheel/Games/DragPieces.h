// What every drag template does with its pieces: finding them by instance
// name, remembering where they started, dragging them with the pointer and
// testing a piece's point against slots or areas. The templates of
// Pinwheel::Games build on these; screens never call them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Pinwheel/Games/HandlerLife.h"
#include "platform/Clip.h"
#include "platform/Ref.h"
#include "platform/Stage.h"

namespace Pinwheel::Games {

class DragPieces {
public:
    using List = std::vector<platform::Ref<platform::Clip>>;

    // The clips prefix + 0 .. prefix + (count - 1) among the container's
    // children, in index order. A missing child (or one that is not a clip)
    // keeps its place as a null entry and writes a debug line, so that index
    // i always means the clip named prefix + i.
    static List Find(const platform::Clip& container, std::string_view prefix, int count, std::string_view owner);
    // One child by name; null with a debug line when it is missing.
    static platform::Clip* FindOne(const platform::Clip& container, std::string_view name, std::string_view owner);

    // The entry, or null outside the list or when the clip is gone.
    static platform::Clip* At(const List& list, int index);
    static platform::Clip* At(const List& list, std::size_t index);

    // Attaches `pos`, the position in the parent's coordinates.
    static void RecordPos(platform::DisplayObject& piece);
    // The object's own x and y, taken as a stage point by the hit tests
    // (they agree while the screen lies at the stage origin, unscaled).
    static platform::Point PointOf(const platform::DisplayObject& object);
    // The first entry, in index order, whose stage rectangle holds the point.
    static std::optional<int> FirstBoxHit(const List& targets, platform::Point stagePoint);

    // The stage of the object's tree, else the current one (null with a
    // debug line when there is none at all).
    static platform::Stage* StageOf(const platform::DisplayObject& object);
    static void StartDrag(platform::DisplayObject& object, platform::DragAnchor anchor,
                          std::optional<platform::Rect> bounds = std::nullopt);
    static void StopDrag(const platform::DisplayObject& object);
    // For a Restart that puts the pieces back: a drag of one of them (its
    // release missed) would carry it off again at the next move, so it ends
    // here. A drag of anything else goes on.
    static void EndDragOf(const List& pieces);

    enum class Raise { No, Yes };
    // A press on the piece (or a child of it) drags it, keeping its offset
    // from the pointer, unbounded, and with Raise::Yes brings it to the top
    // of its parent. Every press also adds a one-shot release handler: the
    // first release noticed on the piece stops the drag and calls released.
    // A release missed (over a clip above the piece) leaves the drag running
    // and its handler waiting, so after a second press two of them run.
    static void MakeDraggable(platform::Clip& piece, const HandlerLife& life, Raise raise,
                              std::function<void(platform::Clip&)> released);
};

}  // namespace Pinwheel::Games
