// The X display and window that an SDL window is shown in, for the parts
// of the desktop that talk to the X server themselves.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
struct X11Window {
    Display* display;
    Window window;
};

// None when the window is not on X (or is no window).
inline std::optional<X11Window> X11WindowOf(SDL_Window* window) {
    if (!window) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}
#endif

}  // namespace platform
