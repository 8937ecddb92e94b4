// Content set 22 on the generated assets: the shared suites over its
// fourteen screens, and beyond them: the ten games' chain both ways, the
// crayon gate and the one-per-row rule of games 2 and 8, game 9's single
// mark, game 7's starting colour, the two views of the first exploration,
// the scene carried from set 21, and the toy box's numbered copies.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// The rows go to both suites below, the second time through Checked. The chain, crayon and toy box
// rules that differ from screen to screen are tested one by one further down.
const std::vector<ScreenCase> set22 = {
    {22, "qingjing", "Qingjing", "Qingjing", false}, {22, "tanmi1", "TanMi1", "TanMi", false},
    {22, "tanmi2", "TanMi2", "", false},             {22, "game1", "Game1", "Game", true},
    {22, "game2", "Game2", "", true},                {22, "game3", "Game3", "", true},
    {22, "game4", "Game4", "", true},                {22, "game5", "Game5", "", true},
    {22, "game6", "Game6", "", true},                {22, "game7", "Game7", "", true},
    {22, "game8", "Game8", "", true},                {22, "game9", "Game9", "", true},
    {22, "game10", "Game10", "", true},              {22, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set22, EveryScreen, ::testing::ValuesIn(set22), CaseName);
INSTANTIATE_TEST_SUITE_P(Set22, CheckedScreen, ::testing::ValuesIn(Checked(set22)), CaseName);

class Set22 : public LessonPlayThrough<22> {
protected:
    void Tap(Clip& screen, const std::string& name) {
        Clip* clip = screen.ClipByName(name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_TRUE(Done(Finger().Click(*clip))) << name;
    }
    // Taps in the order given and keeps repeats, which the cases rely on: {0, 0, 6} really taps
    // btn0 twice.
    void TapAll(Clip& screen, const std::vector<int>& buttons) {
        for (int i : buttons) Tap(screen, Name("btn", i));
    }
    // A missing clip gives 0. The frames expected in these tests start at 1, so a wrong name fails
    // the comparison instead of crashing or passing unnoticed.
    static int FrameOf(Clip& screen, const std::string& name) {
        Clip* clip = screen.ClipByName(name);
        return clip ? clip->CurrentFrame() : 0;
    }
};

TEST_F(Set22, TheTenGamesFormOneChainThatNextWalksAndPrevWalksBack) {
    Pinwheel::Base* screen = Open(22, "game1");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ChildByName("btnPrev"), nullptr) << "the chain starts at game 1";
    for (int n = 2; n <= 10; ++n) {
        // Each step hands back the screen it arrived at, and the pointer is replaced before it is
        // used again. Nine steps lead from Game1 to Game10, and the name is compared after each,
        // so a link that skips or repeats a game fails at that link.
        screen = Step("btnNext");
        ASSERT_NE(screen, nullptr) << "Next from Game" << n - 1;
        EXPECT_EQ(screen->crtLes, "Game" + std::to_string(n));
    }
    EXPECT_EQ(screen->ChildByName("btnNext"), nullptr) << "game 10 is the last";
    // The way back starts from the game 10 screen just reached, not from a fresh one, and takes
    // the same nine links in reverse.
    for (int n = 9; n >= 1; --n) {
        screen = Step("btnPrev");
        ASSERT_NE(screen, nullptr) << "Prev from Game" << n + 1;
        EXPECT_EQ(screen->crtLes, "Game" + std::to_string(n));
    }
}

TEST_F(Set22, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(22, "tanmi2", {"TanMi1"}); }

// Games 2 and 8: one mark in each row of six, whichever card it is.
class OneMarkInEachRow : public Set22, public ::testing::WithParamInterface<std::string> {};

// Cards 0 to 5 are the first row and 6 to 11 the second. A cheer needs exactly one marked card in
// each, so the position within a row does not matter but the number of marks does.
TEST_P(OneMarkInEachRow, CheersForAnyOneCardPerRowAndWaitsForTheCrayon) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // after the crayon
        const char* feedback;
    };
    // In {0, 0, 6} the second tap takes the mark off btn0 again, which leaves the first row empty.
    // In {9} only the second row has a mark. Both rows are overfilled once, so a rule that looked
    // at one row alone would be caught.
    const Case cases[] = {
        {"the first of each row", {0, 6}, "cheer"},
        {"the last of each row", {5, 11}, "cheer"},
        {"two in the middle", {3, 8}, "cheer"},
        {"two in the first row", {0, 1, 6}, "fail"},
        {"two in the second row", {2, 6, 7}, "fail"},
        {"none in the first row", {9}, "fail"},
        {"none at all", {}, "fail"},
        {"a card tapped twice is unmarked again", {0, 0, 6}, "fail"},
    };
    Pinwheel::Base* screen = Open(22, GetParam());
    ASSERT_NE(screen, nullptr);
    // These are the taps of the first cheering case, made without a crayon. Both the frames and
    // the verdict have to show that they left no mark.
    TapAll(*screen, {0, 6});
    EXPECT_EQ(FrameOf(*screen, "btn0"), 1) << "the cards wait for the crayon";
    EXPECT_EQ(FrameOf(*screen, "btn6"), 1);
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    // The crayon is picked once, before the loop. The cheers after each Restart therefore also
    // show that Restart clears the marks but keeps the crayon.
    Tap(*screen, "color0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, marks would add up across cases: {0, 6} followed by {5, 11} would leave
        // two in each row and fail.
        Tap(*screen, "btnRestart");
        TapAll(*screen, c.taps);
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// Each value is the screen key that the test passes to Open, so another game with the same two
// rows of six can join by adding its key.
INSTANTIATE_TEST_SUITE_P(Set22, OneMarkInEachRow, ::testing::Values("game2", "game8"));

TEST_F(Set22, Game9CheersForTheLastCardMarkedAlone) {
    struct Case {
        std::vector<int> taps;
        const char* feedback;
    };
    // Card 3 is the only right one. It is paired with each of the other three cards, before or
    // after them, so an extra mark spoils the answer in either order, and {2} alone shows that a
    // single mark is not enough.
    const Case cases[] = {{{3}, "cheer"}, {{3, 0}, "fail"}, {{1, 3}, "fail"}, {{3, 2}, "fail"}, {{2}, "fail"}};
    Pinwheel::Base* screen = Open(22, "game9");
    ASSERT_NE(screen, nullptr);
    Tap(*screen, "color0");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        Tap(*screen, "btnRestart");
        TapAll(*screen, c.taps);
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set22, Game7ColoursAPatchInColourZeroBeforeAnyPaletteTap) {
    Pinwheel::Base* screen = Open(22, "game7");
    ASSERT_NE(screen, nullptr);
    Tap(*screen, "btn0");
    // Frame 1 is the blank patch and colour c shows frame c + 2, so colour 0 gives frame 2 here
    // and colour 1 gives frame 3 below.
    EXPECT_EQ(FrameOf(*screen, "btn0"), 2) << "colour 0 before any palette tap";
    Tap(*screen, "btnC1");
    Tap(*screen, "btn1");
    EXPECT_EQ(FrameOf(*screen, "btn1"), 3);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    Tap(*screen, "btnRestart");
    EXPECT_EQ(FrameOf(*screen, "btn0"), 1);
    EXPECT_EQ(FrameOf(*screen, "btn1"), 1);
}

TEST_F(Set22, TheFirstExplorationSwitchesBetweenItsTwoViewsWithTheirSounds) {
    Pinwheel::Base* screen = Open(22, "tanmi1");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> mc;
    for (int i = 0; i < 4; ++i) {
        mc.push_back(screen->ClipByName(Name("mc", i)));
        ASSERT_NE(mc.back(), nullptr) << "mc" << i;
    }
    // The flags follow the clip numbers. Clips 0 and 2 make up the first view and 1 and 3 the
    // second, so a switch has to change all four at once.
    auto shows = [&](std::vector<bool> visible) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(mc[i]->Visible(), visible[i]) << "mc" << i;
    };
    shows({true, false, true, false});

    // Empties the record, so that the list compared below holds just what this tap started and not
    // the sounds of the arrival.
    ClearSounds();
    Tap(*screen, "btnT1");
    shows({false, true, false, true});
    EXPECT_TRUE(mc[1]->IsPlaying()) << "the train rides from frame 1";
    EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd2")});
    // The spare ticks on top of the full length make sure that the ride has come to its end before
    // its frame is noted.
    Ticks(mc[1]->TotalFrames() + 4);
    EXPECT_FALSE(mc[1]->IsPlaying());
    // Both frames are noted before Restart, because Restart changes which clips are seen but must
    // not rewind them. The rewind belongs to the view buttons.
    const int rode = mc[1]->CurrentFrame();
    const int crawled = mc[0]->CurrentFrame();

    Tap(*screen, "btnRestart");
    shows({true, false, true, false});
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2")));
    EXPECT_EQ(mc[1]->CurrentFrame(), rode) << "Restart leaves every frame";
    EXPECT_EQ(mc[0]->CurrentFrame(), crawled);

    ClearSounds();
    Tap(*screen, "btnT0");
    shows({true, false, true, false});
    EXPECT_TRUE(mc[0]->IsPlaying());
    // Up to 2 is allowed because the clip may already have moved on by a frame while the tap was
    // carried out.
    EXPECT_LE(mc[0]->CurrentFrame(), 2) << "the crawl starts again from frame 1";
    EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd1")});
    // No Restart in between: the second sound has to cut off the first by itself.
    Tap(*screen, "btnT1");
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd1"))) << "one sound at a time";
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd2")));
}

