// Content set 1 on the generated assets: the shared suites over its eight
// screens, and beyond them: the story plays out, the free screens move and
// build by pointer input, game1 shows its areas while it checks, and
// baobao takes the groups in any boxes.
#include "playthrough/ScreenCases.h"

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

class Set01 : public PlayThrough {};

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

TEST_F(Set01, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) { ExpectPrevChain(1, "game4", {"Game3", "Game2", "Game1"}); }

TEST_F(Set01, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(1, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
