// The picture of everything painted below a dragged piece, kept while the
// drag runs so that a drag frame copies pixels instead of painting the tree
// under the piece again. It has the output's size and knows, tile by tile,
// which parts of it hold a true picture: a tile is painted the first time a
// frame needs it and stays valid until something under the piece changes
// there. The renderer decides what to paint into it; this class keeps the
// pixels, the valid tiles and what the picture was made for.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Ref.h"

namespace platform {

class DisplayObject;

// What a backdrop was painted for: the dragged object, where it sits in the
// paint order (each ancestor with the stamp of its child list), the output
// and the bars. Any difference makes the kept picture useless.
struct BackdropKey {
    const DisplayObject* dragged = nullptr;
    std::vector<std::pair<const void*, std::uint64_t>> ancestry;
    int width = 0, height = 0;
    Matrix fit;
    std::uint32_t barsColour = 0;
    friend bool operator==(const BackdropKey&, const BackdropKey&) = default;
};

class Backdrop {
public:
    Backdrop() = default;
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Keeps the picture when it was made for `key`, else starts a new one
    // with nothing valid. False when there is no memory for it.
    bool Use(const BackdropKey& key, Ref<DisplayObject> dragged);
    // Drops the picture and its memory (the drag ended, or a frame was
    // painted without it, so it may no longer be true).
    void Release();
    bool Holds() const { return surface != nullptr; }

    // The part of the output (device pixels) no longer shows what is under
    // the piece: its tiles are painted again when next needed.
    void Invalidate(const Rect& device);
    // The tiles within `device` that are not valid, as whole-tile rectangles
    // (cut at the output's edges), a run of tiles a rectangle.
    std::vector<Rect> InvalidWithin(const Rect& device) const;
    // After painting them: rectangles that InvalidWithin gave are valid.
    void MarkValid(const std::vector<Rect>& painted);
    // Takes the tiles within `device` that are not valid and meet none of
    // `unlike` from `shown`, the output's picture of the last frame, and
    // marks them valid: where nothing of the piece or above it showed and
    // nothing changed since, that picture is what lies under the piece, and
    // a copy costs far less than painting the tree there again. `shown`
    // must have the backdrop's size. Returns how many tiles were taken.
    int TakeFromShown(cairo_surface_t* shown, const Rect& device, const std::vector<Rect>& unlike);

    cairo_surface_t* Surface() const { return surface; }
    // Copies the picture into `target` inside `device` (whole pixels).
    void CopyTo(cairo_surface_t* target, const Rect& device) const;

private:
    static constexpr int kTile = 32;
    struct TileSpan {
        int left, top, right, bottom;  // tile columns and rows, right and bottom excluded
    };
    TileSpan TilesOf(const Rect& device) const;
    Rect TileArea(int column, int row, int columns) const;

    cairo_surface_t* surface = nullptr;
    BackdropKey madeFor;
    Ref<DisplayObject> draggedObject;
    int columns = 0, rows = 0;
    std::vector<bool> valid;
};

}  // namespace platform