TEST_F(Set22, AGameSoundReplacesTheTitle) {
    Pinwheel::Base* screen = Open(22, "tanmi1");
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> arrival = StartedOnArrival();
    ASSERT_FALSE(arrival.empty());
    // If the title had already ended, the check after the tap would pass without proving anything,
    // so the test stops here in that case.
    ASSERT_TRUE(IsPlaying(arrival.back())) << "the title still plays";
    Tap(*screen, "btnT0");
    EXPECT_FALSE(IsPlaying(arrival.back()));
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd1")));
}

TEST_F(Set22, TheSceneIsSet21sShowingOnlyTheTappedPatternUntilRestart) {
    Pinwheel::Base* screen = Open(22, "qingjing");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->ChildByName("btnRestart"), nullptr);
    Tap(*screen, "btnT0");
    Ticks(3);
    EXPECT_TRUE(screen->ClipByName("mc0")->Visible());
    EXPECT_TRUE(screen->ClipByName("mc0")->IsPlaying());
    EXPECT_FALSE(screen->ClipByName("mc1")->Visible());
    EXPECT_FALSE(screen->ClipByName("mc2")->Visible());
    Tap(*screen, "btnRestart");
    // A pattern that was only hidden would play on during these ticks and leave frame 1.
    Ticks(2);
    EXPECT_FALSE(screen->ClipByName("mc0")->Visible());
    EXPECT_EQ(FrameOf(*screen, "mc0"), 1);
}

