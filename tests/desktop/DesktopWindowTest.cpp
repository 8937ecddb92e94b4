#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PointerInput.h"

using namespace platform;

namespace {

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
    const Point touch = PointerInput::TouchToStage({0.5, 0.5}, {1600, 720, 1600, 720}, stage);
    EXPECT_NEAR(touch.x, 640, 1e-9);
    EXPECT_NEAR(touch.y, 360, 1e-9);
}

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
    EXPECT_FALSE(window.Step(0));

    Stage other;
    DesktopWindow second(other);
    std::string error;
    ASSERT_TRUE(second.Open("second", &error)) << error;
    EXPECT_TRUE(second.Step(0));
    other.RequestExit();
    EXPECT_FALSE(second.Step(0));
}
