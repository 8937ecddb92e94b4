// Content set 8 on the generated assets: the shared suites over its eight
// screens, and beyond them: the story plays out, each sound button tells
// its pair and brings it together (one sound at a time, Restart silent),
// the toy box copies everything twice its size and on top, the socks wait
// for the crayon, the unjudged link points, and colouring in any colours.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// The rows feed both suites below: EveryScreen gets all eight, CheckedScreen gets what
// Checked(set08) returns. The tests in this file call Check only on screens whose row ends in
// true, so keep that flag in step with the screen when a row is added.
const std::vector<ScreenCase> set08 = {
    {8, "qingjing", "Qingjing", "Qingjing", false}, {8, "tanmi1", "TanMi1", "TanMi", false},
    {8, "tanmi2", "TanMi2", "", false},             {8, "game1", "Game1", "Game", true},
    {8, "game2", "Game2", "", true},                {8, "game3", "Game3", "", true},
    {8, "game4", "Game4", "", true},                {8, "baobao", "Baobao", "Baobao", true},
};
// The prefix Set08 keeps these instances apart from those that other content sets make of the same
// suites, and CaseName supplies the last part of each test's name, which has to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Set08, EveryScreen, ::testing::ValuesIn(set08), CaseName);
INSTANTIATE_TEST_SUITE_P(Set08, CheckedScreen, ::testing::ValuesIn(Checked(set08)), CaseName);

class Set08 : public LessonPlayThrough<8> {};

TEST_F(Set08, TheStoryPlaysToItsEndAndStops) {
    Pinwheel::Base* screen = Open(8, "qingjing");
    ASSERT_NE(screen, nullptr);
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

TEST_F(Set08, EachSoundButtonTellsItsPairAndBringsOnlyItsOwnTogether) {
    Pinwheel::Base* screen = Open(8, "tanmi1");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> pairs;
    // The order matters: pairs[i] must be clip b<i>, because the loop over the buttons looks each
    // pair up by the number of its button.
    for (int i = 0; i < 5; ++i) pairs.push_back(Child(*screen, "b" + std::to_string(i)));
    for (Clip* pair : pairs) {
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ(pair->CurrentFrame(), 1);
        EXPECT_FALSE(pair->IsPlaying()) << pair->Name() << " waits for its button";
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("btnT" + std::to_string(i));
        // Emptying the record before each tap lets Started() be compared with a list of exactly
        // one sound. Sounds count from one and buttons from zero, so btnT0 goes with TanMi1_Sd1
        // and b0, and btnT4 with TanMi1_Sd5 and b4.
        ClearSounds();
        ASSERT_TRUE(Done(Tap(*screen, "btnT" + std::to_string(i))));
        EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd" + std::to_string(i + 1))});
        EXPECT_TRUE(pairs[i]->IsPlaying());
        // Only the pairs after i are checked. Those before it were set going by earlier taps, and
        // as no ticks pass between taps they may still be moving.
        for (int j = i + 1; j < 5; ++j) EXPECT_FALSE(pairs[j]->IsPlaying()) << pairs[j]->Name();
    }
    ExpectEveryFileFound();
    // The wait is measured on b0 alone, with two ticks to spare, so the end frames expected below
    // rest on the other pairs being no longer than about that.
    Ticks(pairs[0]->TotalFrames() + 2);
    for (Clip* pair : pairs) {
        EXPECT_FALSE(pair->IsPlaying());
        EXPECT_EQ(pair->CurrentFrame(), pair->TotalFrames()) << pair->Name() << " stops with its two side by side";
    }
}

TEST_F(Set08, ANewSoundButtonStopsTheSoundPlayingAndRestartIsSilent) {
    Pinwheel::Base* screen = Open(8, "tanmi1");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Done(Tap(*screen, "btnT1")));
    ASSERT_TRUE(IsPlaying(Sound("TanMi1_Sd2")));
    ASSERT_TRUE(Done(Tap(*screen, "btnT3")));
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2")));
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd4")));

    // b3 is the pair that btnT3 has just set going. It is run to its end first, so that a change
    // of frame after Restart could come only from Restart and not from the pair still playing.
    Clip* pair = Child(*screen, "b3");
    Ticks(pair->TotalFrames() + 2);
    const int settled = pair->CurrentFrame();
    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd4")));
    const std::vector<std::string> started = Started();
    // This has to be an ASSERT: started[0] is read on the next lines, and with an empty list that
    // would be out of bounds.
    ASSERT_EQ(started.size(), 1u) << "only the click sound starts";
    EXPECT_NE(started[0].find("Sd_DJ"), std::string::npos) << started[0];
    EXPECT_FALSE(IsPlaying(started[0])) << "and it is stopped at once";
    EXPECT_EQ(pair->CurrentFrame(), settled) << "Restart leaves the pairs as they are";
}

