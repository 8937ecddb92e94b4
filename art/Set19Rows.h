// Parts that lessons 19 and 20 share: the counting boxes that ask for so
// many pieces, and five mirror pairs of link cards in two rows (btn i
// above, its partner btn 9 - i below).
#pragma once

#include <functional>
#include <string>

#include "art/ContentArt.h"

namespace art::Rows1920 {

// A box that wants `count` pieces showing `match`: a mat with a tag of the
// numeral and as many dots; Hint::Area(match) with its count.
Placed CountBox(ContentScreen& screen, const std::string& name, int count, const std::string& match, double width,
                double height, std::uint32_t hue, platform::Point at);


// Five link pairs: the upper row shows `upper(i)` for btn i, the lower row
// `lower(i)` for btn 9 - i, standing at column places[i]. Both ends of a
// pair match by counts[i].
struct MirrorRows {
    int counts[5];
    int places[5];
    std::function<ClipDraft&(MovieDraft& movie, int count)> upper, lower;
};
void PlaceMirrorRows(ContentScreen& screen, const MirrorRows& rows);

}  // namespace art::Rows1920
