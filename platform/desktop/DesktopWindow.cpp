#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Debug.h"
#include "platform/DrawingCache.h"
#include "platform/Stage.h"
#include "platform/desktop/XConnectionWatch.h"
#include "platform/desktop/XWindowManager.h"

namespace platform {
namespace {
// After a stall (a slow load, a suspended machine) the missed ticks are
// dropped instead of replayed in a burst; a short delay is caught up.
constexpr double kMostLagMs = 250;
constexpr int kMostTicksAtOnce = 6;
constexpr int kLongestRestMs = 30000;
}  // namespace

DesktopWindow::DesktopWindow(Stage& stage) : stage(stage), pointer(stage) {}

DesktopWindow::~DesktopWindow() {
    stage.SetFullScreenHandler(nullptr);
    XConnectionWatch::SetLastWords(nullptr);
    // The renderer goes before its window, and both before SDL's video ends.
    XConnectionWatch::NoteClosing(true);
    presenter.Close();
    window.reset();
    XConnectionWatch::NoteClosing(false);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::Open(const std::string& title, std::string* error) {
    // Touches are read as touches; SDL's made-up mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Clicking outside a full-screen window must not hide the course.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The picture is made by cairo on the CPU and changes only where the
    // stage changed, so presenting it needs no 3D driver: cairo draws into
    // the window's own surface, which costs about 90 MB less resident memory
    // than a GL context (measured under Xvfb with Mesa). When that surface
    // does not fit cairo, SDL's software renderer shows the picture. The
    // environment variables SDL_FRAMEBUFFER_ACCELERATION (for the window's
    // surface) and SDL_RENDER_DRIVER (for the renderer) override.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    videoStarted = true;

    // The stage's shape, as large as the stage or 90% of the usable screen.
    int w = static_cast<int>(stage.Width()), h = static_cast<int>(stage.Height());
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double scale = std::min({1.0, 0.9 * usable.w / stage.Width(), 0.9 * usable.h / stage.Height()});
        w = std::max(1, static_cast<int>(stage.Width() * scale));
        h = std::max(1, static_cast<int>(stage.Height() * scale));
    }
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        if (error) *error = std::string("the window does not open: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    XConnectionWatch::Reset();
    XConnectionWatch::Watch(window.get());
    XConnectionWatch::SetLastWords([stageRef = &stage] { stageRef->GetAudio().StopAll(); });
    if (!presenter.Open(window.get(), error)) return false;
    stage.SetFullScreenHandler([this](bool on) {
        if (!keepWindowed) SetFullScreen(on);
    });
    if (stage.FullScreenRequested() && !keepWindowed) SetFullScreen(true);
    return true;
}

// Full screen is asked of the window manager. Without one (a bare X
// session, a kiosk) nothing grants it, yet SDL takes the window for
// screen-sized; so the window is also moved over the whole screen by hand,
// and its windowed place is put back on leaving. When no window manager
// handles full screen at all, moving it by hand is the whole of it.
void DesktopWindow::SetFullScreen(bool on) {
    if (!window || on == IsFullScreen()) return;
    SDL_Window* w = window.get();
    if (on) {
        SDL_GetWindowPosition(w, &windowedPlace.x, &windowedPlace.y);
        SDL_GetWindowSize(w, &windowedPlace.w, &windowedPlace.h);
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &screen) == 0) {
            SDL_SetWindowPosition(w, screen.x, screen.y);
            SDL_SetWindowSize(w, screen.w, screen.h);
        }
    }
    if (on ? !XWindowManager::HandlesFullScreen(w) : fullScreenByHand) {
        // Nobody would act on SDL's request (and SDL would wait for an
        // answer): covering the screen is all that full screen is here.
        fullScreenByHand = on;
    } else if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug(std::string("window: cannot ") + (on ? "enter" : "leave") + " full screen: " + SDL_GetError());
        return;
    }
    if (!on && windowedPlace.w > 0) {
        SDL_SetWindowSize(w, windowedPlace.w, windowedPlace.h);
        SDL_SetWindowPosition(w, windowedPlace.x, windowedPlace.y);
    }
    // SDL takes in the new geometry as its events come in, giving up the
    // window's surface; taking them in now lets the next picture go on the
    // surface that stays. The window may have a new surface now; the size
    // events that follow are handled the same way.
    SDL_PumpEvents();
    presenter.Resized();
}

