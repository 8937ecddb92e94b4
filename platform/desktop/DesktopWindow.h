// The desktop program's window: shows the stage scaled to fit and
// letterboxed, turns mouse and touch input into stage pointer calls, goes full
// screen when the program asks (Stage::RequestFullScreen) and leaves it on F11
// (which toggles) or Escape, and runs the stage's frame ticks at its frame
// rate. Between ticks it sleeps in SDL_WaitEventTimeout, and it repaints only
// frames in which something changed, so an idle screen costs next to nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/desktop/FramePresenter.h"
#include "platform/desktop/PointerInput.h"
#include "platform/desktop/SdlOwners.h"

namespace platform {

class Stage;

class DesktopWindow {
public:
    explicit DesktopWindow(Stage& stage);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens a window of the stage's shape that fits the screen; false with
    // the reason. From now on the stage's full-screen requests reach it.
    bool Open(const std::string& title, std::string* error);
    // Runs until the stage asks to exit or the window is closed.
    void Run();
    // One turn of the loop: waits for input at most until the next frame
    // tick is due (never longer than maxWaitMs), handles it, runs the ticks
    // that are due and presents a changed frame. False once the program
    // should end.
    bool Step(int maxWaitMs = 1000);

    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    // Ignores the program's full-screen requests (F11 still works).
    void SetKeepWindowed(bool on) { keepWindowed = on; }
    WindowGeometry Geometry() const;
    const FramePresenter& Presenter() const { return presenter; }
    long TicksRun() const { return ticksRun; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void RunDueTicks();
    double RealNow() const;

    Stage& stage;
    bool videoStarted = false;
    SdlWindowOwner window;
    FramePresenter presenter;
    PointerInput pointer;
    bool closed = false;
    bool keepWindowed = false;
    SDL_Rect windowedPlace{0, 0, 0, 0};  // where the window was before full screen
    bool clockStarted = false;
    std::uint64_t clockStart = 0;
    double nextTickDue = 0;  // on the real clock, ms since clockStart
    long ticksRun = 0;
};

}  // namespace platform
