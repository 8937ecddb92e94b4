/*
 * Makes cards for linking screens and puts them on the screen's root. ThingCard works out a symbol
 * id and a face, then leaves the rest to Card, which draws the symbol if the movie lacks it and
 * places a named instance. PointOf gives the spot for the red point.
 */
#include "art/LinkKit.h"

#include "art/Draw.h"

namespace art {

using platform::Point;

// Measured from the card's centre with y growing downwards: a card of 120 x 80 has its Right point
// at (60, 0) and its Top point at (0, -40). None gives the centre.
Point LinkKit::PointOf(Side side, double width, double height) {
    switch (side) {
        case Side::Left: return {-width / 2, 0};
        case Side::Right: return {width / 2, 0};
        case Side::Top: return {0, -height / 2};
        case Side::Bottom: return {0, height / 2};
        case Side::None: break;
    }
    return {0, 0};
}

Placed LinkKit::Card(ContentScreen& screen, const std::string& name, const std::string& symbolId, double width,
                     double height, Side side, const ContentScreen::Face& face, Point at, nlohmann::json hint,
                     std::uint32_t card) {
    MovieDraft& movie = screen.Movie();
    // A symbol that exists is used as it stands: size, side, face and card colour are then
    // ignored. Cards that should look different need different ids.
    if (!movie.Has(symbolId)) {
        ClipDraft& clip = movie.Symbol(symbolId);
        SharedArt::PieceCard(clip, width, height, card);
        face(clip);
        if (side != Side::None) {
            const Point p = PointOf(side, width, height);
            clip.Draw(Draw::Circle(p.x, p.y, 15).Fill(Colours::red).Stroke(4, Colours::white));
        }
    }
    Placed placed = screen.Root().Put(movie.Symbol(symbolId), name).At(at.x, at.y);
    if (!hint.is_null()) placed.Hint(std::move(hint));
    return placed;
}

Placed LinkKit::ThingCard(ContentScreen& screen, const std::string& name, Thing thing, std::uint32_t colour,
                          double size, Side side, Point at, nlohmann::json hint) {
    // The id holds everything that changes the look: thing, colour, size and side. Leaving one out
    // would make Card reuse the wrong drawing.
    const std::string id = "Link_" + Things::Name(thing) + "_" + Hint::Hex(colour).substr(1) + "_" +
                           Draw::Number(size) + "_" + std::to_string(static_cast<int>(side));
    return Card(screen, name, id, size, size, side,
                [&](ClipDraft& card) { Things::Draw(card, thing, 0, 0, size * 0.7, colour); }, at, std::move(hint));
}

}  // namespace art
