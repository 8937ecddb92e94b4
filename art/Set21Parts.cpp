/*
 * Draws round buttons, one symbol per id, and animates clips popping up on a story's timeline.
 */
#include "art/Set21Parts.h"

#include "art/Draw.h"

namespace art::Pairing {

using platform::Point;

ClipDraft& PictureButton(MovieDraft& movie, const std::string& id, double radius, std::uint32_t hue,
                         std::uint32_t ring, const ContentScreen::Face& face) {
    // A known id returns the existing symbol; the other arguments are then ignored.
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& button = movie.Symbol(id);
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, radius, hue);
    button.Draw(Draw::Circle(0, 0, radius - 6).NoFill().Stroke(6, ring));
    face(button);
    return button;
}

void PopIn(ClipDraft& story, const ClipDraft& clip, Point at, int from) {
    // With from = 2, the clip overshoots to 1.15 at frame 8 and settles at 10.
    story.Put(clip).Span(from).At(at.x, at.y).Scale(0.05).Tween(from + 6).Scale(1.15).Tween(from + 8).Scale(1);
}

}  // namespace art::Pairing
