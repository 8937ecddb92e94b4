// The main movie: the volume index with twelve lesson cards per page, the
// titles of both pages in mcMenu (frame 3: lessons 1-12, frame 33: 13-24),
// the page buttons, the exit button, the lesson container, the logo and the
// intro panel that greets the child.
#pragma once

#include "art/AssetOutput.h"

namespace art {

class IndexMovie {
public:
    static void Make(AssetOutput& out);
    static MovieDraft Draft();

    // Where the card of lesson button i (0..11) sits: its centre.
    static platform::Point CardCentre(int i);
    static constexpr double cardWidth = 272, cardHeight = 150;
    static constexpr int firstPageFrame = 3, secondPageFrame = 33;
};

}  // namespace art
