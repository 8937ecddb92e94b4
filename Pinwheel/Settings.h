// The few choices about how the course behaves that are not the screens'
// own: whether the screens narrate their help unasked, and how long taps
// are ignored after a new screen appears. One value for the whole run; the
// program fills it from its command line (a settings file may later).
#pragma once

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

    static Settings& Current();
};

}  // namespace Pinwheel
