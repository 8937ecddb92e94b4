/*
 * Composes counting art out of symbols that a movie keeps by id. The card builders put what
 * changes their drawing into the id, hand back the symbol if the movie already has it, and draw it
 * otherwise. GroupCard spreads its things with Group or Rows, which draw straight into the clip
 * they are given. The slot builders share WrittenNumber for their text child. Pieces and slots
 * then go on the screen's root, where the number travels in the hint rather than in the text.
 */
#include "art/CountingKit.h"

#include <algorithm>

#include "art/Draw.h"
#include "art/Lettering.h"

namespace art {

using platform::Point;

namespace {

// Size and card colour are part of the id, so cards that differ in either get separate symbols.
// Draw::Number rounds to two decimals, so sizes closer than that share one.
std::string CardId(const char* kind, int number, double size, std::uint32_t card) {
    return std::string(kind) + "_" + std::to_string(number) + "_" + Draw::Number(size) + "_" +
           Hint::Hex(card).substr(1);
}

// An empty text child `txt` for the check to write into, centred on
// (0, cy) as a numeral of `fontSize` would be.
void WrittenNumber(ClipDraft& clip, double fontSize, double cy, double width, CountingKit::Written written) {
    // The text is empty and has no height of its own, so an "8" is measured in its place. Taking
    // off box.y and half the height puts the middle of such a digit at cy.
    platform::TextStyle style = Lettering::Numeral(fontSize);
    style.align = platform::TextAlign::Center;
    const platform::Rect box = Lettering::Measure("8", style, width);
    Placed text = clip.Write(platform::movie::TextItem{"", style, width}, "txt")
                      .At(-width / 2, cy - box.y - box.height / 2);
    if (written == CountingKit::Written::Hidden) text.Hidden();
}

}  // namespace

void CountingKit::Group(ClipDraft& clip, Thing thing, int count, double cx, double cy, double room) {
    // A single thing needs no arrangement and is drawn larger. Zero takes this branch too and
    // draws one thing.
    if (count <= 1) {
        Things::Draw(clip, thing, cx, cy, room * 0.55);
        return;
    }
    // Arrangements of 2 and 4 span one step across, the others two.
    const bool oneStep = count == 2 || count == 4;
    // In a room of 100, four things are 32 big and 40 apart, 72 across in all. Three are also 32
    // big but take two steps of 29, 90 across, and from five on the size drops to 25, 83 across.
    const double each = count <= 4 ? room * 0.32 : room * 0.25;
    const double step = oneStep ? room * 0.4 : room * 0.29;
    Things::DrawMany(clip, thing, count, cx, cy, each, step);
}

std::vector<Point> CountingKit::RowPlaces(int count) {
    std::vector<Point> places;
    if (count <= 0) return places;
    // A short row is centred around 0: four things stand at -1.5, -0.5, 0.5 and 1.5.
    if (count <= 5) {
        for (int i = 0; i < count; ++i) places.push_back({i - (count - 1) / 2.0, 0});
        return places;
    }
    // There are only two rows, so the count must not pass ten: index 10 would land on the place of
    // index 5. Index 6 goes to (-1, 0.5), second from the left below.
    for (int i = 0; i < count; ++i) places.push_back({i % 5 - 2.0, i < 5 ? -0.5 : 0.5});
    return places;
}

void CountingKit::Rows(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step) {
    for (Point p : RowPlaces(count)) Things::Draw(clip, thing, cx + p.x * step, cy + p.y * step, size);
}

ClipDraft& CountingKit::GroupCard(MovieDraft& movie, Thing thing, int count, double width, double height,
                                  Layout layout) {
    // The suffix keeps a Die card and a Rows card of the same thing, count and size from sharing a
    // symbol.
    const std::string id = "Group_" + Things::Name(thing) + "_" + std::to_string(count) + "_" + Draw::Number(width) +
                           "x" + Draw::Number(height) + (layout == Layout::Rows ? "_rows" : "");
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& card = movie.Symbol(id);
    SharedArt::PieceCard(card, width, height, Colours::paper);
    if (layout == Layout::Die && count <= 5) {
        Group(card, thing, count, 0, 0, std::min(width, height));
    } else if (layout == Layout::Die) {
        // Beyond five, rows of five as on a ten-frame: read at a glance.
        const double step = std::min((width - 24) / 5, (height - 24) / 2);
        Rows(card, thing, count, 0, 0, step * 0.88, step);
    } else {
        // The count does not enter the step, which is what keeps the things one size. A 120 x 60
        // card allows 20.8 across and 22 down, so the step is 20.8 and each thing about 18.3,
        // leaving a small gap.
        const double step = std::min((width - 16) / 5, (height - 16) / 2);
        Rows(card, thing, count, 0, 0, step * 0.88, step);
    }
    return card;
}

ClipDraft& CountingKit::NumeralFace(MovieDraft& movie, int number, double size, std::uint32_t card) {
    const std::string id = CardId("NumeralFace", number, size, card);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& face = movie.Symbol(id);
    SharedArt::PieceCard(face, size, size, card);
    face.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.58), 0, 0, size);
    return face;
}

ClipDraft& CountingKit::NumeralWithDots(MovieDraft& movie, int number, double size, std::uint32_t card) {
    const std::string id = CardId("NumeralDots", number, size, card);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& face = movie.Symbol(id);
    SharedArt::PieceCard(face, size, size, card);
    // The numeral is smaller than on NumeralFace and moved up to make room: at size 100 it sits 10
    // above the middle, with the dots 32 below it.
    face.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.5), 0, -size * 0.1, size);
    SharedArt::Dots(face, number, 0, size * 0.32, size * 0.05);
    return face;
}

Placed CountingKit::NumeralPiece(ContentScreen& screen, const std::string& name, int number, Point at, double size) {
    return screen.Root()
        .Put(ContentSymbols::NumeralCard(screen.Movie(), size), name)
        .At(at.x, at.y)
        .Hint(Hint::Piece(std::to_string(number)));
}

Placed CountingKit::NumberSlot(ContentScreen& screen, const std::string& name, int number, Point at, double size,
                               Written written) {
    MovieDraft& movie = screen.Movie();
    // The number is left out of the id because it reaches the slot only through the hint, so slots
    // of one size share a symbol. Visibility belongs to the text child inside the symbol and
    // therefore has to be in the id.
    const std::string id = "NumberSlot_" + Draw::Number(size) + (written == Written::Hidden ? "_quiet" : "");
    if (!movie.Has(id)) {
        ClipDraft& slot = movie.Symbol(id);
        SharedArt::SlotPlace(slot, size, size);
        WrittenNumber(slot, size * 0.55, 0, size, written);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(number)));
}

Placed CountingKit::DotNumberSlot(ContentScreen& screen, const std::string& name, int number, Point at,
                                  double size) {
    MovieDraft& movie = screen.Movie();
    // Unlike in NumberSlot, the dots are drawn into the symbol, so each number needs its own.
    const std::string id = "DotNumberSlot_" + std::to_string(number) + "_" + Draw::Number(size);
    if (!movie.Has(id)) {
        ClipDraft& slot = movie.Symbol(id);
        SharedArt::SlotPlace(slot, size, size);
        // More than six dots are drawn smaller to fit: 6.5 instead of 8 at size 100.
        SharedArt::Dots(slot, number, 0, -size * 0.06, size * (number > 6 ? 0.065 : 0.08));
        WrittenNumber(slot, size * 0.3, size * 0.32, size, Written::Shown);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(number)));
}

}  // namespace art
