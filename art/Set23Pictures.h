// Pictures that the last two lessons (content sets 23 and 24) share: the
// rainbow and its bands, link cards with a point on the side their line
// leaves by, number pieces and number boxes, and rows of things to count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/ContentArt.h"

namespace art::LastLessons {

// The seven colours of a rainbow, from the outer band in.
extern const std::vector<std::uint32_t> rainbow;

std::string Name(const char* prefix, int i);

// One band of a rainbow as a fillable region: the upper half of a ring
// between radius - thickness and radius, its base centre at (0, 0).
Drawing Band(double radius, double thickness);
// A small rainbow, seven bands, its base centre at (0, 0), `radius` wide.
ClipDraft& RainbowPicture(MovieDraft& movie, double radius);

// Which side of a link card its point sits on.
enum class Side { Left, Right, None };
// A link card: a paper card with its face and a red point on the side its
// line leaves by. A card that is not judged gets a null hint and carries none.
Placed LinkCard(ContentScreen& screen, const std::string& name, const std::string& symbolId, double width,
                double height, Side side, const ContentScreen::Face& face, platform::Point at, nlohmann::json hint,
                std::uint32_t card = Colours::paper);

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
