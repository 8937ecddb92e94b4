#include "platform/desktop/XConnectionWatch.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/Debug.h"
#include "platform/desktop/X11Window.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace platform {
namespace {

std::atomic<bool> lost{false};
bool watching = false;
std::mutex whyMutex;
std::string lostWhy;

#if defined(SDL_VIDEO_DRIVER_X11)
// SDL loads the X library privately; its functions are looked up in the
// copy already loaded, so the program does not link it itself.
using SetErrorHandlerFn = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandlerFn = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandlerFn = void (*)(Display*, XIOErrorExitHandler, void*);

XErrorHandler previousErrorHandler = nullptr;
Window watchedWindow = 0;
Display* watchedDisplay = nullptr;
std::function<void()> lastWords;

// Errors about the watched window (destroyed by another client) end the
// program in order; every other error goes to the handler that was there.
int OnXError(Display* display, XErrorEvent* error) {
    if (error && error->resourceid == watchedWindow &&
        (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        XConnectionWatch::NoteLost("the window was destroyed from outside");
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// The window's own connection: returning lets the X library mark the
// display dead instead of exiting (every later request on it does
// nothing), and the loop ends at its next turn.
// Once the window is being closed there is no next turn: the X library
// would wait for its answer on the dead display for ever, so the program
// ends there, as the close it was doing would end it.
std::atomic<bool> closingWindow{false};

void OnXConnectionLost(Display*, void*) {
    XConnectionWatch::NoteLost("the X connection was lost");
    if (!closingWindow.load()) return;
    Debug("window: the X connection was lost while the window closed; the program ends");
    std::fflush(nullptr);
    std::_Exit(0);
}

// Runs first for every connection. SDL keeps a second connection of its own,
// whose loss cannot be survived (its exit handler is the X library's): the
// program then stops its sounds and ends with exit 0 at once.
int OnXIOError(Display* display) {
    if (display == watchedDisplay) return 0;  // the exit handler above follows
    XConnectionWatch::NoteLost("the X connection was lost");
    Debug("window: the X connection was lost; the program ends");
    if (lastWords) lastWords();
    std::fflush(nullptr);
    std::_Exit(0);
}
#endif

}  // namespace

bool XConnectionWatch::Watch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<X11Window> onX = X11WindowOf(window);
    if (!onX) return false;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) {
        Debug("window: the X library is not reachable; a lost X connection ends the program with exit 1");
        return false;
    }
    auto setErrorHandler = reinterpret_cast<SetErrorHandlerFn>(dlsym(x11, "XSetErrorHandler"));
    auto setIOErrorExitHandler = reinterpret_cast<SetIOErrorExitHandlerFn>(dlsym(x11, "XSetIOErrorExitHandler"));
    auto setIOErrorHandler = reinterpret_cast<SetIOErrorHandlerFn>(dlsym(x11, "XSetIOErrorHandler"));
    watchedWindow = onX->window;
    watchedDisplay = onX->display;
    if (setIOErrorHandler) setIOErrorHandler(OnXIOError);
    if (setErrorHandler) {
        XErrorHandler previous = setErrorHandler(OnXError);
        if (previous != OnXError) previousErrorHandler = previous;
    }
    if (setIOErrorExitHandler) {
        setIOErrorExitHandler(onX->display, OnXConnectionLost, nullptr);
    } else {
        Debug("window: this X library cannot survive a lost connection; losing it ends the program with exit 1");
    }
    // The handle stays open: the handlers live as long as the X library.
    watching = setErrorHandler && setIOErrorExitHandler;
    return watching;
#else
    (void)window;
    return false;
#endif
}

void XConnectionWatch::SetLastWords(std::function<void()> beforeExit) {
#if defined(SDL_VIDEO_DRIVER_X11)
    lastWords = std::move(beforeExit);
#else
    (void)beforeExit;
#endif
}

bool XConnectionWatch::Watching() { return watching; }

bool XConnectionWatch::Lost() { return lost.load(); }

void XConnectionWatch::NoteClosing(bool closing) {
#if defined(SDL_VIDEO_DRIVER_X11)
    closingWindow.store(closing);
#else
    (void)closing;
#endif
}

bool XConnectionWatch::ProbeClosed() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!watching || !watchedDisplay) return false;
    const int fd = ConnectionNumber(watchedDisplay);
    pollfd socket{fd, POLLIN, 0};
    if (poll(&socket, 1, 0) <= 0) return false;
    char byte;
    const bool hungUp = (socket.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    if (!hungUp && recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0) return false;
    NoteLost("the X server closed the connection");
    return true;
#else
    return false;
#endif
}

std::string XConnectionWatch::Why() {
    std::lock_guard lock(whyMutex);
    return lostWhy;
}

void XConnectionWatch::NoteLost(const std::string& why) {
    {
        std::lock_guard lock(whyMutex);
        if (lost.load()) return;
        lostWhy = why;
    }
    lost = true;
}

void XConnectionWatch::Reset() {
    std::lock_guard lock(whyMutex);
    lost = false;
    lostWhy.clear();
}

}  // namespace platform
