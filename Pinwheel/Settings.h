// The few choices about how the course behaves that are not the screens'
// own: whether the screens narrate their help unasked, how long taps are
// ignored after a new screen appears, and whether the choice among the
// cheer and fail movies repeats from run to run. One value for the whole
// run; the program fills it from its command line (a settings file may
// later).
#pragma once

#include <cstdint>
#include <optional>

namespace Pinwheel {

struct Settings {
    // Guided narration: every activity screen plays its intro right after
    // its title sound (at once when it starts silent). Off by default.
    bool guided = false;
    // For how long after a screen or a menu appears pointer presses are
    // dropped, in milliseconds, so that a double tap does what its first tap
    // did and no more; 0 keeps every press.
    double tapGuardMs = 0;
    // The length the program uses: a child's second tap of a double tap.
    static constexpr double childTapGuardMs = 300;
    // The seed of the choice among the cheer and fail movies. None (the
    // program's default) seeds it from the system's random source; a fixed
    // seed makes every run with the same input choose the same movies.
    // Read when the shared Common is made; Common::SeedFeedback changes it
    // later.
    std::optional<std::uint32_t> feedbackSeed;

    static Settings& Current();
};

}  // namespace Pinwheel
