// Content set 9 on the generated assets: the shared suites over its ten
// screens (Bear's story is in the story suite), and beyond them: the brush
// shows the coloured flowers and silences the screen (a Restart press stays
// silent), the toy box gives one big copy of each piece with numbered cards,
// game1 needs both its links and its pieces, game2's free places take
// nothing that counts, game4 takes the stars in any colours and leaves the
// moon alone, and the games lead back along their chain.
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set09 = {
    {9, "qingjing", "Qingjing", "Qingjing", false}, {9, "tanmi1", "TanMi1", "TanMi", false},
    {9, "tanmi2", "TanMi2", "", false},             {9, "game1", "Game1", "Game", true},
    {9, "game2", "Game2", "", true},                {9, "game3", "Game3", "", true},
    {9, "game4", "Game4", "", true},                {9, "game5", "Game5", "", true},
    {9, "game6", "Game6", "", true},                {9, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set09, EveryScreen, ::testing::ValuesIn(set09), CaseName);
INSTANTIATE_TEST_SUITE_P(Set09, CheckedScreen, ::testing::ValuesIn(Checked(set09)), CaseName);

class Set09 : public LessonPlayThrough<9> {};

TEST_F(Set09, TheBrushShowsTheColouredFlowersAndSilencesTheScreen) {
    Pinwheel::Base* screen = Open(9, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* flowers = screen->ClipByName("mc");
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->CurrentFrame(), 1);

    // The intro is playing when the brush is tapped: every sound stops.
    ASSERT_TRUE(Done(Tap(*screen, "btnIntro")));
    ASSERT_TRUE(IsPlaying(Sound("TanMi1_Intro")));
    ASSERT_TRUE(Done(Tap(*screen, "btnT0")));
    EXPECT_EQ(flowers->CurrentFrame(), 2);
    EXPECT_FALSE(flowers->IsPlaying());
    EXPECT_FALSE(AnythingPlaying());

    // The unwired tags under the flowers change nothing.
    ASSERT_TRUE(Done(Tap(*screen, "btnT3")));
    EXPECT_EQ(flowers->CurrentFrame(), 2);

    // Restart starts its DJ sound and cuts it at once, with every other sound.
    ASSERT_TRUE(Done(Tap(*screen, "btnIntro")));
    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_EQ(Started(), std::vector<std::string>{Shared("Sd_DJ")});
    EXPECT_FALSE(AnythingPlaying()) << "a Restart press is silent";
    EXPECT_EQ(flowers->CurrentFrame(), 1);
}

TEST_F(Set09, TheToyBoxGivesOneBigCopyOfEachPieceAndNumbersTheFirstSeven) {
    Pinwheel::Base* screen = Open(9, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    EXPECT_FALSE(panel->IsShown()) << "the toy box starts closed";
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 15);

    std::vector<std::string> numbers;
    for (int i = 0; i < host->NumChildren(); ++i) {
        platform::DisplayObject* copy = host->ChildAt(i);
        EXPECT_EQ(copy->ScaleX(), 2);
        EXPECT_EQ(copy->ScaleY(), 2);
        if (auto* label = dynamic_cast<Clip*>(copy)->Child<platform::Text>("txt")) numbers.push_back(label->GetText());
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(panel->ChildByName("btn" + std::to_string(i))->Visible()) << "one copy each";

    // The last copy released is on top of host, and the rotate button turns
    // it one degree anticlockwise per tap.
    platform::DisplayObject* last = host->ChildAt(host->NumChildren() - 1);
    const double before = last->Rotation();
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_DOUBLE_EQ(last->Rotation(), before - 2);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
}

// Game1 judges both templates: a screen with every link right and one piece
// off its box fails, and so does one with the pieces right and a link missing.
TEST_F(Set09, Game1NeedsEveryLinkAndBothPieces) {
    Pinwheel::Base* screen = Open(9, "game1");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    struct Case {
        const char* what;
        bool linkAll;
        bool fillAll;
    };
    for (const Case& c : {Case{"a piece left out", true, false}, Case{"a link left out", false, true},
                          Case{"both done", true, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        if (c.linkAll) {
            ASSERT_TRUE(Done(solvers.LinkPoints()));
        } else {
            // Every pair but the last (the sevens) is joined.
            for (int i = 0; i < 6; ++i) {
                ASSERT_TRUE(Done(Tap(*screen, "btn" + std::to_string(i))));
                ASSERT_TRUE(Done(Tap(*screen, "btn" + std::to_string(13 - i))));
            }
        }
        ASSERT_TRUE(Done(solvers.FillSlots()));
        if (!c.fillAll) {
            Clip* nine = screen->ClipByName("btnA1");
            ASSERT_NE(nine, nullptr);
            ASSERT_TRUE(Done(Finger().DragTo(*nine, {760, 535})));
        }
        EXPECT_EQ(Check(*screen), c.linkAll && c.fillAll ? "cheer" : "fail");
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set09, Game2sFullPartsTakeAPieceButNeverCountForIt) {
    Pinwheel::Base* screen = Open(9, "game2");
    ASSERT_NE(screen, nullptr);
    Clip* one = screen->ClipByName("btn0");
    Clip* five = screen->ClipByName("area4");
    ASSERT_TRUE(one && five);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.FillSlots()));
    // The 1 moved from its place onto the 5: its own place is empty.
    ASSERT_TRUE(Done(Finger().DragTo(*one, Pointer::StagePoint(*five))));
    EXPECT_EQ(Pointer::StagePoint(*one), Pointer::StagePoint(*five)) << "the part snaps onto the full part";
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(Finger().DragTo(*one, Pointer::StagePoint(*screen->ChildByName("area0")))));
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set09, Game4TakesTheStarsInAnyColoursAndLeavesTheMoonAlone) {
    Pinwheel::Base* screen = Open(9, "game4");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(DebugLines().Contains("the key has 30 entries for 29 patches"));
    Clip* moon = screen->ClipByName("btn29");
    ASSERT_NE(moon, nullptr);
    const platform::ColorTransform moonLook = moon->GetColorTransform();

    // Each star in a palette button's colour: three mixes, all right.
    const std::vector<std::vector<std::string>> mixes = {
        {"btnC0", "btnC1", "btnC2"}, {"btnC2", "btnC2", "btnC2"}, {"btnC1", "btnC0", "btnC1"}};
    for (const auto& mix : mixes) {
        SCOPED_TRACE(mix[0] + " " + mix[1] + " " + mix[2]);
        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        const char* stars[] = {"btn5", "btn19", "btn27"};
        for (int s = 0; s < 3; ++s) {
            ASSERT_TRUE(Done(Tap(*screen, mix[s])));
            ASSERT_TRUE(Done(Tap(*screen, stars[s])));
        }
        ASSERT_TRUE(Done(Tap(*screen, "btn29")));
        EXPECT_EQ(moon->GetColorTransform(), moonLook) << "the moon takes no colour";
        EXPECT_EQ(Check(*screen), "cheer");
        WaitForFeedbackToEnd();
    }
    // One circle more, next to the last star, fails.
    ASSERT_TRUE(Done(Tap(*screen, "btn28")));
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set09, BaobaoFailsWhenTheTwoBallsSwapTheirColours) {
    Pinwheel::Base* screen = Open(9, "baobao");
    ASSERT_NE(screen, nullptr);
    for (const char* tap : {"color1", "b0", "color3", "b8"}) ASSERT_TRUE(Done(Tap(*screen, tap))) << tap;
    EXPECT_EQ(screen->ClipByName("b0")->CurrentFrame(), 3);
    EXPECT_EQ(screen->ClipByName("b8")->CurrentFrame(), 5);
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    for (const char* tap : {"color3", "b0", "color1", "b8"}) ASSERT_TRUE(Done(Tap(*screen, tap))) << tap;
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set09, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(9, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set09, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(9, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
