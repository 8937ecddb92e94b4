// Parts that content sets 21 and 22 share: round picture buttons for the
// scenes and explorations, and a short "pop in" for the pictures of a story.
#pragma once

#include <string>

#include "art/ContentArt.h"

namespace art::Pairing {

// A round button (one stopped frame) showing the face, `radius` big, in a
// light hue with a ring of `ring` that ties it to what it plays.
ClipDraft& PictureButton(MovieDraft& movie, const std::string& id, double radius, std::uint32_t hue,
                         std::uint32_t ring, const ContentScreen::Face& face);

// Places `clip` on `story` so that it grows from nothing between frames
// `from` and `from + 8` and then stays, at `at`.
void PopIn(ClipDraft& story, const ClipDraft& clip, platform::Point at, int from);

}  // namespace art::Pairing
