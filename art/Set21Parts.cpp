#include "art/Set21Parts.h"

#include "art/Draw.h"

namespace art::Pairing {

using platform::Point;

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

namespace {

Point PointOf(Side side, double size) {
    const double half = size / 2;
    switch (side) {
        case Side::Left: return {-half, 0};
        case Side::Right: return {half, 0};
        case Side::Top: return {0, -half};
        case Side::Bottom: return {0, half};
        case Side::None: break;
    }
    return {0, 0};
}

}  // namespace

Placed LinkCard(ContentScreen& screen, const std::string& name, const std::string& symbolId, double size, Side side,
                const ContentScreen::Face& face, Point at, nlohmann::json hint, std::uint32_t card) {
    MovieDraft& movie = screen.Movie();
    if (!movie.Has(symbolId)) {
        ClipDraft& clip = movie.Symbol(symbolId);
        SharedArt::PieceCard(clip, size, size, card);
        face(clip);
        if (side != Side::None) {
            const Point p = PointOf(side, size);
            clip.Draw(Draw::Circle(p.x, p.y, 14).Fill(Colours::red).Stroke(4, Colours::white));
        }
    }
    Placed placed = screen.Root().Put(movie.Symbol(symbolId), name).At(at.x, at.y);
    if (!hint.is_null()) placed.Hint(std::move(hint));
    return placed;
}

Placed ThingLinkCard(ContentScreen& screen, const std::string& name, Thing thing, std::uint32_t colour, double size,
                     Side side, Point at, nlohmann::json hint) {
    const std::string id = "Link_" + Things::Name(thing) + "_" + Hint::Hex(colour).substr(1) + "_" +
                           Draw::Number(size) + "_" + std::to_string(static_cast<int>(side));
    return LinkCard(screen, name, id, size, side,
                    [&](ClipDraft& card) { Things::Draw(card, thing, 0, 0, size * 0.68, colour); }, at,
                    std::move(hint));
}

ClipDraft& PictureButton(MovieDraft& movie, const std::string& id, double radius, std::uint32_t hue,
                         std::uint32_t ring, const ContentScreen::Face& face) {
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& button = movie.Symbol(id);
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, radius, hue);
    button.Draw(Draw::Circle(0, 0, radius - 6).NoFill().Stroke(6, ring));
    face(button);
    return button;
}

void PopIn(ClipDraft& story, const ClipDraft& clip, Point at, int from) {
    story.Put(clip).Span(from).At(at.x, at.y).Scale(0.05).Tween(from + 6).Scale(1.15).Tween(from + 8).Scale(1);
}

}  // namespace art::Pairing
