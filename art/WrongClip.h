// The "not quite" clip (class "wrong"): a wondering little cloud that shakes
// its head and fades away. The shell's class stops it at its last frame (82)
// and removes it, so a movie places it as a direct child of its root clip.
// The feedback movies that place it are shorter than that, so everything
// it shows is over by `shownFrames`; the frames after are empty.
#pragma once

#include "art/MovieDraft.h"

namespace art {

class WrongClip {
public:
    static constexpr int frames = 82;
    static constexpr int shownFrames = 64;
    // The symbol, added to the movie on first use; its registration point is its centre.
    static ClipDraft& Symbol(MovieDraft& movie);
};

}  // namespace art
