// Pictures that the last two lessons (content sets 23 and 24) share: the
// rainbow and its bands, and rows of things to count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/ContentArt.h"

namespace art::LastLessons {

// The seven colours of a rainbow, from the outer band in.
extern const std::vector<std::uint32_t> rainbow;

// One band of a rainbow as a fillable region: the upper half of a ring
// between radius - thickness and radius, its base centre at (0, 0).
Drawing Band(double radius, double thickness);
// A small rainbow, seven bands, its base centre at (0, 0), `radius` wide.
ClipDraft& RainbowPicture(MovieDraft& movie, double radius);

// `count` things in a row (two rows beyond five), each `size` big, around (cx, cy).
void Row(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size);

// Groups of things to count, each on a paper card with its number box
// below; number pieces in a row under them. counts[i] is what area i wants,
// numbers[i] what btn i shows, row the order of the pieces from the left.
void CountAndNumber(ContentScreen& screen, const std::vector<Thing>& things, const std::vector<int>& counts,
                    const std::vector<int>& numbers, const std::vector<int>& row);

// Bear with a speech bubble: tapping him tells the story.
Placed StoryBear(ContentScreen& screen, platform::Point at, double size = 190);

// A round button of the exploration screens with a face of its own.
Placed RoundButton(ContentScreen& screen, const std::string& name, const std::string& symbolId, std::uint32_t hue,
                   const ContentScreen::Face& face, platform::Point at);

}  // namespace art::LastLessons
