// Parts that content sets 21 and 22 share: link cards with their point on
// the side a line leaves by, round picture buttons for the scenes and
// explorations, and a short "pop in" for the pictures of a story.
#pragma once

#include <string>

#include "art/ContentArt.h"

namespace art::Pairing {

std::string Name(const char* prefix, int i);

// The side of a link card that its point sits on.
enum class Side { Left, Right, Top, Bottom, None };

// A paper card of `size` with its face and a red point on `side`, so that it
// reads "a line goes from here". A null hint leaves the card unjudged.
Placed LinkCard(ContentScreen& screen, const std::string& name, const std::string& symbolId, double size, Side side,
                const ContentScreen::Face& face, platform::Point at, nlohmann::json hint,
                std::uint32_t card = Colours::paper);
// A link card showing one thing in one colour; its hint matches `match`.
Placed ThingLinkCard(ContentScreen& screen, const std::string& name, Thing thing, std::uint32_t colour, double size,
                     Side side, platform::Point at, nlohmann::json hint);

// A round button (one stopped frame) showing the face, `radius` big, in a
// light hue with a ring of `ring` that ties it to what it plays.
ClipDraft& PictureButton(MovieDraft& movie, const std::string& id, double radius, std::uint32_t hue,
                         std::uint32_t ring, const ContentScreen::Face& face);

// Places `clip` on `story` so that it grows from nothing between frames
// `from` and `from + 8` and then stays, at `at`.
void PopIn(ClipDraft& story, const ClipDraft& clip, platform::Point at, int from);

}  // namespace art::Pairing
