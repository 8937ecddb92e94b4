#include "art/Set03Counting.h"

#include <algorithm>

#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/Lettering.h"

namespace art::Counting {

using platform::Point;

namespace {

ClipDraft& Once(MovieDraft& movie, const std::string& id, const std::function<void(ClipDraft&)>& draw) {
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    draw(clip);
    return clip;
}

}  // namespace

std::vector<Point> RowPlaces(int count) {
    std::vector<Point> places;
    if (count <= 0) return places;
    if (count <= 5) {
        for (int i = 0; i < count; ++i) places.push_back({i - (count - 1) / 2.0, 0});
        return places;
    }
    for (int i = 0; i < count; ++i) places.push_back({i % 5 - 2.0, i < 5 ? -0.5 : 0.5});
    return places;
}

void Rows(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step) {
    for (Point p : RowPlaces(count)) Things::Draw(clip, thing, cx + p.x * step, cy + p.y * step, size);
}

ClipDraft& GroupCard(MovieDraft& movie, Thing thing, int count, double width, double height) {
    const std::string id = "Group_" + Things::Name(thing) + "_" + std::to_string(count) + "_" + Draw::Number(width) +
                           "x" + Draw::Number(height);
    return Once(movie, id, [&](ClipDraft& card) {
        SharedArt::PieceCard(card, width, height, Colours::paper);
        // One size whatever the count, so that cards differ in how many, not how big.
        const double step = std::min((width - 16) / 5, (height - 16) / 2);
        Rows(card, thing, count, 0, 0, step * 0.88, step);
    });
}

// --- The drawing board. ---

Placed Board(ContentScreen& screen, const Prompt& prompt) {
    ClipDraft& board = screen.Movie().Symbol("Board");
    const platform::Rect& b = boardBox;
    board.Draw(Draw::RoundRect(b.x + 4, b.y + 7, b.width, b.height, 28).Fill(Colours::ink, 0.12));
    board.Draw(Draw::RoundRect(b.x, b.y, b.width, b.height, 28).Fill(Colours::white).Stroke(6, Colours::cocoa));
    prompt(board);
    return screen.Root().Put(board, "mcBoard").Hint(Hint::Canvas());
}

void DrawingTools(ContentScreen& screen) {
    DrawingKit::ColourBoard(screen, {1125, 280}, {2, 80, 132});
    DrawingKit::ThicknessBoard(screen, {1125, 520}, {2, 80, 84}, 30);
    DrawingKit::Pen(screen, {1125, 150});
}

}  // namespace art::Counting
