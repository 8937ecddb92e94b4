/*
 * Drives a DesktopWindow on SDL's dummy video driver: the helpers push SDL events, the tests turn
 * the loop by hand with Step, and the checks read what arrived on the Stage or in the window's
 * counters. The fixture opens the window and records presses in stage coordinates. A pushed event
 * has no effect on the stage until the loop takes it from the queue, so checks come after a turn.
 * Several tests measure real time on the steady clock, so their limits leave some slack.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "platform/Audio.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PointerInput.h"
#include "platform/desktop/XConnectionWatch.h"

using namespace platform;

namespace {

// The shape starts at the clip's own origin and the clip carries the position, so moving the clip
// moves the box.
Clip& Box(Clip& parent, const std::string& name, double x, double y, double w, double h) {
    auto clip = Make<Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    auto shape = Make<Shape>();
    shape->BeginFill(0x3366CC);
    shape->DrawRect(0, 0, w, h);
    shape->EndFill();
    clip->AddChild(std::move(shape));
    return parent.Add(std::move(clip));
}

void PushMouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = 0;
    SDL_PushEvent(&event);
}

void PushMouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = 0;
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window, 0 to 1, not pixels: 0.5 is the middle
// whatever the size. The finger id tells the fingers of the one touch device apart.
void PushFinger(Uint32 type, float x, float y, SDL_FingerID finger) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class DesktopWindowTest : public ::testing::Test {
protected:
    // SDL reads this variable when its video subsystem starts, so it has to be set before the
    // first window opens; the 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open("test", &error)) << error;
        presses.clear();
        stage.Root().AddListener(EventType::Press, [this](Event& e) {
            presses.push_back(static_cast<PointerEvent&>(e).StagePoint());
        });
    }
    // Handles what is queued and runs what is due, without waiting long.
    void Pump(int turns = 3) {
        for (int i = 0; i < turns; ++i) window.Step(0);
    }

    Stage stage;
    DesktopWindow window{stage};
    std::vector<Point> presses;
};

}  // namespace

TEST(PointerInput, WindowPointsMapThroughTheLetterboxToTheStage) {
    Stage stage(1280, 720);
    struct Case {
        const char* what;
        WindowGeometry g;
        Point window;
        Point expected;
    };
    // The stage is scaled by the smaller of the two ratios and centred; what is left over becomes
    // bars. For 1600 x 720 the scale is 1 and each bar is (1600 - 1280) / 2 = 160 wide, so window
    // x 80 gives -80: points in a bar are not clamped. In the high density row the point is first
    // doubled to pixels, 480 to 960, then divided by the scale 1.5, giving 640.
    const Case cases[] = {
        {"same size", {1280, 720, 1280, 720}, {640, 360}, {640, 360}},
        {"scaled up", {1920, 1080, 1920, 1080}, {960, 540}, {640, 360}},
        {"bars left and right", {1600, 720, 1600, 720}, {160, 0}, {0, 0}},
        {"bars above and below", {1280, 1000, 1280, 1000}, {1280, 860}, {1280, 720}},
        {"in a bar: outside the stage", {1600, 720, 1600, 720}, {80, 360}, {-80, 360}},
        {"high density: points are half pixels", {960, 540, 1920, 1080}, {480, 270}, {640, 360}},
    };
    for (const Case& c : cases) {
        const Point p = PointerInput::WindowToStage(c.window, c.g, stage);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.what;
    }
    // Touch points are fractions of the window: 0.5 of 1600 is 800, less the bar of 160 is 640.
    const Point touch = PointerInput::TouchToStage({0.5, 0.5}, {1600, 720, 1600, 720}, stage);
    EXPECT_NEAR(touch.x, 640, 1e-9);
    EXPECT_NEAR(touch.y, 360, 1e-9);
}

// Two presses must arrive, one from the mouse and one from finger 7. The right button and finger 8
// must add none, and lifting finger 7 has to leave the pointer up although finger 8 was never
// lifted.
TEST_F(DesktopWindowTest, MouseAndTouchPressTheStageAtStageCoordinates) {
    const WindowGeometry g = window.Geometry();
    ASSERT_GT(g.pixelWidth, 0);
    // The middle of the window is the middle of the stage, whatever its size.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, g.windowWidth / 2, g.windowHeight / 2);
    PushMouseButton(SDL_MOUSEBUTTONUP, g.windowWidth / 2, g.windowHeight / 2);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT);  // not the main button
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f, 7);
    PushFinger(SDL_FINGERDOWN, 0.1f, 0.1f, 8);  // a second finger while the first is down
    PushFinger(SDL_FINGERUP, 0.5f, 0.5f, 7);
    Pump();
    ASSERT_EQ(presses.size(), 2u);
    for (const Point& p : presses) {
        EXPECT_NEAR(p.x, 640, 1.5);
        EXPECT_NEAR(p.y, 360, 1.5);
    }
    EXPECT_FALSE(stage.PointerIsDown());
}

TEST_F(DesktopWindowTest, FullScreenFollowsTheProgramAndF11AndEscapeLeaveIt) {
    stage.RequestFullScreen(true);
    Pump();
    EXPECT_TRUE(window.IsFullScreen());
    PushKey(SDLK_F11);
    Pump();
    EXPECT_FALSE(window.IsFullScreen());
    PushKey(SDLK_F11);
    Pump();
    EXPECT_TRUE(window.IsFullScreen()) << "F11 toggles";
    PushKey(SDLK_ESCAPE);
    Pump();
    EXPECT_FALSE(window.IsFullScreen());
    PushKey(SDLK_ESCAPE);
    Pump();
    EXPECT_FALSE(window.IsFullScreen()) << "Escape only leaves";
}

TEST_F(DesktopWindowTest, OnlyChangedFramesArePresented) {
    Clip& box = Box(stage.Root(), "box", 100, 100, 50, 50);
    // Ticks are due every 1000/24 ms; step until a few have run.
    auto stepTicks = [&](long ticks) {
        // One tick is due about every 41.7 ms, so a wait of up to 50 ms is enough to reach the
        // next. A failed ASSERT leaves this lambda, not the test around it.
        const long until = window.TicksRun() + ticks;
        while (window.TicksRun() < until) ASSERT_TRUE(window.Step(50));
    };
    stepTicks(2);
    const long before = window.Presenter().FramesPresented();
    stepTicks(5);
    EXPECT_EQ(window.Presenter().FramesPresented(), before) << "an idle stage presents nothing";
    box.SetX(300);
    stepTicks(1);
    EXPECT_EQ(window.Presenter().FramesPresented(), before + 1);
}

TEST_F(DesktopWindowTest, TheLoopEndsOnExitRequestOrWindowClose) {
    EXPECT_TRUE(window.Step(0));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event makes this same turn return false. The turn also takes it off the queue, or
    // the second window below would end on its first step.
    EXPECT_FALSE(window.Step(0));

    Stage other;
    DesktopWindow second(other);
    std::string error;
    ASSERT_TRUE(second.Open("second", &error)) << error;
    EXPECT_TRUE(second.Step(0));
    other.RequestExit();
    EXPECT_FALSE(second.Step(0));
}

TEST_F(DesktopWindowTest, AStoppedScreenRestsAndATimerStillFiresOnTime) {
    using Clock = std::chrono::steady_clock;
    Pump();
    ASSERT_TRUE(window.Step(100));  // the first ticks have run: nothing is new
    // TicksRun also counts the ticks passed at rest, so the difference is the number that really
    // ran.
    const long ranBefore = window.TicksRun() - window.TicksRested();
    const auto setAt = Clock::now();
    double firedAfterMs = -1;
    stage.SetTimeout(300, [&] {
        firedAfterMs = std::chrono::duration<double, std::milli>(Clock::now() - setAt).count();
    });
    int steps = 0;
    while (firedAfterMs < 0 && Clock::now() - setAt < std::chrono::seconds(3)) {
        ASSERT_TRUE(window.Step(1000));
        ++steps;
    }
    ASSERT_GE(firedAfterMs, 0) << "the timer never fired";
    // The stage clock may run up to one frame behind the real one.
    EXPECT_GE(firedAfterMs, 300 - stage.FrameInterval());
    // With 24 frames a second this limit is 300 + 125 + 100 = 525 ms; the lower one above is about
    // 258 ms.
    EXPECT_LT(firedAfterMs, 300 + 3 * stage.FrameInterval() + 100) << "the timer fired late";
    // The loop slept until the timer's tick instead of waking for each frame.
    EXPECT_LE(steps, 4);
    EXPECT_LE(window.TicksRun() - window.TicksRested() - ranBefore, 2) << "ticks ran at rest";
    EXPECT_GT(window.TicksRested(), 0);
}

// The sound's backend is asked at rest when it wants to let go of its
// device; the window wakes when it asked for, and not again after.
TEST_F(DesktopWindowTest, AtRestTheSoundIsAskedToSettleAndWokenWhenItAsks) {
    using Clock = std::chrono::steady_clock;
    // Wants to be asked again until 200 ms after it was first asked.
    struct SettlingAudio : RecordingAudio {
        int asked = 0;
        Clock::time_point settlesAt;
        std::optional<Clock::time_point> settled;
        std::optional<int> Rest() override {
            // The first call starts the 200 ms. The result is how many milliseconds from now to
            // ask again, or nullopt once there is nothing left to wait for.
            if (asked++ == 0) settlesAt = Clock::now() + std::chrono::milliseconds(200);
            // The cast drops the fraction: with 0.6 ms left this is 0, which counts as settled.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(settlesAt - Clock::now()).count();
            if (left > 0) return static_cast<int>(left);
            if (!settled) settled = Clock::now();
            return std::nullopt;
        }
    };
    auto owned = std::make_unique<SettlingAudio>();
    SettlingAudio& audio = *owned;
    stage.SetAudioBackend(std::move(owned));
    // The first ticks run; then the stage rests and the sound is asked.
    for (int i = 0; i < 10 && audio.asked == 0; ++i) ASSERT_TRUE(window.Step(20));
    ASSERT_GE(audio.asked, 1);
    const auto start = Clock::now();
    while (!audio.settled && Clock::now() - start < std::chrono::seconds(3)) ASSERT_TRUE(window.Step(1000));
    ASSERT_TRUE(audio.settled);
    EXPECT_LT(*audio.settled - audio.settlesAt, std::chrono::milliseconds(100)) << "the window slept past the time asked for";
    EXPECT_LE(audio.asked, 5) << "the window woke again and again";
    const int asked = audio.asked;
    ASSERT_TRUE(window.Step(50));
    // Once Rest has returned nullopt, a turn asks one time and is not woken early to ask again.
    EXPECT_EQ(audio.asked, asked + 1);
}

TEST_F(DesktopWindowTest, PointerMovesBetweenTwoFramesReachTheStageOnceInOrder) {
    std::vector<Point> moves;
    stage.Root().AddListener(EventType::Move, [&](Event& e) {
        moves.push_back(static_cast<PointerEvent&>(e).StagePoint());
    });
    // A listener of the frame tick keeps frames running, as a drawing pen does.
    stage.Root().AddListener(EventType::FrameTick, [](Event&) {});
    const WindowGeometry g = window.Geometry();
    // Scales by width alone, which holds as long as the window has no bars at the sides; the cast
    // to int drops fractions, hence the tolerance of 2 in the checks.
    auto toWindow = [&](double stageX) { return static_cast<int>(stageX * g.windowWidth / stage.Width()); };
    const int y = g.windowHeight / 2;
    for (int x = 100; x <= 500; x += 100) PushMouseMove(toWindow(x), y);
    const long ticks = window.TicksRun();
    while (window.TicksRun() == ticks) ASSERT_TRUE(window.Step(100));
    ASSERT_EQ(moves.size(), 1u) << "five moves before one frame arrive as one";
    EXPECT_NEAR(moves[0].x, 500, 2) << "at the last position";

    // A press between moves hands over the move before it first.
    moves.clear();
    presses.clear();
    PushMouseMove(toWindow(600), y);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, toWindow(700), y);
    PushMouseMove(toWindow(800), y);
    PushMouseButton(SDL_MOUSEBUTTONUP, toWindow(800), y);
    Pump();
    // In order they are 600, 700 and 800. The release is at 800 too, where the pointer already is,
    // so it adds no move of its own.
    ASSERT_EQ(moves.size(), 3u) << "the move, the press's own move, the move before the release";
    EXPECT_NEAR(moves[0].x, 600, 2);
    EXPECT_NEAR(moves[2].x, 800, 2);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NEAR(presses[0].x, 700, 2);
}

TEST_F(DesktopWindowTest, AKioskIgnoresEscapeAndF11ButStillClosesFromTheDesktop) {
    stage.RequestFullScreen(true);
    window.SetKiosk(true);
    Pump();
    ASSERT_TRUE(window.IsFullScreen());
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_F11}) {
        PushKey(key);
        Pump();
        EXPECT_TRUE(window.IsFullScreen()) << SDL_GetKeyName(key) << " left full screen in a kiosk";
    }
    window.SetKiosk(false);
    PushKey(SDLK_ESCAPE);
    Pump();
    EXPECT_FALSE(window.IsFullScreen()) << "Escape works again once the kiosk is off";

    // Full screen was left just above, so the close is checked with the kiosk on and full screen
    // off.
    window.SetKiosk(true);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(SDL_GetMouseFocus());
    SDL_PushEvent(&close);
    EXPECT_FALSE(window.Step(0)) << "the desktop's close still ends the program";
}

TEST_F(DesktopWindowTest, ALostWindowEndsTheLoopLikeACloseWithSoundsStopped) {
    auto recording = std::make_unique<RecordingAudio>();
    recording->SetRequireFiles(false);
    stage.SetAudioBackend(std::move(recording));
    auto sound = stage.GetAudio().Play("narration.mp3");
    ASSERT_TRUE(sound->IsPlaying());
    Pump();
    // What the X error handlers note when the connection or the window goes.
    XConnectionWatch::NoteLost("the X connection was lost");
    window.Run();  // returns instead of running on
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(stage.GetAudio().PlayingCount(), 0);
    // The note is kept outside the window, through static calls, so it would reach later tests in
    // this process if it stayed. The checks above are EXPECT, which carry on after a failure and
    // still get here.
    XConnectionWatch::Reset();
}

// While frames run every due tick runs, whether input came or not; a turn
// whose input brought the stage to rest passes the tick that fell due
// instead of running it, as a resting turn does.
TEST_F(DesktopWindowTest, RunningFramesRunEveryTickUntilInputBringsRest) {
    const ListenerId pen = stage.Root().AddListener(EventType::FrameTick, [](Event&) {});
    // The press takes away the listener that keeps frames running, so rest begins in the middle of
    // a turn, after its input and before its tick.
    stage.Root().AddListener(EventType::Press, [&](Event&) { stage.Root().RemoveListener(pen); });
    Pump();
    const long rested = window.TicksRested();
    const long ran = window.TicksRun() - rested;
    // 100 ms is longer than the 41.7 ms between ticks, so each turn has one due and four turns
    // must run at least four.
    for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(window.Step(100));
    EXPECT_EQ(window.TicksRested(), rested) << "a tick was passed while frames ran";
    EXPECT_GE(window.TicksRun() - window.TicksRested() - ran, 4) << "a turn of a running frame ran no tick";

    const WindowGeometry g = window.Geometry();
    PushMouseButton(SDL_MOUSEBUTTONDOWN, g.windowWidth / 2, g.windowHeight / 2);
    const long ranBeforePress = window.TicksRun() - window.TicksRested();
    ASSERT_TRUE(window.Step(100));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(window.TicksRun() - window.TicksRested(), ranBeforePress) << "the tick after the press ran";
    EXPECT_GT(window.TicksRested(), rested) << "the tick after the press was not passed";
}
