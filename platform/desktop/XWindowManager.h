// What the X window manager, if any, will do for the window. Asking SDL for
// full screen sends the window manager a request and then waits up to a
// tenth of a second for the window to change; with no window manager that
// understands the request (a bare X session, a kiosk, Xvfb) nothing ever
// changes and the wait is spent in full at every switch, the first one
// included, before the first picture. DesktopWindow then moves the window
// over the screen itself, which is all full screen means there.
#pragma once

#include <SDL.h>

namespace platform {

class XWindowManager {
public:
    // Whether a running window manager says it handles full-screen windows
    // (the root window names one that supports _NET_WM_STATE_FULLSCREEN).
    // True off X, where SDL's own full screen is the only way.
    static bool HandlesFullScreen(SDL_Window* window);
};

}  // namespace platform
