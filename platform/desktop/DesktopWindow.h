// The desktop program's window: shows the stage scaled to fit and
// letterboxed, turns mouse and touch input into stage pointer calls, goes full
// screen when the program asks (Stage::RequestFullScreen) and leaves it on F11
// (which toggles) or Escape, and runs the stage's frame ticks at its frame
// rate while anything needs frames (Stage::NeedsFrames). At rest it sleeps in
// SDL_WaitEventTimeout until input arrives or the next timer falls due, and
// passes the ticks in between without running them; it repaints only frames
// in which something changed, and hands the stage at most one pointer move
// per frame, so an idle screen costs nothing and a drag little. At rest it
// also lets the sound close its device once quiet and hands free heap pages
// back to the system.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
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
    // tick is due, or at rest until the tick at which the next timer falls
    // due (never longer than maxWaitMs), handles it, runs the ticks that are
    // due and presents a changed frame. False once the program should end.
    bool Step(int maxWaitMs = 1000);

    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    // Ignores the program's full-screen requests (F11 still works).
    void SetKeepWindowed(bool on) { keepWindowed = on; }
    // While on, Escape and F11 do nothing, so a child cannot leave full
    // screen; closing the window from the desktop still ends the program.
    void SetKiosk(bool on) { kiosk = on; }
    bool IsKiosk() const { return kiosk; }
    // The colour of the bars beside or above and below the stage (0xRRGGBB).
    void SetLetterboxColour(std::uint32_t rgb);
    // While on, the bars take the colour of the page being shown (see
    // Renderer::SetLetterboxFollowsPage).
    void SetLetterboxFollowsPage(bool on);
    WindowGeometry Geometry() const;
    const FramePresenter& Presenter() const { return presenter; }
    SDL_Window* SdlWindow() const { return window.get(); }
    // Frame ticks the stage went through: run, or passed at rest.
    long TicksRun() const { return ticksRun + ticksRested; }
    long TicksRested() const { return ticksRested; }
    // Pointer moves handed to the stage (the others were merged into them).
    long MovesHandled() const { return movesHandled; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void ReportFirstPicture() const;
    void ReportRest() const;
    [[noreturn]] static void EndWithoutTheLostConnection();
    void HandleOrHoldMove(const SDL_Event& event);
    void HandHeldMove();
    bool StageAtRest();
    bool Resting();
    double WaitMs(int maxWaitMs, bool resting);
    void PassRestingTicks();
    void SettleAtRest();
    bool RunDueTicks();
    double RealNow() const;

    Stage& stage;
    bool videoStarted = false;
    SdlWindowOwner window;
    FramePresenter presenter;
    PointerInput pointer;
    bool closed = false;
    bool keepWindowed = false;
    bool kiosk = false;
    bool fullScreenByHand = false;  // covering the screen, with no window manager to ask
    bool holdingMove = false;  // a pointer move waits for the next frame
    SDL_Event heldMove{};
    SDL_Rect windowedPlace{0, 0, 0, 0};  // where the window was before full screen
    bool clockStarted = false;
    std::uint64_t clockStart = 0;
    double nextTickDue = 0;  // on the real clock, ms since clockStart
    long ticksRun = 0;
    long ticksRested = 0;
    long movesHandled = 0;
    bool settled = false;                // what rest can give back went back
    std::optional<int> audioRestDue;     // ms until the sound wants Rest again
};

}  // namespace platform
