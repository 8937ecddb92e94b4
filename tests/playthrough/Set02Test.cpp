// Content set 2 on the generated assets: the shared suites over its eleven
// screens (Bear's story is in the story suite), and beyond them: the one
// and many buttons show and hide their pictures, the toy box gives nine counters from a pot
// and big numerals, the crayon must be picked up before marks count (and
// lights up only while held), and game4's sun is marked on frame 1.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

#include "art/Colours.h"
#include "platform/Renderer.h"
#include "render/RenderFixture.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;
using platform::Rect;

const std::vector<ScreenCase> set02 = {
    {2, "qingjing", "Qingjing", "Qingjing", false}, {2, "tanmi1", "TanMi1", "TanMi", false},
    {2, "tanmi2", "TanMi2", "", false},             {2, "game1", "Game1", "Game", true},
    {2, "game2", "Game2", "", true},                {2, "game3", "Game3", "", true},
    {2, "game4", "Game4", "", true},                {2, "game5", "Game5", "", true},
    {2, "game6", "Game6", "", true},                {2, "game7", "Game7", "", true},
    {2, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set02, EveryScreen, ::testing::ValuesIn(set02), CaseName);
INSTANTIATE_TEST_SUITE_P(Set02, CheckedScreen, ::testing::ValuesIn(Checked(set02)), CaseName);

class Set02 : public LessonPlayThrough<2> {};

TEST_F(Set02, TheOneAndManyButtonsShowTheirPicturesAndRestartHidesThem) {
    Pinwheel::Base* screen = Open(2, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* one = screen->ClipByName("mc0");
    Clip* many = screen->ClipByName("mc1");
    Clip* numeral = screen->ClipByName("numMc");
    ASSERT_TRUE(one && many && numeral);
    EXPECT_FALSE(many->Visible());
    EXPECT_FALSE(numeral->Visible());
    EXPECT_EQ(one->CurrentFrame(), 1);
    EXPECT_FALSE(one->IsPlaying()) << "the balloon waits for the one-dot button";

    ClearSounds();
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnT0"))));
    EXPECT_TRUE(one->IsPlaying());
    EXPECT_GT(one->CurrentFrame(), 1);
    EXPECT_TRUE(numeral->Visible());
    EXPECT_FALSE(many->Visible());
    EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd1")});

    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnT1"))));
    EXPECT_FALSE(numeral->Visible());
    EXPECT_TRUE(many->Visible());
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd1"))) << "one sound at a time";
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd2")));
    ExpectEveryFileFound();

    Ticks(one->TotalFrames() + 4);
    EXPECT_FALSE(one->IsPlaying());
    const int bounced = one->CurrentFrame();
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2")));
    EXPECT_FALSE(many->Visible());
    EXPECT_FALSE(numeral->Visible());
    EXPECT_EQ(one->CurrentFrame(), bounced) << "Restart leaves the balloon where its bounce ended";
}

TEST_F(Set02, TheToyBoxGivesNineCountersFromAPotAndBigNumerals) {
    Pinwheel::Base* screen = Open(2, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    EXPECT_FALSE(panel->IsShown()) << "the toy box starts closed";
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    ASSERT_TRUE(panel->IsShown());

    const Rect board = screen->ClipByName("board")->Bounds(nullptr);
    Pointer finger = Finger();
    auto copyOut = [&](const std::string& piece, Point to) {
        Clip* tray = panel->ClipByName(piece);
        ASSERT_NE(tray, nullptr) << piece;
        ASSERT_TRUE(tray->IsShown()) << piece << " is used up";
        const std::optional<Point> from = Pointer::PressPoint(*tray);
        ASSERT_TRUE(from);
        Outcome copied = finger.PressMoveRelease(*tray, *from, to);
        ASSERT_TRUE(Done(copied));
    };
    // Three, and three counters beside it; then the pot's other six.
    copyOut("btn2", {board.x + 120, board.y + 140});
    for (int i = 0; i < 9; ++i) copyOut("btn9", {board.x + 260 + i * 60, board.y + 140 + (i / 3) * 80});
    ASSERT_EQ(host->NumChildren(), 10);
    EXPECT_FALSE(panel->ChildByName("btn9")->Visible()) << "the pot is empty after nine counters";
    EXPECT_TRUE(panel->ChildByName("btn10")->Visible());

    int numerals = 0, counters = 0;
    for (int i = 0; i < host->NumChildren(); ++i) {
        platform::DisplayObject* copy = host->ChildAt(i);
        if (auto* label = dynamic_cast<Clip*>(copy)->Child<platform::Text>("txt")) {
            ++numerals;
            EXPECT_EQ(label->GetText(), "3");
            EXPECT_EQ(copy->ScaleX(), 3);
        } else {
            ++counters;
            EXPECT_EQ(copy->ScaleX(), 1);
        }
    }
    EXPECT_EQ(numerals, 1);
    EXPECT_EQ(counters, 9);

    // The rotate button turns the counter released last a quarter turn.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    for (int i = 0; i < host->NumChildren(); ++i) turned += host->ChildAt(i)->Rotation() == 90;
    EXPECT_EQ(turned, 1);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    EXPECT_TRUE(panel->ChildByName("btn9")->Visible());
    copyOut("btn9", {board.x + 300, board.y + 300});
    EXPECT_EQ(host->NumChildren(), 1) << "after Restart the pot counts from zero";
}

TEST_F(Set02, Game1MarksNothingBeforeTheCrayonAndTwoMarksInABoxFail) {
    Pinwheel::Base* screen = Open(2, "game1");
    ASSERT_NE(screen, nullptr);
    auto card = [&](int i) { return screen->ClipByName("btn" + std::to_string(i)); };
    Clip* one = card(2);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(Done(Finger().Click(*one)));
    EXPECT_EQ(one->CurrentFrame(), 1) << "a card answers only once the crayon is picked up";

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    // The solvers mark one card of each box; an unmarked one of each box is the extra.
    std::vector<int> extras;
    for (int box = 0; box < 2; ++box) {
        int marked = 0, unmarked = -1;
        for (int i = box * 9; i < box * 9 + 9; ++i) {
            ASSERT_NE(card(i), nullptr);
            if (card(i)->CurrentFrame() == 2)
                ++marked;
            else if (unmarked < 0)
                unmarked = i;
        }
        EXPECT_EQ(marked, 1) << "box " << box;
        extras.push_back(unmarked);
    }
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // A second card marked in either box fails, though the patches are right.
    for (int extra : extras) {
        SCOPED_TRACE("btn" + std::to_string(extra));
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        ASSERT_TRUE(Done(solvers.SolveAll()));
        ASSERT_TRUE(Done(Finger().Click(*card(extra))));
        EXPECT_EQ(Check(*screen), "fail");
        WaitForFeedbackToEnd();
    }
}

// Pixels of a card's inside (its rim left out) that are not its paper: how
// much is drawn on it.
int DrawnOn(const fixture::Picture& picture, const Rect& card) {
    constexpr int inset = 14;
    int drawn = 0;
    for (int y = static_cast<int>(card.y) + inset; y < static_cast<int>(card.y + card.height) - inset; ++y)
        for (int x = static_cast<int>(card.x) + inset; x < static_cast<int>(card.x + card.width) - inset; ++x)
            drawn += fixture::ColorNear(picture.Rgb(x, y), art::Colours::paper, 6) ? 0 : 1;
    return drawn;
}

// Check takes any one marked card in each box, so every card must be a
// right answer: each shows just one apple (one fish), as much to see on
// one card as on any other, and any one card of each box cheers.
TEST_F(Set02, Game1sCardsEachShowOneThingAndAnyOneCardOfABoxCheers) {
    Pinwheel::Base* screen = Open(2, "game1");
    ASSERT_NE(screen, nullptr);
    fixture::Picture picture(1280, 720);
    platform::Renderer().Render(GetStage(), picture.Surface());
    for (int box = 0; box < 2; ++box) {
        SCOPED_TRACE(box ? "fish" : "apples");
        int least = 1 << 30, most = 0;
        for (int i = box * 9; i < box * 9 + 9; ++i) {
            const Rect r = screen->ChildByName("btn" + std::to_string(i))->Bounds(nullptr);
            const int drawn = DrawnOn(picture, r);
            least = std::min(least, drawn);
            most = std::max(most, drawn);
        }
        EXPECT_LT(most, least * 1.6) << "some card shows more things than another";
    }

    Solvers solvers = SolversFor(*screen);
    const std::pair<int, int> picks[] = {{0, 9}, {4, 13}, {8, 17}, {2, 15}};
    for (const auto& [apple, fish] : picks) {
        SCOPED_TRACE("btn" + std::to_string(apple) + " and btn" + std::to_string(fish));
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        ASSERT_TRUE(Done(solvers.ColourPatches()));
        ASSERT_TRUE(Done(solvers.Press("color0")));
        for (int card : {apple, fish})
            ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn" + std::to_string(card)))));
        EXPECT_EQ(Check(*screen), "cheer");
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set02, Game4sSunStartsUnmarkedOnFrame2AndASecondTapUnmarksIt) {
    Pinwheel::Base* screen = Open(2, "game4");
    ASSERT_NE(screen, nullptr);
    Clip* sun = screen->ClipByName("btn0");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->CurrentFrame(), 2);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    EXPECT_EQ(sun->CurrentFrame(), 1);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(Finger().Click(*sun)));
    EXPECT_EQ(sun->CurrentFrame(), 2);
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set02, BaobaosCrayonLightsUpOnlyWhileItIsHeld) {
    Pinwheel::Base* screen = Open(2, "baobao");
    ASSERT_NE(screen, nullptr);
    Clip* crayon = screen->ClipByName("color0");
    Clip* ring = crayon ? crayon->ClipByName("bg") : nullptr;
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->CurrentFrame(), 1);
    const std::optional<Point> at = Pointer::PressPoint(*crayon);
    ASSERT_TRUE(at);
    GetStage().PointerMove(*at);
    GetStage().PointerDown(*at);
    Ticks(1);
    EXPECT_EQ(ring->CurrentFrame(), 2);
    GetStage().PointerUp(*at);
    Ticks(1);
    EXPECT_EQ(ring->CurrentFrame(), 1);

    // Pressed, then the finger slides off and lifts elsewhere: the ring goes out.
    GetStage().PointerDown(*at);
    Ticks(1);
    ASSERT_EQ(ring->CurrentFrame(), 2);
    const Point away{at->x, at->y - 150};
    GetStage().PointerMove(away);
    GetStage().PointerUp(away);
    Ticks(1);
    EXPECT_EQ(ring->CurrentFrame(), 1);
}

TEST_F(Set02, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) { ExpectPrevChain(2, "game7", {"Game6", "Game5", "Game4", "Game3", "Game2", "Game1"}); }

TEST_F(Set02, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(2, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
