// Content set 15 on the generated assets: the shared suites over its eight
// screens, and beyond them: baobao's white clouds (one coloured cloud fails
// however right the rest is), the two choice games that wait for the
// crayon, the speakers of the first exploration with their sounds and
// animations, its title heard after the setup and its silent Restart, the
// toy box's copy limits, labels and sizes, and the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;

const std::vector<ScreenCase> set15 = {
    {15, "qingjing", "Qingjing", "Qingjing", false}, {15, "tanmi1", "TanMi1", "TanMi", false},
    {15, "tanmi2", "TanMi2", "", false},             {15, "game1", "Game1", "Game", true},
    {15, "game2", "Game2", "", true},                {15, "game3", "Game3", "", true},
    {15, "game4", "Game4", "", true},                {15, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set15, EveryScreen, ::testing::ValuesIn(set15), CaseName);
INSTANTIATE_TEST_SUITE_P(Set15, CheckedScreen, ::testing::ValuesIn(Checked(set15)), CaseName);

class Set15 : public LessonPlayThrough<15> {};

// Baobao's key: btn0 .. btn2 red, btn3 and btn4 yellow, btn5 .. btn15 white.
TEST_F(Set15, BaobaoWantsRedApplesYellowStarsAndEveryCloudWhite) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> byColour;  // patches tapped with palette colour 0, 1, 2
        const char* feedback;
    };
    const Case cases[] = {
        {"as the dots show", {{0, 1, 2}, {3, 4}}, "cheer"},
        {"and one cloud blue", {{0, 1, 2}, {3, 4}, {9}}, "fail"},
        {"and the last cloud red", {{0, 1, 2, 15}, {3, 4}}, "fail"},
        {"a star left white", {{0, 1, 2}, {3}}, "fail"},
        {"the apples yellow, the stars red", {{3, 4}, {0, 1, 2}}, "fail"},
    };
    Pinwheel::Base* screen = Open(15, "baobao");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        for (std::size_t colour = 0; colour < c.byColour.size(); ++colour) {
            if (c.byColour[colour].empty()) continue;
            ASSERT_TRUE(Done(Tap(*screen, Name("btnC", static_cast<int>(colour)))));
            for (int k : c.byColour[colour]) ASSERT_TRUE(Done(Tap(*screen, Name("btn", k))));
        }
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// Game 1 wants btn2 and game 3 btn1; both wait for the crayon.
TEST_F(Set15, TheChoiceGamesWaitForTheCrayonAndKeepOneMark) {
    struct Case {
        const char* activity;
        int right, wrong;
    };
    Pinwheel::Base* screen = Open(15, "game1");
    for (const Case& c : {Case{"game1", 2, 0}, Case{"game3", 1, 2}}) {
        SCOPED_TRACE(c.activity);
        // From game 1 to game 3 the child's way, through game 2.
        while (screen && screen->crtLes != (c.activity == std::string("game1") ? "Game1" : "Game3"))
            screen = Step("btnNext");
        ASSERT_NE(screen, nullptr);
        Clip* right = screen->ClipByName(Name("btn", c.right));
        Clip* wrong = screen->ClipByName(Name("btn", c.wrong));
        ASSERT_TRUE(right && wrong);

        ASSERT_TRUE(Done(Finger().Click(*right)));
        EXPECT_EQ(right->CurrentFrame(), 1) << "a card answers only once the crayon is picked up";
        EXPECT_EQ(Check(*screen), "fail");
        WaitForFeedbackToEnd();

        ASSERT_TRUE(Done(Tap(*screen, "color0")));
        ASSERT_TRUE(Done(Finger().Click(*wrong)));
        ASSERT_TRUE(Done(Finger().Click(*right)));
        EXPECT_EQ(right->CurrentFrame(), 2);
        EXPECT_EQ(wrong->CurrentFrame(), 1) << "marking one card unmarks the other";
        EXPECT_EQ(Check(*screen), "cheer");
        WaitForFeedbackToEnd();

        // Restart keeps the crayon in hand.
        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        EXPECT_EQ(right->CurrentFrame(), 1);
        ASSERT_TRUE(Done(Finger().Click(*right)));
        EXPECT_EQ(Check(*screen), "cheer");
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set15, EachSpeakerTellsItsSoundAndPlaysItsAnimationFromTheStart) {
    Pinwheel::Base* screen = Open(15, "tanmi1");
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("btnT" + std::to_string(i));
        Clip* animation = screen->ClipByName(Name("btn", i));
        ASSERT_NE(animation, nullptr);
        // Played through once, it rests on its last frame.
        ASSERT_TRUE(Done(Tap(*screen, Name("btnT", i))));
        Ticks(animation->TotalFrames() + 4);
        ASSERT_EQ(animation->CurrentFrame(), animation->TotalFrames());
        ASSERT_FALSE(animation->IsPlaying());

        ClearSounds();
        ASSERT_TRUE(Done(Tap(*screen, Name("btnT", i))));
        EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd" + std::to_string(i + 1))});
        ExpectEveryFileFound();
        EXPECT_TRUE(animation->IsPlaying());
        EXPECT_LE(animation->CurrentFrame(), 2) << "it starts again from its first frame";
        for (int other = 0; other < 3; ++other) {
            if (other == i) continue;
            EXPECT_FALSE(screen->ClipByName(Name("btn", other))->IsPlaying()) << "btn" << other;
        }
    }
    // The flowers under the speakers are pictures: they tell nothing.
    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btnT3")));
    EXPECT_TRUE(Started().empty());
}

