// Content set 18 on the generated assets: the shared suites over its eleven
// screens, and beyond them: baobao judges only a strict left-to-right order,
// game3 opens its doors in any order and counts along the row without
// stepping past its last picture, game5 wants one piece in each gap in
// either order (its setup key names pieces it does not have), game6 judges
// only its two last places, game7 fails a wrong link, the crayon screens
// wait for the crayon, the scene and the first exploration play their
// animations again when tapped, the box of toys gives big copies turned by
// quarters, and the Prev chains.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// Each row feeds both shared suites, so a new screen of the set needs a row here. The second field
// is the name the tests below pass to Open. The last field is true for the screens whose Check
// these tests press, and false for game3, which has no btnCheck.
const std::vector<ScreenCase> set18 = {
    {18, "qingjing", "Qingjing", "Qingjing", false}, {18, "tanmi1", "TanMi1", "TanMi", false},
    {18, "tanmi2", "TanMi2", "", false},             {18, "game1", "Game1", "Game", true},
    {18, "game2", "Game2", "", true},                {18, "game3", "Game3", "", false},
    {18, "game4", "Game4", "", true},                {18, "game5", "Game5", "", true},
    {18, "game6", "Game6", "", true},                {18, "game7", "Game7", "", true},
    {18, "baobao", "Baobao", "Baobao", true},
};

// The prefix Set18 has to stay unique among the instantiations of EveryScreen, and CaseName has to
// give each row a different name, or googletest refuses the duplicates.
INSTANTIATE_TEST_SUITE_P(Set18, EveryScreen, ::testing::ValuesIn(set18), CaseName);
INSTANTIATE_TEST_SUITE_P(Set18, CheckedScreen, ::testing::ValuesIn(Checked(set18)), CaseName);

// Adds two things to the common fixture: dropping a piece on a clip that is given by name, and
// starting over within one test, so that a table of cases can run in a single TEST_F.
class Set18 : public LessonPlayThrough<18> {
protected:
    // Drags piece `piece` onto the clip `onto` (its registration point).
    Outcome DragOnto(Pinwheel::Base& screen, const std::string& piece, const std::string& onto) {
        // Both names are looked up before anything moves. A missing one comes back as a Problem
        // that names the pair, so the caller's ASSERT_TRUE(Done(...)) reports it instead of the
        // test dereferencing null.
        platform::DisplayObject* dragged = screen.ChildByName(piece);
        platform::DisplayObject* target = screen.ChildByName(onto);
        if (!dragged || !target) return Outcome::Problem("no " + piece + " or no " + onto);
        // The drop point is read from the target at the moment of the drag, so the tables can name
        // slots and need no coordinates.
        return Finger().DragTo(*dragged, Pointer::StagePoint(*target));
    }
    // Opens the screen afresh for the next case of a table.
    Pinwheel::Base* Reopen(const std::string& activity) {
        // Runs the fixture's own pair by hand between the framework's first SetUp and last
        // TearDown, so the calls stay balanced: a table of six cases gives seven of each. Screen
        // and clip pointers from before this call must not be used after it.
        TearDown();
        SetUp();
        return Open(18, activity);
    }
};