TEST_F(Set22, TheToyBoxCopiesItsNumbersThreeTimesTheirSizeAndEveryPieceOnce) {
    Pinwheel::Base* screen = Open(22, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    Clip* board = screen->ClipByName("board");
    ASSERT_TRUE(host && panel && board);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    const platform::Rect area = board->Bounds(nullptr);
    const int pieces[] = {0, 5, 6, 29};
    for (int k = 0; k < 4; ++k) {
        Clip* tray = panel->ClipByName(Name("btn", pieces[k]));
        ASSERT_NE(tray, nullptr);
        const std::optional<Point> from = Pointer::PressPoint(*tray);
        ASSERT_TRUE(from);
        // The drops are 180 apart, at 100, 280, 460 and 640 from the board's left edge, so the
        // four copies lie side by side and not on top of each other.
        const Point to{area.x + 100 + k * 180, area.y + 150};
        ASSERT_TRUE(Done(Finger().PressMoveRelease(*tray, *from, to)));
        EXPECT_FALSE(tray->Visible()) << "btn" << pieces[k] << " gives one copy";
    }
    ASSERT_EQ(host->NumChildren(), 4);
    // Copies land below the top of host, so they are told apart by text.
    std::multiset<std::pair<std::string, double>> made;
    for (int k = 0; k < 4; ++k) {
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(k));
        ASSERT_NE(copy, nullptr);
        auto* txt = copy->Child<platform::Text>("txt");
        // A copy without a text field is entered as an empty string, so pieces with and without
        // numbers go into the same comparison. The multiset ignores the order of the children and
        // keeps the two equal entries for the plain pieces, which a set would merge into one.
        made.insert({txt ? txt->GetText() : "", copy->ScaleX()});
    }
    const std::multiset<std::pair<std::string, double>> expected = {{"1", 3}, {"6", 3}, {"", 1}, {"", 1}};
    EXPECT_EQ(made, expected);
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    for (int i = 0; i < host->NumChildren(); ++i) turned += host->ChildAt(i)->Rotation() == 90;
    EXPECT_EQ(turned, 1);

    // Unlike lesson 21's box, a pressed copy keeps its layer.
    platform::DisplayObject* first = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*first);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*first, *at, {at->x + 10, at->y + 10})));
    EXPECT_EQ(host->ChildIndex(*first), 0);
}

}  // namespace
}  // namespace playthrough
