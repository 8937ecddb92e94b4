#include "platform/desktop/XWindowManager.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <optional>
#include <vector>

#include "platform/desktop/X11Window.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// SDL loads the X library privately; its functions are looked up in the
// copy already loaded, so the program does not link it itself.
struct XCalls {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;

    static const XCalls* Get() {
        static const XCalls calls = [] {
            XCalls found;
            if (void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD)) {
                found.internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(x11, "XInternAtom"));
                found.getWindowProperty =
                    reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(x11, "XGetWindowProperty"));
                found.free = reinterpret_cast<decltype(&XFree)>(dlsym(x11, "XFree"));
            }
            return found;
        }();
        return calls.internAtom && calls.getWindowProperty && calls.free ? &calls : nullptr;
    }
};

// The 32-bit items of a property of the root window of the given type (or of
// any type), none when it is not set.
std::vector<unsigned long> RootProperty(const XCalls& x, Display* display, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (x.getWindowProperty(display, DefaultRootWindow(display), property, 0, 4096, False, type, &actualType,
                            &format, &count, &after, &data) == Success &&
        data && (type == AnyPropertyType || actualType == type) && format == 32) {
        // 32-bit items come as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) x.free(data);
    return items;
}
#endif

}  // namespace

bool XWindowManager::HandlesFullScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<X11Window> onX = X11WindowOf(window);
    if (!onX) return true;
    const XCalls* x = XCalls::Get();
    if (!x) return true;  // cannot tell: SDL's way, with its wait
    Display* display = onX->display;
    // Atoms that were never made cannot have been set by a window manager.
    const Atom check = x->internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = x->internAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = x->internAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullScreen == None) return false;
    if (RootProperty(*x, display, check, AnyPropertyType).empty()) return false;
    for (unsigned long atom : RootProperty(*x, display, supported, XA_ATOM))
        if (atom == fullScreen) return true;
    return false;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
