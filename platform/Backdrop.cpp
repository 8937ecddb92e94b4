/*
 * Keeps a picture of what lies under a dragged object, split into tiles that are each marked valid
 * or not, so that a drag need not repaint it all. Use comes first and sets up the surface and the
 * tile flags for a key; without a surface the other methods do nothing. Tiles become valid by
 * being copied from the shown picture or by being painted by the caller, who gets the areas from
 * InvalidWithin and reports them to MarkValid. CopyTo then puts the picture onto a target, and
 * Invalidate marks tiles as out of date.
 */
#include "platform/Backdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/DisplayObject.h"

namespace platform {

Backdrop::~Backdrop() { Release(); }

bool Backdrop::Use(const BackdropKey& key, Ref<DisplayObject> dragged) {
    // The dragged object is held by Ref: a new object at a freed one's
    // address never passes for it.
    if (surface && draggedObject.Get() == key.dragged && key == madeFor) return true;
    Release();
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.width, key.height);
    // Cairo reports failure through an error surface, not null. Setting the pointer to null is
    // what makes the other methods stand aside, and the next Use tries again.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Debug("renderer: no memory for the picture under the dragged piece; the drag is painted in full");
        cairo_surface_destroy(surface);
        surface = nullptr;
        return false;
    }
    madeFor = key;
    draggedObject = std::move(dragged);
    // Rounded up so that a partial tile at the edge counts: with tiles of 64, a width of 100 gives
    // 163 / 64 = 2 columns.
    columns = (key.width + kTile - 1) / kTile;
    rows = (key.height + kTile - 1) / kTile;
    // The new surface is blank, so every tile starts invalid.
    valid.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false);
    return true;
}

void Backdrop::Release() {
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
    madeFor = {};
    draggedObject = {};
    valid.clear();
    columns = rows = 0;
}

Backdrop::TileSpan Backdrop::TilesOf(const Rect& device) const {
    // Converting an infinite or NaN value to int is undefined, so such areas are turned away along
    // with empty ones. The span returned has no rows or columns, and the callers' loops do not
    // run.
    if (device.IsEmpty() || !std::isfinite(device.x) || !std::isfinite(device.y) || !std::isfinite(device.width) ||
        !std::isfinite(device.height))
        return {0, 0, 0, 0};
    auto column = [&](double x) { return std::clamp(static_cast<int>(std::floor(x / kTile)), 0, columns); };
    auto row = [&](double y) { return std::clamp(static_cast<int>(std::floor(y / kTile)), 0, rows); };
    return {column(device.Left()), row(device.Top()), column(std::ceil(device.Right()) - 1) + 1,
            row(std::ceil(device.Bottom()) - 1) + 1};
}

Rect Backdrop::TileArea(int column, int row, int count) const {
    const double left = column * kTile, top = row * kTile;
    // The last column and row are cut to the picture: with tiles of 64 and a width of 100, column
    // 1 runs from 64 to 100.
    const double right = std::min<double>((column + count) * kTile, madeFor.width);
    const double bottom = std::min<double>((row + 1) * kTile, madeFor.height);
    return Rect::FromEdges(left, top, right, bottom);
}

void Backdrop::Invalidate(const Rect& device) {
    if (!surface) return;
    const TileSpan span = TilesOf(device);
    for (int row = span.top; row < span.bottom; ++row)
        for (int column = span.left; column < span.right; ++column)
            valid[static_cast<std::size_t>(row) * columns + column] = false;
}

std::vector<Rect> Backdrop::InvalidWithin(const Rect& device) const {
    std::vector<Rect> areas;
    if (!surface) return areas;
    const TileSpan span = TilesOf(device);
    for (int row = span.top; row < span.bottom; ++row) {
        for (int column = span.left; column < span.right;) {
            if (valid[static_cast<std::size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < span.right && !valid[static_cast<std::size_t>(row) * columns + end]) ++end;
            // Only the last area is compared, so a plain block of invalid tiles comes back as one
            // rectangle, while two separate runs in each of two rows stay four. The edges are
            // whole numbers, so comparing them exactly works.
            Rect run = TileArea(column, row, end - column);
            // A run right below one of the same width extends it: fewer, taller paints.
            if (!areas.empty() && areas.back().x == run.x && areas.back().width == run.width &&
                areas.back().Bottom() == run.y)
                areas.back().height += run.height;
            else
                areas.push_back(run);
            column = end;
        }
    }
    return areas;
}

void Backdrop::MarkValid(const std::vector<Rect>& painted) {
    if (!surface) return;
    // The areas must be whole tiles, as InvalidWithin gives them: a tile that is only partly
    // painted would be marked valid too.
    for (const Rect& area : painted) {
        // Whole tiles only: shrink by half a pixel so a neighbour is not taken in.
        const TileSpan span = TilesOf(area.Inflated(-0.5));
        for (int row = span.top; row < span.bottom; ++row)
            for (int column = span.left; column < span.right; ++column)
                valid[static_cast<std::size_t>(row) * columns + column] = true;
    }
}

int Backdrop::TakeFromShown(cairo_surface_t* shown, const Rect& device, const std::vector<Rect>& unlike) {
    // Pixels are copied one to one from the same position, so the shown surface must be an image
    // of exactly this picture's size.
    if (!surface || !shown || cairo_surface_get_type(shown) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_width(shown) != madeFor.width ||
        cairo_image_surface_get_height(shown) != madeFor.height)
        return 0;
    const TileSpan span = TilesOf(device);
    cairo_t* cr = nullptr;
    int taken = 0;
    for (int row = span.top; row < span.bottom; ++row) {
        for (int column = span.left; column < span.right; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * columns + column;
            if (valid[at]) continue;
            const Rect tile = TileArea(column, row, 1);
            // Where the shown picture differs from the backdrop the tile is left invalid, for
            // InvalidWithin to report.
            if (std::any_of(unlike.begin(), unlike.end(), [&](const Rect& r) { return r.Intersects(tile); }))
                continue;
            // The context is made at the first tile worth copying, so a call with none costs no
            // drawing. SOURCE replaces the pixels, alpha included, instead of blending over old
            // ones.
            if (!cr) {
                cairo_surface_flush(shown);
                cr = cairo_create(surface);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(cr, shown, 0, 0);
            }
            cairo_rectangle(cr, tile.x, tile.y, tile.width, tile.height);
            valid[at] = true;
            ++taken;
        }
    }
    if (!cr) return 0;
    // The loop only gathered rectangles; this one fill copies them all.
    cairo_fill(cr);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // The flags were set before the copy was known to work, so they are taken back. This covers
    // the whole area, including tiles that were valid before, which are then simply painted again.
    if (!drawn) {
        Debug("renderer: the picture under the dragged piece could not be copied from the screen; painting it");
        Invalidate(device);
        return 0;
    }
    return taken;
}

// The tile flags are not consulted, so the area must have been filled first, or blank and outdated
// pixels would replace those of the target.
void Backdrop::CopyTo(cairo_surface_t* target, const Rect& device) const {
    if (!surface || device.IsEmpty()) return;
    cairo_surface_flush(surface);
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_rectangle(cr, device.x, device.y, device.width, device.height);
    cairo_fill(cr);
    cairo_destroy(cr);
}

}  // namespace platform
