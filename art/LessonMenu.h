// The lesson menu movie of each lesson (caidan): the lesson's title banner,
// four big entry pictures (story, explore, games, the little one's game),
// the back and goals buttons, and the container whose full-stage backdrop
// and host clip cover the menu while an activity runs. Also the menu's two
// narrations: the welcome and the goals.
#pragma once

#include "art/AssetOutput.h"
#include "platform/Geometry.h"

namespace art {

class LessonMenu {
public:
    // All 24 menus and their sounds.
    static void Make(AssetOutput& out);
    static MovieDraft Draft(int lesson);
    static platform::Point EntryCentre(int i);  // a1..a4 as i = 0..3
    // The back button sits in the bottom left corner, away from the place
    // of an activity's Return (top left), which a double tap would reach.
    static constexpr platform::Point backPlace{64, 656};
};

}  // namespace art