TEST_F(Set15, TheFirstExplorationsTitleIsHeardAndRestartIsSilentLeavingTheAnimations) {
    Pinwheel::Base* screen = Open(15, "tanmi1");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(IsPlaying(Shared("TanMi_Title"))) << "the setup's Restart comes before the title";

    Clip* ball = screen->ClipByName("btn0");
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(Done(Tap(*screen, "btnT0")));
    Ticks(ball->TotalFrames() + 4);
    ASSERT_TRUE(Done(Tap(*screen, "btnT2")));
    ASSERT_TRUE(IsPlaying(Sound("TanMi1_Sd3")));

    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_EQ(Started(), std::vector<std::string>{Shared("Sd_DJ")});
    EXPECT_FALSE(AnythingPlaying()) << "a Restart press is silent";
    EXPECT_EQ(ball->CurrentFrame(), ball->TotalFrames()) << "Restart leaves the animations where they are";
    EXPECT_TRUE(screen->ClipByName("btn2")->IsPlaying());
}

// Limits: btn13 six copies, btn14 to btn16 three, btn17 ten, every other
// piece one; btn0 .. btn9 are the numbers 1 to 10, copied at twice their
// size, the others at their own.
TEST_F(Set15, TheToyBoxGivesEachPieceItsOwnNumberOfCopies) {
    Pinwheel::Base* screen = Open(15, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnMenu")));
    ASSERT_TRUE(panel->IsShown());

    struct Case {
        int piece;
        int copies;
        double scale;
        const char* label;  // "" for a piece without a number
    };
    const Case cases[] = {{0, 1, 2, "1"},  {9, 1, 2, "10"}, {10, 1, 1, ""}, {13, 6, 1, ""},
                          {14, 3, 1, ""},  {16, 3, 1, ""},  {17, 10, 1, ""}, {23, 1, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("btn" + std::to_string(c.piece));
        Clip* piece = panel->ClipByName(Name("btn", c.piece));
        ASSERT_NE(piece, nullptr);
        const int before = host->NumChildren();
        // One press more than the limit: the piece is gone by then.
        for (int press = 0; press <= c.copies; ++press) {
            if (!piece->Visible()) break;
            const std::optional<platform::Point> at = Pointer::PressPoint(*piece);
            ASSERT_TRUE(at);
            ASSERT_TRUE(Done(Finger().PressMoveRelease(*piece, *at, {300.0 + press * 40, 300})));
        }
        EXPECT_EQ(host->NumChildren() - before, c.copies);
        EXPECT_FALSE(piece->Visible()) << "a piece whose copies are used up leaves the box";
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(host->NumChildren() - 1));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ScaleX(), c.scale);
        auto* label = copy->Child<platform::Text>("txt");
        EXPECT_EQ(label ? label->GetText() : std::string(), c.label);
    }

    // The copy released last turns a degree anticlockwise per tap, and
    // Restart clears the board and closes the box.
    platform::DisplayObject* last = host->ChildAt(host->NumChildren() - 1);
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRotate")));
    EXPECT_EQ(last->Rotation(), -1);
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(panel->ClipByName("btn17")->Visible());
}

TEST_F(Set15, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(15, "game4", {"Game3", "Game2", "Game1"});
}

TEST_F(Set15, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(15, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
