// Watches the window's X connection. The X library's own answer to a lost
// connection, or to a request on a window that another client destroyed, is
// to end the process with exit 1 in the middle of a frame. Here either one
// only raises a flag that DesktopWindow reads at its next turn, so the
// program ends the way a close request ends it: sounds stopped, exit 0.
// SDL's second connection to the same server cannot be kept from exiting;
// its loss stops the sounds and ends the program with exit 0 at once.
// Only under SDL's X11 video driver; elsewhere nothing is watched.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace platform {

class XConnectionWatch {
public:
    // Installs the handlers for the window's display; false when the window
    // is not on X or the X library's handlers cannot be reached.
    static bool Watch(SDL_Window* window);
    // Whether a window's connection is being watched.
    static bool Watching();
    // What must happen when a loss cannot be survived and the program ends
    // on the spot (stopping the sounds); empty to forget it.
    static void SetLastWords(std::function<void()> beforeExit);
    // Whether the connection or the watched window was lost, and how.
    static bool Lost();
    // Looks at the watched connection's socket without a request: true (and
    // lost) when the server has closed it. Asked once the loop has ended,
    // since a server that went away after the last turn would leave the
    // window's closing waiting for ever.
    static bool ProbeClosed();
    // While the window closes, a lost connection ends the program at once
    // (with 0, sounds already stopped) instead of leaving the close waiting.
    static void NoteClosing(bool closing);
    static std::string Why();
    // What the handlers call; also how a test stands in for a lost connection.
    static void NoteLost(const std::string& why);
    // Forgets a loss (a new window, a test).
    static void Reset();
};

}  // namespace platform