bool DesktopWindow::IsFullScreen() const {
    return window && (fullScreenByHand || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

WindowGeometry DesktopWindow::Geometry() const {
    WindowGeometry g;
    if (window) SDL_GetWindowSize(window.get(), &g.windowWidth, &g.windowHeight);
    g.pixelWidth = presenter.Width();
    g.pixelHeight = presenter.Height();
    return g;
}

double DesktopWindow::RealNow() const {
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    return static_cast<double>(counter - clockStart) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopWindow::Run() {
    // Input, the next timer and the sound's own wishes all wake the loop, so
    // at rest it need not wake on its own more than now and then.
    while (Step(kLongestRestMs)) {
    }
    // However the loop ended (exit request, close, a lost window), nothing
    // goes on sounding while the program winds down.
    stage.GetAudio().StopAll();
    if (XConnectionWatch::Watching() && (XConnectionWatch::Lost() || XConnectionWatch::ProbeClosed()))
        EndWithoutTheLostConnection();
}

// SDL cannot close a window on a dead X connection: hiding it waits for an
// answer from the server for ever. The loop has ended as for a close and the
// sounds are stopped; the process ends here, as a close ends it, with 0.
void DesktopWindow::EndWithoutTheLostConnection() {
    Debug("window: the X connection is gone, so the window cannot be closed; the program ends now");
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

// For measuring start-up from outside (bench/window-cpu.sh): with
// PINWHEEL_REPORT_START set, the moment the first picture reached the window,
// on the wall clock, so a script can subtract the moment it started us.
void DesktopWindow::ReportFirstPicture() const {
    if (!std::getenv("PINWHEEL_REPORT_START")) return;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    Debug("window: first picture at " +
          std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count()) +
          " us since the epoch");
}

void DesktopWindow::SetLetterboxColour(std::uint32_t rgb) { presenter.SetLetterboxColour(rgb); }

void DesktopWindow::SetLetterboxFollowsPage(bool on) { presenter.SetLetterboxFollowsPage(on); }

bool DesktopWindow::Step(int maxWaitMs) {
    if (XConnectionWatch::Lost() && !closed) {
        Debug("window: " + XConnectionWatch::Why() + "; the program ends");
        closed = true;
    }
    if (!window || closed || stage.ExitRequested()) return false;
    if (!clockStarted) {
        clockStarted = true;
        clockStart = SDL_GetPerformanceCounter();
        nextTickDue = stage.FrameInterval();
        presenter.Present(stage);  // the first picture, before the first tick
        ReportFirstPicture();
    }
    // The stage is asked once a turn: whether frames run decides both rest
    // and how the loop waits.
    const bool framesRun = stage.NeedsFrames();
    const bool resting = !holdingMove && !stage.NeedsRedraw() && !framesRun;
    if (resting) {
        SettleAtRest();
    } else {
        settled = false;
    }
    SDL_Event event;
    const int waitMs = static_cast<int>(std::ceil(WaitMs(maxWaitMs, resting)));
    bool inputCame = false;
    if (framesRun) {
        // While frames run, input waits for the next tick: a drag's pointer
        // would otherwise wake the loop some hundred times a second, and its
        // moves reach the stage once a frame anyway. Nothing runs between
        // two ticks, so the stage sees the same events before the same tick.
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
        while (SDL_PollEvent(&event)) {
            Handle(event);
            inputCame = true;
        }
    } else if (SDL_WaitEventTimeout(&event, waitMs)) {
        inputCame = true;
        // Input meets the stage clock where it would be had every tick run.
        PassRestingTicks();
        Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        // At rest nothing waits for a frame: the move goes now, and what it
        // changed (a hover) is shown now.
        if (StageAtRest()) {
            HandHeldMove();
            presenter.Present(stage);
        }
    }
    // Only the stage's own code changes whether it needs frames, and none ran
    // since the turn asked: a turn that began with frames running and took
    // no input has no resting ticks to pass. Asking again would walk the
    // whole tree a second time every frame.
    if (!framesRun || inputCame) PassRestingTicks();
    RunDueTicks();
    return !(closed || stage.ExitRequested() || XConnectionWatch::Lost());
}

// At rest the next tick would find nothing to do: no frames are needed and
// no change waits to be shown; nor, for Resting, a pointer move its frame.
bool DesktopWindow::StageAtRest() { return !stage.NeedsRedraw() && !stage.NeedsFrames(); }

bool DesktopWindow::Resting() { return !holdingMove && StageAtRest(); }

// Coming to rest is the moment to give back what only busy moments need:
// free heap pages (a load or a screen change leaves many) and, once nothing
// has played for a while, the audio device and its thread.
void DesktopWindow::SettleAtRest() {
    const bool waitedForAudio = audioRestDue.has_value();
    audioRestDue = stage.GetAudio().Rest();
    if (settled && !(waitedForAudio && !audioRestDue)) return;
    settled = true;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    ReportRest();
}

// For measuring memory from outside (bench/window-cpu.sh): with
// PINWHEEL_REPORT_START set, what the heap and the kept pictures hold each
// time the program comes to rest.
void DesktopWindow::ReportRest() const {
    if (!std::getenv("PINWHEEL_REPORT_START")) return;
    auto mb = [](double bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f MB", bytes / (1 << 20));
        return std::string(text);
    };
    std::string line = "window: at rest, pictures kept " + mb(static_cast<double>(DrawingCache::Shared().Bytes()));
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    line += ", heap in use " + mb(static_cast<double>(heap.uordblks + heap.hblkhd));
#endif
    Debug(line);
}

double DesktopWindow::WaitMs(int maxWaitMs, bool resting) {
    double most = std::max(0, maxWaitMs);
    double until = nextTickDue;
    if (resting) {
        if (audioRestDue) most = std::min(most, static_cast<double>(*audioRestDue));
        const std::optional<double> timerDue = stage.NextTimerDue();
        if (!timerDue) return most;
        // The timer runs at the first tick at or after it is due.
        const double interval = stage.FrameInterval();
        const double ticksAhead = std::max(0.0, std::ceil((*timerDue - stage.NextTickTime()) / interval - 1e-9));
        until += ticksAhead * interval;
    }
    return std::clamp(until - RealNow(), 0.0, most);
}

// Ticks that fell due while resting are passed, not run; the one at which
// a timer is due, and the ticks after anything woke up, run as usual.
void DesktopWindow::PassRestingTicks() {
    const double now = RealNow();
    if (now < nextTickDue || !Resting()) return;
    const double interval = stage.FrameInterval();
    const double dueTicks = std::floor((now - nextTickDue) / interval) + 1;
    const long passed = stage.SkipRestingTicks(stage.NextTickTime() + (dueTicks - 1) * interval);
    ticksRested += passed;
    nextTickDue += static_cast<double>(passed) * interval;
}

bool DesktopWindow::RunDueTicks() {
    const double now = RealNow();
    if (now < nextTickDue) return false;
    HandHeldMove();
    if (now - nextTickDue > kMostLagMs) nextTickDue = now;
    for (int i = 0; i < kMostTicksAtOnce && now >= nextTickDue; ++i) {
        // The interval is read each time: the main movie sets the rate once loaded.
        const double interval = stage.FrameInterval();
        stage.Advance(interval);
        ++ticksRun;
        nextTickDue += interval;
        if (stage.ExitRequested()) return true;
    }
    if (now >= nextTickDue) nextTickDue = now + stage.FrameInterval();
    presenter.Present(stage);
    return true;
}

// Pointer moves that arrive between two frames reach the stage once, at the
// position of the last: a drag then moves its piece and repaints once per
// frame however fast the mouse reports. Any other event hands over the
// waiting move first, so the order of press, move and release is kept.
void DesktopWindow::HandleOrHoldMove(const SDL_Event& event) {
    if (holdingMove && heldMove.type != event.type) HandHeldMove();
    heldMove = event;
    holdingMove = true;
}

void DesktopWindow::HandHeldMove() {
    if (!holdingMove) return;
    holdingMove = false;
    ++movesHandled;
    pointer.Handle(heldMove, Geometry());
}

void DesktopWindow::Handle(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION) {
        HandleOrHoldMove(event);
        return;
    }
    HandHeldMove();
    if (pointer.Handle(event, Geometry())) return;
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            presenter.Resized();
            presenter.Present(stage);
            break;
        default:
            break;
    }
}

void DesktopWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            presenter.Resized();
            presenter.Present(stage);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            presenter.PresentAgain();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            stage.PointerOut();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed = true;
            break;
        default:
            break;
    }
}

void DesktopWindow::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat || kiosk) return;
    if (event.keysym.sym == SDLK_F11) SetFullScreen(!IsFullScreen());
    if (event.keysym.sym == SDLK_ESCAPE && IsFullScreen()) SetFullScreen(false);
}

}  // namespace platform
