#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/desktop/FramePresenter.h"

using namespace platform;

namespace {

constexpr std::uint32_t kBlue = 0x3366CC;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The window's own pixels, as the display would show them.
std::uint32_t ShownAt(SDL_Window* window, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xDEADBEEF;
    std::uint32_t p;
    std::memcpy(&p, static_cast<const unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4,
                sizeof p);
    return p & 0xFFFFFF;
}

class FramePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("test", 0, 0, 640, 360, SDL_WINDOW_RESIZABLE));
        ASSERT_TRUE(window) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(presenter.Open(window.get(), &error)) << error;

        auto clip = Make<Clip>();
        clip->SetPosition({100, 100});
        auto shape = Make<Shape>();
        shape->BeginFill(kBlue);
        shape->DrawRect(0, 0, 100, 100);
        shape->EndFill();
        clip->AddChild(std::move(shape));
        box = stage.Root().Add(std::move(clip));
    }
    void TearDown() override {
        presenter.Close();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Stage stage;  // 1280 x 720
    SdlWindowOwner window;
    FramePresenter presenter;
    Ref<Clip> box;
};

}  // namespace

TEST_F(FramePresenterTest, DrawsIntoTheWindowSurfaceAndFollowsItThroughAResize) {
    ASSERT_TRUE(presenter.DrawsOnWindowSurface()) << "the dummy display has 32-bit pixels cairo draws on";
    ASSERT_TRUE(presenter.Present(stage));
    // Half size: the box covers 50..100 in both directions.
    EXPECT_EQ(ShownAt(window.get(), 75, 75), kBlue);
    EXPECT_EQ(ShownAt(window.get(), 25, 25), kWhite);
    EXPECT_FALSE(presenter.Present(stage)) << "nothing changed";

    // Only the damage is repainted; the rest of the kept picture must stay.
    box->SetX(400);
    ASSERT_TRUE(presenter.Present(stage));
    EXPECT_EQ(ShownAt(window.get(), 75, 75), kWhite) << "the old place is cleared";
    EXPECT_EQ(ShownAt(window.get(), 225, 75), kBlue);
    EXPECT_EQ(ShownAt(window.get(), 400, 300), kWhite);

    // SDL replaces the surface when the size changes; the next picture must
    // go to the new one, whole, even before the size event is handled.
    SDL_SetWindowSize(window.get(), 1280, 800);
    ASSERT_TRUE(presenter.Present(stage)) << "a new surface is repainted although the stage did not change";
    EXPECT_EQ(presenter.Width(), 1280);
    EXPECT_EQ(presenter.Height(), 800);
    EXPECT_EQ(ShownAt(window.get(), 10, 10), kBlack) << "letterbox bar above the stage";
    EXPECT_EQ(ShownAt(window.get(), 450, 190), kBlue);
    EXPECT_EQ(ShownAt(window.get(), 75, 115), kWhite);

    // The size event arrives afterwards: the surface the picture went on is
    // still the window's, so nothing is painted again.
    presenter.Resized();
    EXPECT_FALSE(presenter.Present(stage));
    EXPECT_EQ(presenter.WholeRepaints(), 2);
    EXPECT_EQ(ShownAt(window.get(), 450, 190), kBlue);
    EXPECT_EQ(ShownAt(window.get(), 10, 790), kBlack) << "letterbox bar below the stage";
}
