// Content set 1 on the generated assets: the shared suites over its eight
// screens, and beyond them: the story plays out, the free screens move and
// build by pointer input, game1 shows its areas while it checks, and
// baobao takes the groups in any boxes.
#include "playthrough/ScreenCases.h"

#include "art/Colours.h"
#include "art/ContentArt.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "render/RenderFixture.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set01 = {
    {1, "qingjing", "Qingjing", "Qingjing", false}, {1, "tanmi1", "TanMi1", "TanMi", false},
    {1, "tanmi2", "TanMi2", "", false},             {1, "game1", "Game1", "Game", true},
    {1, "game2", "Game2", "", true},                {1, "game3", "Game3", "", true},
    {1, "game4", "Game4", "", true},                {1, "baobao", "Baobao", "Baobao", true},
};
INSTANTIATE_TEST_SUITE_P(Set01, EveryScreen, ::testing::ValuesIn(set01), CaseName);
INSTANTIATE_TEST_SUITE_P(Set01, CheckedScreen, ::testing::ValuesIn(Checked(set01)), CaseName);

class Set01 : public PlayThrough {
protected:
    // The stage as the child sees it now.
    std::unique_ptr<fixture::Picture> Look() {
        auto picture = std::make_unique<fixture::Picture>(1280, 720);
        picture->Fill(0x000000);
        platform::Renderer().Render(GetStage(), picture->Surface());
        return picture;
    }
    static Point Centre(const platform::DisplayObject& clip) {
        const platform::Rect r = clip.Bounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

// Channels of a pixel, for colour checks that need no exact value.
struct Channels {
    int r, g, b;
    explicit Channels(std::uint32_t rgb)
        : r(static_cast<int>(rgb >> 16 & 0xFF)), g(static_cast<int>(rgb >> 8 & 0xFF)), b(static_cast<int>(rgb & 0xFF)) {}
};

TEST_F(Set01, TheStoryPlaysToItsEndAndStops) {
    Pinwheel::Base* screen = Open(1, "qingjing");
    ASSERT_NE(screen, nullptr);
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

TEST_F(Set01, TheFirstExplorationsPiecesMoveAndRestartPutsThemBack) {
    Pinwheel::Base* screen = Open(1, "tanmi1");
    ASSERT_NE(screen, nullptr);
    std::vector<Point> start;
    for (int i = 0; i < 6; ++i) start.push_back(Pointer::StagePoint(*screen->ChildByName("btn" + std::to_string(i))));
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(solvers.SortIntoAreas());
    for (const Hinted& piece : Hints::Find(*screen, "piece")) {
        const std::string match = piece.Match();
        const auto mats = Hints::Find(*screen, "area");
        auto mat = std::find_if(mats.begin(), mats.end(), [&](const Hinted& m) { return m.Match() == match; });
        ASSERT_NE(mat, mats.end());
        EXPECT_TRUE(mat->clip->HitTestBox(Pointer::StagePoint(*piece.clip))) << piece.clip->Name() << " is not on its mat";
    }
    ASSERT_TRUE(solvers.Press("btnRestart"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pointer::StagePoint(*screen->ChildByName("btn" + std::to_string(i))), start[i]);
    EXPECT_EQ(screen->ChildByName("btnRotate"), nullptr) << "the pieces of this screen cannot be turned";
}

TEST_F(Set01, TheToyBoxGivesOneCopyOfEachThingAtTwiceItsSize) {
    Pinwheel::Base* screen = Open(1, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    EXPECT_FALSE(panel->IsShown()) << "the toy box starts closed";
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(solvers.Build(5));
    EXPECT_TRUE(panel->IsShown());
    ASSERT_EQ(host->NumChildren(), 5);
    for (int i = 0; i < host->NumChildren(); ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2);
    int hidden = 0;
    for (int i = 0; i < 12; ++i) hidden += !panel->ChildByName("btn" + std::to_string(i))->Visible();
    EXPECT_EQ(hidden, 5) << "each thing in the box gives one copy";

    // The rotate button turns the copy released last, a degree at a time.
    ASSERT_TRUE(solvers.Press("btnRotate"));
    std::vector<double> turns;
    for (int i = 0; i < host->NumChildren(); ++i)
        if (host->ChildAt(i)->Rotation() != 0) turns.push_back(host->ChildAt(i)->Rotation());
    EXPECT_EQ(turns, std::vector<double>{-1});

    ASSERT_TRUE(solvers.Press("btnRestart"));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(panel->ChildByName("btn" + std::to_string(i))->Visible());
}

TEST_F(Set01, Game1ShowsItsAreasWhileCheckingAndItsSlotsAgainAfter1900ms) {
    Pinwheel::Base* screen = Open(1, "game1");
    ASSERT_NE(screen, nullptr);
    auto shown = [&](const char* prefix, int count) {
        int visible = 0;
        for (int i = 0; i < count; ++i) visible += screen->ChildByName(prefix + std::to_string(i))->Visible();
        return visible;
    };
    EXPECT_EQ(shown("area", 3), 0);
    EXPECT_EQ(shown("mc", 6), 6);
    ASSERT_TRUE(SolversFor(*screen).SolveAll());
    EXPECT_EQ(Check(*screen), "cheer");
    EXPECT_EQ(shown("area", 3), 3);
    EXPECT_EQ(shown("mc", 6), 0);
    GetStage().Advance(1700);
    EXPECT_EQ(shown("area", 3), 3);
    GetStage().Advance(300);
    EXPECT_EQ(shown("area", 3), 0);
    EXPECT_EQ(shown("mc", 6), 6);
}

TEST_F(Set01, Game1RestartDuringTheCheckHidesTheAreasAtOnce) {
    Pinwheel::Base* screen = Open(1, "game1");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(solvers.SolveAll());
    Check(*screen);
    ASSERT_TRUE(solvers.Press("btnRestart"));
    EXPECT_FALSE(screen->ChildByName("area0")->Visible());
    EXPECT_TRUE(screen->ChildByName("mc0")->Visible());
    GetStage().Advance(2000);  // the timer fires later and changes nothing
    EXPECT_FALSE(screen->ChildByName("area0")->Visible());
}

// Check judges the kinds through the areas, not the slots: two apples that
// swap their shadows still cheer, an apple on a fish's shadow fails even
// though every shadow is covered.
TEST_F(Set01, Game1JudgesThePiecesByTheAreaAroundTheirSlot) {
    struct Case {
        const char* what;
        int slotOf[6];  // piece i goes onto mc slotOf[i]
        const char* expected;
    };
    const Case cases[] = {
        {"every piece on its own shadow", {0, 1, 2, 3, 4, 5}, "cheer"},
        {"the two apples swap shadows", {1, 0, 2, 3, 4, 5}, "cheer"},
        {"the two stars swap shadows", {0, 1, 2, 3, 5, 4}, "cheer"},
        {"an apple and a fish swap shadows", {0, 2, 1, 3, 4, 5}, "fail"},
    };
    Pinwheel::Base* screen = Open(1, "game1");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    Pointer finger = Finger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 6; ++i) {
            Clip* slot = screen->ClipByName("mc" + std::to_string(c.slotOf[i]));
            ASSERT_NE(slot, nullptr);
            ASSERT_TRUE(finger.DragTo(*screen->ChildByName("btn" + std::to_string(i)), Pointer::StagePoint(*slot)));
        }
        EXPECT_EQ(Check(*screen), c.expected);
        WaitForFeedbackToEnd();
        GetStage().Advance(2000);  // the slots are back
        ASSERT_TRUE(solvers.Press("btnRestart"));
    }
}

TEST_F(Set01, BaobaoTakesTheGroupsInAnyBoxes) {
    Pinwheel::Base* screen = Open(1, "baobao");
    ASSERT_NE(screen, nullptr);
    // Balls (btn0-2) in the right box, blocks (btn3-5) in the left, flowers
    // (btn6-8) in the middle.
    const int boxOfGroup[] = {2, 0, 1};
    Pointer finger = Finger();
    for (int i = 0; i < 9; ++i) {
        Clip* box = screen->ClipByName("area" + std::to_string(boxOfGroup[i / 3]));
        const platform::Rect r = box->Bounds(nullptr);
        const Point spot{r.x + r.width * (0.25 + 0.25 * (i % 3)), r.y + r.height / 2};
        ASSERT_TRUE(finger.DragTo(*screen->ChildByName("btn" + std::to_string(i)), spot));
    }
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set01, Game4LeavingTheFishWhiteFails) {
    Pinwheel::Base* screen = Open(1, "game4");
    ASSERT_NE(screen, nullptr);
    Pointer finger = Finger();
    ASSERT_TRUE(finger.Click(*screen->ChildByName("btnC1")));
    for (const char* star : {"btn0", "btn2", "btn4", "btn6"}) ASSERT_TRUE(finger.Click(*screen->ChildByName(star)));
    EXPECT_EQ(Check(*screen), "fail");
}

// The speaker button at rest pulses, slowly, so that a child finds the
// spoken help: the ring around it changes from tick to tick while the
// button rests on frame 1, and is gone while it plays (frame 2).
TEST_F(Set01, TheRestingSpeakerButtonPulses) {
    Pinwheel::Base* screen = Open(1, "game2");
    ASSERT_NE(screen, nullptr);
    Clip* intro = screen->ClipByName("btnIntro");
    ASSERT_NE(intro, nullptr);
    intro->StopAt(1);
    const Point c = Pointer::StagePoint(*intro);
    // The band just outside the button's face, where the ring grows.
    auto ringPixels = [&](const fixture::Picture& picture) {
        std::vector<std::uint32_t> band;
        for (int y = static_cast<int>(c.y) - 56; y <= static_cast<int>(c.y) + 56; y += 2)
            for (int x = static_cast<int>(c.x) - 56; x <= static_cast<int>(c.x) + 56; x += 2) {
                const double d = std::hypot(x - c.x, y - c.y);
                if (d > 47 && d < 55) band.push_back(picture.Rgb(x, y));
            }
        return band;
    };
    int changing = 0;
    auto before = ringPixels(*Look());
    for (int step = 0; step < 4; ++step) {
        Ticks(6);
        auto now = ringPixels(*Look());
        changing += now != before;
        before = now;
    }
    EXPECT_GE(changing, 3) << "the ring around the resting speaker button does not move";

    intro->StopAt(2);
    before = ringPixels(*Look());
    Ticks(12);
    EXPECT_EQ(ringPixels(*Look()), before) << "no pulse while the narration plays";
}

// The copies of set 1 turn a degree back per tap, those of set 2 a quarter
// turn forward: each rotate button's arrowhead sits on the side its arrow
// turns to (left for back, right for forward), as the copy then turns.
struct TurnCase {
    int lesson;
    bool clockwise;
};
class RotateArrow : public Set01, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateArrow, TurnsTheWayItsCopiesTurn) {
    const TurnCase c = GetParam();
    Pinwheel::Base* screen = Open(c.lesson, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* rotate = screen->ClipByName("btnRotate");
    ASSERT_NE(rotate, nullptr);
    auto picture = Look();
    const Point at = Pointer::StagePoint(*rotate);
    // The arrowhead is white, below the arc, beside the card.
    int left = 0, right = 0;
    for (int y = static_cast<int>(at.y) - 8; y <= static_cast<int>(at.y) + 12; ++y)
        for (int dx = 12; dx <= 34; ++dx) {
            left += fixture::ColorNear(picture->Rgb(static_cast<int>(at.x) - dx, y), 0xFFFFFF, 12) ? 1 : 0;
            right += fixture::ColorNear(picture->Rgb(static_cast<int>(at.x) + dx, y), 0xFFFFFF, 12) ? 1 : 0;
        }
    EXPECT_GT(c.clockwise ? right : left, 2 * (c.clockwise ? left : right))
        << "arrowhead pixels: left " << left << ", right " << right;

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(solvers.Build(1));
    ASSERT_TRUE(solvers.Press("btnRotate"));
    Clip* host = screen->ClipByName("host");
    ASSERT_TRUE(host && host->NumChildren() == 1);
    EXPECT_EQ(host->ChildAt(0)->Rotation() > 0, c.clockwise) << "a positive turn is clockwise";
}

INSTANTIATE_TEST_SUITE_P(ToyBoxes, RotateArrow, ::testing::Values(TurnCase{1, false}, TurnCase{2, true}),
                         [](const auto& info) { return "Lesson" + std::to_string(info.param.lesson); });

// The toy boxes of both lessons: closed, the window shows a closed box (not
// an empty panel); open, every piece is big enough for a small finger, the
// panel is taller than its window only when its rows need it (then it
// scrolls), and the copies are of a size that fits the table.
class ToyBox : public Set01, public ::testing::WithParamInterface<int> {};

TEST_P(ToyBox, ShowsAClosedBoxAndFingerSizedPiecesWhoseCopiesFitTheBoard) {
    const int lesson = GetParam();
    Pinwheel::Base* screen = Open(lesson, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* window = screen->ClipByName("mcCover");
    Clip* panel = screen->ClipByName("panelHost");
    Clip* board = screen->ClipByName("board");
    ASSERT_TRUE(window && panel && board);

    const platform::Rect shut = window->Bounds(nullptr);
    auto picture = Look();
    int wood = 0, sticker = 0;
    for (int y = static_cast<int>(shut.y); y < static_cast<int>(shut.y + shut.height); y += 2)
        for (int x = static_cast<int>(shut.x); x < static_cast<int>(shut.x + shut.width); x += 2) {
            wood += fixture::ColorNear(picture->Rgb(x, y), art::Colours::peach, 6) ? 1 : 0;
            sticker += fixture::ColorNear(picture->Rgb(x, y), art::Colours::sun, 6) ? 1 : 0;
        }
    const int samples = static_cast<int>(shut.width * shut.height / 4);
    EXPECT_GT(wood, samples / 5) << "the closed tray does not look like a box";
    EXPECT_GT(sticker, samples / 50) << "the closed box has no star on it";

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(solvers.Press("btnMenu"));
    // Sizes in the tray's own space: the window clips what lies below it.
    int pieces = 0;
    double lowest = 0;
    for (int i = 0; panel->ChildByName("btn" + std::to_string(i)); ++i, ++pieces) {
        platform::DisplayObject& piece = *panel->ChildByName("btn" + std::to_string(i));
        const platform::Rect r = piece.Bounds(&piece);
        EXPECT_GE(std::min(r.width * piece.ScaleX(), r.height * piece.ScaleY()), art::CopyTray::minimumPiece)
            << "btn" << i;
        lowest = std::max(lowest, Pointer::StagePoint(piece).y);
    }
    EXPECT_EQ(pieces, lesson == 1 ? 12 : 47);
    const double windowBottom = shut.y + shut.height;
    if (lesson == 1)
        EXPECT_LT(lowest, windowBottom) << "twelve pieces fit the window";
    else
        EXPECT_GT(lowest, windowBottom + 200) << "47 pieces of that size need a panel that scrolls";

    ASSERT_TRUE(solvers.Build(6));
    Clip* host = screen->ClipByName("host");
    ASSERT_NE(host, nullptr);
    const platform::Rect table = board->Bounds(nullptr);
    for (int i = 0; i < host->NumChildren(); ++i) {
        const platform::Rect copy = host->ChildAt(i)->Bounds(nullptr);
        EXPECT_GE(std::min(copy.width, copy.height), art::CopyTray::minimumPiece) << "copy " << i;
        EXPECT_LE(copy.height, table.height * 0.4) << "copy " << i << " is too big for the table";
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, ToyBox, ::testing::Values(1, 2),
                         [](const auto& info) { return "Lesson" + std::to_string(info.param); });

// Pictures that tell what the screen says: the heart slot of game3 shows a
// green heart like the green pieces; the apples go into a basket and the
// fish into a pond of water.
TEST_F(Set01, Game3sSlotsShowTheirShapesInThePiecesColour) {
    Pinwheel::Base* screen = Open(1, "game3");
    ASSERT_NE(screen, nullptr);
    Clip* heartSlot = screen->ClipByName("area3");
    ASSERT_NE(heartSlot, nullptr);
    const Point c = Pointer::StagePoint(*heartSlot);
    const Channels shadow(Look()->Rgb(static_cast<int>(c.x), static_cast<int>(c.y)));
    EXPECT_GT(shadow.g, shadow.r) << "the heart's shadow is pink, its pieces green";
}

TEST_F(Set01, TheFirstExplorationShowsABasketAndAPond) {
    Pinwheel::Base* screen = Open(1, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* pond = screen->ClipByName("mat1");
    Clip* basket = screen->ClipByName("mat0");
    ASSERT_TRUE(pond && basket);
    auto picture = Look();
    const Point p = Centre(*pond);
    EXPECT_TRUE(fixture::ColorNear(picture->Rgb(static_cast<int>(p.x), static_cast<int>(p.y)), art::Colours::sky, 8))
        << "the pond is water";
    const Point b = Centre(*basket);
    const Channels wicker(picture->Rgb(static_cast<int>(b.x), static_cast<int>(b.y) + 40));
    EXPECT_GT(wicker.r, wicker.b + 60) << "the basket is woven, warm";
}

TEST_F(Set01, Game4SaysTheCloudsStayWhiteAndCheersWithThemWhite) {
    Pinwheel::Base* screen = Open(1, "game4");
    ASSERT_NE(screen, nullptr);
    auto* caption = screen->Child<platform::Text>("txtCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->GetText().find("clouds stay white"), std::string::npos) << caption->GetText();
    ASSERT_TRUE(SolversFor(*screen).SolveAll());
    auto picture = Look();
    for (const char* cloud : {"btn1", "btn3"}) {
        const Point c = Pointer::StagePoint(*screen->ChildByName(cloud));
        EXPECT_TRUE(fixture::ColorNear(picture->Rgb(static_cast<int>(c.x), static_cast<int>(c.y)), 0xFFFFFF, 4)) << cloud;
    }
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set01, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) { ExpectPrevChain(1, "game4", {"Game3", "Game2", "Game1"}); }

TEST_F(Set01, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(1, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