TEST_F(Set08, TheToyBoxCopiesEverythingTwiceItsSizeEachOnTop) {
    Pinwheel::Base* screen = Open(8, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = Child(*screen, "host");
    Clip* panel = Child(*screen, "panelHost");
    ASSERT_TRUE(host && panel);
    ExpectTrayPiecesFitAFinger(*panel, 15);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 15);
    std::vector<std::string> labels;
    for (int i = 0; i < host->NumChildren(); ++i) {
        // The children come back as display objects, and the label lookup below needs a Clip, so a
        // copy of another type ends the test here.
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(i));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ScaleX(), 2) << "labelled and unlabelled copies alike";
        // Only some copies carry a txt child. The others add nothing to labels, so the fifteen
        // copies must yield exactly five numbers.
        if (auto* label = copy->Child<platform::Text>("txt")) labels.push_back(label->GetText());
    }
    // Sorting makes the comparison independent of the order in which the solver dropped the
    // pieces. Comparing as text is enough while the labels have one digit.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(panel->ChildByName("btn" + std::to_string(i))->Visible()) << "btn" << i;

    // A new copy lands on top of those before it.
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    // With two copies built, children 0 and 1 are taken and btn14 must still be waiting in the
    // tray for the third.
    ASSERT_TRUE(Done(solvers.Build(2)));
    ASSERT_EQ(host->NumChildren(), 2);
    const Point last = Pointer::StagePoint(*host->ChildAt(1));
    Clip* third = panel->ClipByName("btn14");
    ASSERT_TRUE(third && third->IsShown());
    // PressPoint may find no point to press, so the optional is checked before it is dereferenced.
    const std::optional<Point> from = Pointer::PressPoint(*third);
    ASSERT_TRUE(from);
    // The piece is released exactly where the second copy lies, so the two overlap and the order
    // of the children decides which is on top.
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*third, *from, last)));
    ASSERT_EQ(host->NumChildren(), 3);
    EXPECT_EQ(Pointer::StagePoint(*host->ChildAt(2)), last) << "the newest copy is the top child of host";

    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // One tap turns the newest copy from 0 to -1, a single degree anticlockwise.
    EXPECT_EQ(host->ChildAt(2)->Rotation(), -1);
}

TEST_F(Set08, TheSocksWaitForTheCrayonAndASecondTapUnmarks) {
    Pinwheel::Base* screen = Open(8, "baobao");
    ASSERT_NE(screen, nullptr);
    Clip* sock = Child(*screen, "btn1");
    ASSERT_NE(sock, nullptr);
    ASSERT_TRUE(Done(Finger().Click(*sock)));
    EXPECT_EQ(sock->CurrentFrame(), 1) << "a sock answers only once the crayon is picked up";
    ASSERT_TRUE(Done(Tap(*screen, "color0")));
    ASSERT_TRUE(Done(Finger().Click(*sock)));
    EXPECT_EQ(sock->CurrentFrame(), 2);
    ASSERT_TRUE(Done(Finger().Click(*sock)));
    // The sock has gone through frames 1, 2 and 1, so SolveAll below starts with it unmarked.
    EXPECT_EQ(sock->CurrentFrame(), 1);

    ASSERT_TRUE(Done(SolversFor(*screen).SolveAll()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // The solved marks are still in place, so this tap adds one mark too many instead of starting
    // a new answer.
    ASSERT_TRUE(Done(Tap(*screen, "btn3")));
    EXPECT_EQ(Check(*screen), "fail") << "a third sock is not part of the pair";
}

// btn1 and btn9 are not judged, so they may be linked to each other or not
// at all; a link from either to a judged point takes that point's link.
TEST_F(Set08, TheUnjudgedPointsMayStayFreeButTakeALinkWhenJoined) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> extra;  // links after the solution
        const char* expected;
    };
    const Case cases[] = {
        {"both left free", {}, "cheer"},
        {"joined to each other", {{"btn1", "btn9"}}, "cheer"},
        {"the lone apple joined to the 3", {{"btn1", "btn7"}}, "fail"},
        {"the 1 joined to the group of three", {{"btn9", "btn0"}}, "fail"},
    };
    Pinwheel::Base* screen = Open(8, "game1");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restart clears the links of the case before; otherwise a pair joined there would still
        // count in the next one.
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        ASSERT_TRUE(Done(solvers.LinkPoints()));
        // The extra links are laid over the finished solution. With {"btn1", "btn7"} the point
        // btn7 loses its right link to btn1, and the check fails. An empty list makes no taps, so
        // the bare solution is judged.
        for (const auto& [from, to] : c.extra) {
            ASSERT_TRUE(Done(Tap(*screen, from)));
            ASSERT_TRUE(Done(Tap(*screen, to)));
        }
        EXPECT_EQ(Check(*screen), c.expected);
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set08, Game3TakesTheMatchesInAnyColoursAndNothingElse) {
    Pinwheel::Base* screen = Open(8, "game3");
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> taps;  // palette button, then patch
        const char* expected;
    };
    // The patches that match are btn2, btn5 and btn11. The first two cases colour exactly these
    // and differ only in the colours; the third leaves out btn11, and the fourth adds btn0.
    const Case cases[] = {
        {"each match in another colour", {{"btnC0", "btn2"}, {"btnC1", "btn5"}, {"btnC2", "btn11"}}, "cheer"},
        {"all three in yellow", {{"btnC1", "btn2"}, {"btnC1", "btn5"}, {"btnC1", "btn11"}}, "cheer"},
        {"one match left white", {{"btnC0", "btn2"}, {"btnC0", "btn5"}}, "fail"},
        {"a picture that does not match coloured too",
         {{"btnC0", "btn2"}, {"btnC0", "btn5"}, {"btnC0", "btn11"}, {"btnC2", "btn0"}},
         "fail"},
    };
    Solvers solvers = SolversFor(*screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a clean start the third case would prove nothing: btn11 would keep its yellow
        // from the second case and the answer would be complete.
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        for (const auto& [colour, patch] : c.taps) {
            // The palette button comes first, since the patch takes the colour chosen at the time
            // it is tapped.
            ASSERT_TRUE(Done(Tap(*screen, colour)));
            ASSERT_TRUE(Done(Tap(*screen, patch)));
        }
        EXPECT_EQ(Check(*screen), c.expected);
        WaitForFeedbackToEnd();
    }
}

// The names are listed in the order in which going back reaches them, nearest first: from game4 to
// Game3, then Game2, then Game1.
TEST_F(Set08, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) { ExpectPrevChain(8, "game4", {"Game3", "Game2", "Game1"}); }

TEST_F(Set08, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(8, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