// Each case drags btn0 to btn4 to its five points on a fresh screen and presses Check. The verdict
// follows from x alone: it must grow from each piece to the next.
TEST_F(Set18, BaobaoCheersForAStrictLeftToRightOrderWhateverTheHeights) {
    struct Case {
        const char* what;
        std::vector<Point> at;  // where btn0 .. btn4 are put, in that order
        const char* feedback;
    };
    // The rows differ in one respect at a time. Neighbours only 2 apart in x (400, 402, 404) still
    // cheer, so spacing does not count. btn1 and btn2 both at x 350, with heights 250 and 480,
    // fail, so equal is not enough.
    const Case cases[] = {
        {"in order on one line", {{150, 330}, {350, 330}, {550, 330}, {750, 330}, {950, 330}}, "cheer"},
        {"in order at five heights", {{150, 480}, {350, 250}, {550, 420}, {750, 300}, {950, 520}}, "cheer"},
        {"in order, close together", {{400, 250}, {402, 380}, {404, 510}, {406, 250}, {408, 380}}, "cheer"},
        {"two at exactly the same x", {{150, 250}, {350, 250}, {350, 480}, {750, 330}, {950, 330}}, "fail"},
        {"two the other way round", {{150, 330}, {550, 330}, {350, 330}, {750, 330}, {950, 330}}, "fail"},
        {"right to left", {{950, 330}, {750, 330}, {550, 330}, {350, 330}, {150, 330}}, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pinwheel::Base* screen = Reopen("baobao");
        ASSERT_NE(screen, nullptr);
        for (int i = 0; i < 5; ++i) {
            Clip* piece = screen->ClipByName(Name("btn", i));
            ASSERT_NE(piece, nullptr);
            ASSERT_TRUE(Done(Finger().DragTo(*piece, c.at[i])));
            // The comparison is exact because the verdict depends on it: if a piece slid even a
            // few pixels after the drop, the row with steps of 2 would no longer test the order it
            // describes.
            EXPECT_EQ(Pointer::StagePoint(*piece), c.at[i]) << "nothing snaps";
        }
        EXPECT_EQ(Check(*screen), c.feedback);
    }
}

// Follows the screen through its stages: five closed covers mc0 to mc4, then btn appearing, then
// mmc stepping one frame a click, and finally Restart back to the beginning.
TEST_F(Set18, Game3ShowsItsStarOnceEveryDoorIsOpenThenCountsAlongTheRowToItsEnd) {
    Pinwheel::Base* screen = Open(18, "game3");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr) << "nothing is judged, so no Check is shown";
    Clip* btn = screen->ClipByName("btn");
    Clip* mmc = screen->ClipByName("mmc");
    ASSERT_TRUE(btn && mmc);
    // At least three frames are needed for the counting loop below to take more than one step.
    ASSERT_GT(mmc->TotalFrames(), 2);
    // Used right after opening and again after Restart, so Restart is held to the same state that
    // the screen opens with, in the covers as well as in btn and mmc.
    auto expectRest = [&] {
        for (int i = 0; i < 5; ++i) {
            Clip* cover = screen->ClipByName(Name("mc", i));
            ASSERT_NE(cover, nullptr);
            EXPECT_EQ(cover->CurrentFrame(), 1);
            EXPECT_TRUE(cover->Visible());
        }
        EXPECT_FALSE(btn->Visible());
        EXPECT_FALSE(mmc->Visible());
        EXPECT_EQ(mmc->CurrentFrame(), 1);
    };
    expectRest();

    // Any order; a door tapped twice stays open and opens nothing else.
    for (int i : {3, 0, 4, 0, 1}) {
        // After these five taps only four doors are open, because mc0 was tapped twice and mc2 not
        // at all. A screen that counted taps instead of open doors would show btn on the fifth
        // one.
        ASSERT_TRUE(Done(Tap(*screen, Name("mc", i))));
        EXPECT_EQ(screen->ClipByName(Name("mc", i))->CurrentFrame(), 2);
        EXPECT_FALSE(btn->Visible()) << "a door is still closed";
    }
    ASSERT_TRUE(Done(Tap(*screen, "mc2")));
    EXPECT_TRUE(btn->Visible());

    ASSERT_TRUE(Done(Finger().Click(*btn)));
    EXPECT_TRUE(mmc->Visible());
    // The first click only swaps the covers for the row and does not advance it, so the loop below
    // begins by expecting frame 2. With five frames it would take one click to show the row and
    // four more to reach the end.
    EXPECT_EQ(mmc->CurrentFrame(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(screen->ClipByName(Name("mc", i))->Visible());
    for (int frame = 2; frame <= mmc->TotalFrames(); ++frame) {
        ASSERT_TRUE(Done(Finger().Click(*btn)));
        EXPECT_EQ(mmc->CurrentFrame(), frame);
    }
    // Past the last picture the row stays counted, and the developer hears why.
    ASSERT_TRUE(Done(Finger().Click(*btn)));
    EXPECT_EQ(mmc->CurrentFrame(), mmc->TotalFrames());
    EXPECT_TRUE(DebugLines().Contains("mmc is at its last frame"));
    // Gives feedback time to appear before the test asserts that there is none; checking straight
    // after the click could miss a late one.
    Ticks(30);
    EXPECT_EQ(FeedbackShown(*screen), "");

    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    expectRest();
}

// Runs the placements on fresh screens, then lets the screen's own hints solve it once, to show
// that the hints and the judging agree.
TEST_F(Set18, Game5WantsAPieceInEachGapInEitherOrder) {
    struct Case {
        const char* what;
        const char* btn0;  // where each piece goes, "" for nowhere
        const char* btn1;
        const char* feedback;
    };
    // area1 and area3 are the two gaps. The first two rows fill them in both orders, and the
    // others spoil one thing each: a shared gap, a piece on area0, or a piece that is never moved.
    const Case cases[] = {
        {"btn0 in the first gap, btn1 in the second", "area1", "area3", "cheer"},
        {"the other way round", "area3", "area1", "cheer"},
        {"both in the same gap", "area1", "area1", "fail"},
        {"one on a red ball", "area0", "area3", "fail"},
        {"one gap left empty", "area1", "", "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pinwheel::Base* screen = Reopen("game5");
        ASSERT_NE(screen, nullptr);
        // Expected on each fresh opening, before any piece is touched: the mismatch in the setup
        // key is reported in the debug output, and the screen must still judge correctly
        // afterwards.
        EXPECT_TRUE(DebugLines().Contains("names btn2 and btn3"));
        for (auto [piece, slot] : {std::pair{"btn0", c.btn0}, std::pair{"btn1", c.btn1}}) {
            // A piece without a slot is not dragged at all, so it stays where the screen first put
            // it.
            if (*slot == '\0') continue;
            ASSERT_TRUE(Done(DragOnto(*screen, piece, slot)));
        }
        EXPECT_EQ(Check(*screen), c.feedback);
    }
    // The screen's hints solve it, and Restart takes the pieces back.
    Pinwheel::Base* screen = Reopen("game5");
    ASSERT_NE(screen, nullptr);
    // Built after Reopen because the solvers work on this particular screen; a set made for an
    // earlier one would not fit.
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    // The same Check cheered just before, so a fail here shows that Restart took the pieces out of
    // the gaps.
    EXPECT_EQ(Check(*screen), "fail");
}

// Makes the listed drops in order on a fresh screen and compares the verdict. Only what lies on
// mc2 and mc3 decides it.
TEST_F(Set18, Game6JudgesOnlyItsLastTwoPlaces) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> moves;
        const char* feedback;
    };
    // The first row leaves btn2 and btn3 unmoved and the second drops them on mc0 and mc1, yet
    // both cheer. In the last row btn1 is rightly on mc3, but btn2 on mc2 is enough to fail.
    const Case cases[] = {
        {"apple and fish in the last places", {{"btn0", "mc2"}, {"btn1", "mc3"}}, "cheer"},
        {"and the others on the full places",
         {{"btn0", "mc2"}, {"btn1", "mc3"}, {"btn2", "mc0"}, {"btn3", "mc1"}},
         "cheer"},
        {"apple and fish the other way round", {{"btn1", "mc2"}, {"btn0", "mc3"}}, "fail"},
        {"the star in the apple's place", {{"btn2", "mc2"}, {"btn1", "mc3"}}, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pinwheel::Base* screen = Reopen("game6");
        ASSERT_NE(screen, nullptr);
        for (auto [piece, slot] : c.moves) ASSERT_TRUE(Done(DragOnto(*screen, piece, slot)));
        EXPECT_EQ(Check(*screen), c.feedback);
    }
}

// Makes a wrong set of links, corrects it without Restart, and then uses Restart to clear the
// correct one.
TEST_F(Set18, Game7FailsWhenTheFirstRowJoinsTheWrongNumber) {
    Pinwheel::Base* screen = Open(18, "game7");
    ASSERT_NE(screen, nullptr);
    // A link is two taps, one on each end. The order matters, since a tap only gets its meaning
    // from the one before it.
    auto link = [&](int from, int to) {
        ASSERT_TRUE(Done(Tap(*screen, Name("btn", from))));
        ASSERT_TRUE(Done(Tap(*screen, Name("btn", to))));
    };
    link(0, 4);
    link(2, 3);
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    // No Restart comes in between, so these taps work on the links that the failed Check left
    // behind. Buttons 2 and 3 are not tapped again, while 0 moves from 4 to 5 and 4 goes to 1.
    link(0, 5);
    link(1, 4);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_EQ(Check(*screen), "fail");
}

// Taps the right buttons twice on each screen, first without and then with the crayon. The taps
// are identical, so only picking up color0 can turn the fail into a cheer.
TEST_F(Set18, TheCrayonScreensChangeNothingBeforeTheCrayonIsPickedUp) {
    struct Case {
        const char* activity;
        std::vector<int> right;
    };
    for (const Case& c : {Case{"game2", {0, 3, 5, 7, 9, 10}}, Case{"game4", {1, 3}}}) {
        SCOPED_TRACE(c.activity);
        Pinwheel::Base* screen = Reopen(c.activity);
        ASSERT_NE(screen, nullptr);
        for (int i : c.right) ASSERT_TRUE(Done(Tap(*screen, Name("btn", i))));
        // Frame 1 is the unmarked state. It is checked in a loop of its own, after all the taps,
        // so a later tap that changed an earlier button would be noticed too.
        for (int i : c.right) EXPECT_EQ(screen->ClipByName(Name("btn", i))->CurrentFrame(), 1);
        EXPECT_EQ(Check(*screen), "fail");
        WaitForFeedbackToEnd();

        ASSERT_TRUE(Done(Tap(*screen, "color0")));
        for (int i : c.right) ASSERT_TRUE(Done(Tap(*screen, Name("btn", i))));
        EXPECT_EQ(Check(*screen), "cheer");
    }
}

// Watches bang through three runs of events: the play that starts by itself, a tap at the end, and
// a tap in the middle.
TEST_F(Set18, TheScenePlaysAtTheStartAndATapPlaysItAgain) {
    Pinwheel::Base* screen = Open(18, "qingjing");
    ASSERT_NE(screen, nullptr);
    Clip* mc = screen->ClipByName("mc");
    ASSERT_NE(mc, nullptr);
    Clip* bang = mc->ClipByName("bang");
    ASSERT_NE(bang, nullptr);
    ASSERT_GT(bang->TotalFrames(), 1);
    // One tick moves the clip by at most a frame, so its whole length plus ten is enough to reach
    // the end and then show that it stays there.
    Ticks(bang->TotalFrames() + 10);
    EXPECT_EQ(bang->CurrentFrame(), bang->TotalFrames());
    EXPECT_FALSE(bang->IsPlaying());

    ASSERT_TRUE(Done(Finger().Click(*bang)));
    Ticks(3);
    EXPECT_TRUE(bang->IsPlaying());
    EXPECT_LT(bang->CurrentFrame(), 10) << "from its end it plays on into its start";
    // A tap while it plays lets it go on from where it is.
    const int before = bang->CurrentFrame();
    ASSERT_TRUE(Done(Finger().Click(*bang)));
    Ticks(1);
    // Tells playing on from starting over: a restart at the tap would leave the clip near frame 1,
    // behind the frame noted before it.
    EXPECT_GT(bang->CurrentFrame(), before);
    Ticks(bang->TotalFrames());
    EXPECT_EQ(bang->CurrentFrame(), bang->TotalFrames());
    EXPECT_FALSE(bang->IsPlaying());
}

// btn0 belongs to bang1 and btn1 to bang3. Unlike the scene on qingjing, a tap during play sends
// the row back to its first frame.
TEST_F(Set18, EachButtonPlaysItsRowFromTheStartAndRestartOnlySoundsTheDJ) {
    Pinwheel::Base* screen = Open(18, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* bang1 = screen->ClipByName("bang1");
    Clip* bang3 = screen->ClipByName("bang3");
    ASSERT_TRUE(bang1 && bang3);
    const int longest = std::max(bang1->TotalFrames(), bang3->TotalFrames());
    // Lets both rows finish before the first tap, because each case expects the untouched row to
    // be resting on its last frame. The equal wait inside the loop restores that for the next
    // case.
    Ticks(longest + 10);

    struct Case {
        const char* button;
        Clip* played;
        Clip* still;
    };
    for (const Case& c : {Case{"btn0", bang1, bang3}, Case{"btn1", bang3, bang1}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Done(Tap(*screen, c.button)));
        // The tap's own frame tick may have moved it one frame on.
        EXPECT_LE(c.played->CurrentFrame(), 2) << "it starts again from its first frame";
        EXPECT_TRUE(c.played->IsPlaying());
        EXPECT_EQ(c.still->CurrentFrame(), c.still->TotalFrames()) << "the other row stays as it is";
        Ticks(longest + 10);
        EXPECT_EQ(c.played->CurrentFrame(), c.played->TotalFrames());
        EXPECT_FALSE(c.played->IsPlaying());
    }
    // A tap halfway starts the row again.
    ASSERT_TRUE(Done(Tap(*screen, "btn0")));
    // Twenty ticks carry the row well past frame 2, so finding it at frame 2 or lower after the
    // next tap proves a fresh start.
    Ticks(20);
    ASSERT_TRUE(Done(Tap(*screen, "btn0")));
    EXPECT_LE(bang1->CurrentFrame(), 2);

    // Forgets the sounds of the earlier taps, so the list compared below holds only what Restart
    // starts.
    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_EQ(Started(), std::vector<std::string>{Shared("Sd_DJ")});
    EXPECT_TRUE(bang1->IsPlaying()) << "Restart leaves the rows alone";
}

// Build takes the pieces out of the tray; the test then looks at the copies in host, at one turn,
// and at Restart emptying host again.
TEST_F(Set18, TheBoxOfToysGivesOneBigCopyOfEachTurnedByQuarters) {
    Pinwheel::Base* screen = Open(18, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2);
        EXPECT_FALSE(panel->ChildByName(Name("btn", i))->Visible()) << "one copy each";
    }
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // The test does not assume which copy the button turns. It scans them all, accepts a quarter
    // in either direction, and then insists that exactly one has moved.
    int turned = 0;
    for (int i = 0; i < host->NumChildren(); ++i) {
        const double rotation = host->ChildAt(i)->Rotation();
        if (rotation == 0) continue;
        ++turned;
        EXPECT_EQ(std::abs(rotation), 90);
    }
    EXPECT_EQ(turned, 1);
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
}

// The names stand in the order in which Prev has to reach them, starting from game7.
TEST_F(Set18, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(18, "game7", {"Game6", "Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set18, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(18, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
