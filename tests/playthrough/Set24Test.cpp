// Content set 24 on the generated assets: the shared suites over its eleven
// screens, and beyond them: number slots in another order, game3's Check
// that nothing reaches, one mark per row of cakes, the drop-to-target game
// with its pairs, marks and bead counts judged together, the big 8 that
// takes only the cards of eight, the candles of tanmi1, the toy box of 34
// with its two pieces of eight copies, and the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// The row of game3 ends in false like the tanmi rows, though it is a game: its own test below
// finds no btnCheck on that screen.
const std::vector<ScreenCase> set24 = {
    {24, "qingjing", "Qingjing", "Qingjing", false}, {24, "tanmi1", "TanMi1", "TanMi", false},
    {24, "tanmi2", "TanMi2", "", false},             {24, "game1", "Game1", "Game", true},
    {24, "game2", "Game2", "", true},                {24, "game3", "Game3", "", false},
    {24, "game4", "Game4", "", true},                {24, "game5", "Game5", "", true},
    {24, "game6", "Game6", "", true},                {24, "game7", "Game7", "", true},
    {24, "baobao", "Baobao", "Baobao", true},
};

// Both suites read the one table, so a row added there is enough to bring a screen in. googletest
// needs a distinct name for each case of a suite, so no two rows may give the same CaseName.
INSTANTIATE_TEST_SUITE_P(Set24, EveryScreen, ::testing::ValuesIn(set24), CaseName);
INSTANTIATE_TEST_SUITE_P(Set24, CheckedScreen, ::testing::ValuesIn(Checked(set24)), CaseName);

class Set24 : public LessonPlayThrough<24> {
protected:
    // A missing clip is recorded as a failure and the parent is handed back, because a reference
    // cannot be null and ASSERT_ macros cannot be used in a function that returns a value. The
    // test then runs on, so the first "no ..." message is the one to read.
    Clip& Child(Clip& parent, const std::string& name) {
        Clip* clip = parent.ClipByName(name);
        if (!clip) ADD_FAILURE() << "no " << name;
        return clip ? *clip : parent;
    }
    // The assertion leaves only this helper. A test that called it carries on with the failure
    // already recorded.
    void Tap(Clip& parent, const std::string& name) { ASSERT_TRUE(Done(Finger().Click(Child(parent, name)))); }
    // Drags the clip so that its own point lands on the stage point.
    void DropAt(Clip& piece, Point to) {
        // The finger may take hold beside the clip's own point, so the release is moved by the
        // same offset. With the clip at (100, 100), the press at (110, 95) and the goal at (300,
        // 200), the finger lets go at (310, 195) and the clip's point lands on the goal.
        const Point from = Pointer::StagePoint(piece);
        // Empty when no point of the clip can be pressed, so it must be asserted before it is
        // dereferenced.
        const std::optional<Point> press = Pointer::PressPoint(piece);
        ASSERT_TRUE(press);
        ASSERT_TRUE(Done(Finger().PressMoveRelease(piece, *press, {to.x + press->x - from.x, to.y + press->y - from.y})));
    }
    // Both clips are looked up at each call, so the drag starts from wherever the piece lies now,
    // even after an earlier drop or a restart.
    void DropOn(Clip& screen, int piece, int target) {
        DropAt(Child(screen, Name("btn", piece)), Pointer::StagePoint(Child(screen, Name("area", target))));
    }
};

TEST_F(Set24, Game2WantsSevenFiveSixAndEightInItsSlots) {
    struct Case {
        const char* what;
        std::vector<int> pieces;  // the piece dropped on area0 .. area3 (btn i shows 5 + i)
        const char* feedback;
    };
    // In the right answer area0 gets btn2, which shows 5 + 2 = 7, then btn0 and btn1 bring 5 and
    // 6, and btn3 brings 8. Plain counting order differs from it in the first three slots and must
    // fail.
    const Case cases[] = {
        {"7, 5, 6, 8", {2, 0, 1, 3}, "cheer"},
        {"5, 6, 7, 8", {0, 1, 2, 3}, "fail"},
        {"7, 5, 6 and the last box empty", {2, 0, 1}, "fail"},
    };
    Pinwheel::Base* screen = Open(24, "game2");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is opened once for all cases, so each one has to clear away the pieces the
        // case before it left in the slots.
        ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
        // The loop follows the length of the list: three pieces leave area3 without a drop.
        for (std::size_t slot = 0; slot < c.pieces.size(); ++slot) DropOn(*screen, c.pieces[slot], static_cast<int>(slot));
        EXPECT_EQ(Check(*screen), c.feedback);
        // Without this wait the feedback of one case could run into the restart and the drops of
        // the next.
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set24, Game3ShowsNoCheckAndGivesNoFeedbackWhateverIsColoured) {
    Pinwheel::Base* screen = Open(24, "game3");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ClipByName("btnCheck"), nullptr) << "a Check that answers nothing is not shown";
    // The hinted answer is played in full before looking for feedback, and some ticks pass
    // afterwards so that a late one would be seen too.
    ASSERT_TRUE(Done(SolversFor(*screen).SolveAll()));
    Ticks(30);
    EXPECT_EQ(FeedbackShown(*screen), "");
    // Prev and Next still lead along the chain.
    EXPECT_NE(screen->ClipByName("btnNext"), nullptr);
    EXPECT_NE(screen->ClipByName("btnPrev"), nullptr);
}

TEST_F(Set24, Game4WantsExactlyOneCakeMarkedInEachRow) {
    struct Case {
        const char* what;
        std::vector<int> marked;
        const char* feedback;
    };
    // The rows are eight cakes long: btn0 to btn7 are the first and btn8 to btn15 the second. So
    // {7, 15} marks both row ends, and {0, 8, 15} has one mark in the first row but two in the
    // second.
    const Case cases[] = {
        {"one in each row", {3, 12}, "cheer"},
        {"the last of each row", {7, 15}, "cheer"},
        {"two in the first row", {1, 2, 9}, "fail"},
        {"none in the second row", {4}, "fail"},
        {"two in the second row", {0, 8, 15}, "fail"},
    };
    Pinwheel::Base* screen = Open(24, "game4");
    ASSERT_NE(screen, nullptr);
    // Tapped once, ahead of the loop. The second case must cheer after a restart with no further
    // tap here, so the test relies on the choice outliving btnRestart.
    Tap(*screen, "color0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
        for (int i : c.marked) Tap(*screen, Name("btn", i));
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set24, Game5FillsATargetOnlyFromItsOwnPairAndRestartBringsThePiecesBack) {
    Pinwheel::Base* screen = Open(24, "game5");
    ASSERT_NE(screen, nullptr);
    Clip& fish = Child(*screen, "btn2");
    Clip& apple = Child(*screen, "btn0");
    // Taken before the first drop, since these are the places the pieces are expected back at
    // after the restart.
    const Point fishHome = Pointer::StagePoint(fish), appleHome = Pointer::StagePoint(apple);
    // Reads the five areas afresh at each call: frame 1 is an empty place, frame 2 a filled one.
    auto filled = [&] {
        std::vector<int> frames;
        for (int i = 0; i < 5; ++i) frames.push_back(Child(*screen, Name("area", i)).CurrentFrame());
        return frames;
    };

    // A fish on an apple's place stays where it was dropped; nothing fills.
    const Point applePlace = Pointer::StagePoint(Child(*screen, "area0"));
    DropOn(*screen, 2, 0);
    EXPECT_TRUE(fish.Visible());
    EXPECT_EQ(Pointer::StagePoint(fish).x, applePlace.x);
    // Parentheses make this five ones. Braces would make a list of the two numbers 5 and 1.
    EXPECT_EQ(filled(), std::vector<int>(5, 1));
    // Dropped on nothing, a piece stays too.
    DropAt(apple, {appleHome.x, appleHome.y - 40});
    EXPECT_EQ(Pointer::StagePoint(apple).y, appleHome.y - 40);

    // An apple on the second apple place fills it and goes.
    DropOn(*screen, 0, 1);
    EXPECT_FALSE(apple.Visible());
    EXPECT_EQ(filled(), (std::vector<int>{1, 2, 1, 1, 1}));
    // The other apple on the filled place: it stays filled, the apple goes,
    // and the first apple place is still empty.
    DropOn(*screen, 1, 1);
    // Both apples are now spent on area1, so no piece is left that could fill area0 before a
    // restart.
    EXPECT_EQ(filled(), (std::vector<int>{1, 2, 1, 1, 1}));
    // These three go to their own places, which brings the frames to 1, 2, 2, 2, 2. The empty
    // area0 alone must make the Check fail.
    DropOn(*screen, 2, 2);
    DropOn(*screen, 3, 3);
    DropOn(*screen, 4, 4);
    EXPECT_EQ(Check(*screen), "fail") << "four places filled";
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(filled(), std::vector<int>(5, 1));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Child(*screen, Name("btn", i)).Visible()) << "btn" << i;
    // The fish had gone to area2 and the apple to area1, so being visible again is not enough:
    // they must also be back where they started.
    EXPECT_EQ(Pointer::StagePoint(fish).x, fishHome.x);
    EXPECT_EQ(Pointer::StagePoint(apple).y, appleHome.y);

    // Crossed within each pair on purpose: btn1 goes to area0 and btn0 to area1, and likewise btn3
    // and btn2. Either piece of a pair must do for either of its two places.
    for (auto [piece, target] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {3, 2}, {2, 3}, {4, 4}})
        DropOn(*screen, piece, target);
    EXPECT_EQ(filled(), std::vector<int>(5, 2));
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set24, Game6JudgesTheMarksFirstThenHowManyBeadsEachRowHas) {
    struct Case {
        const char* what;
        std::vector<int> marks;   // choices btnA..
        std::vector<int> counts;  // beads coloured from the left of each row
        const char* feedback;
    };
    // Each failing case differs from the first in one number only, so its failure can be laid to
    // that mark or that count.
    const Case cases[] = {
        {"7, 6 and 8 marked and coloured", {1, 5, 8}, {7, 6, 8}, "cheer"},
        {"a wrong mark in the second row", {1, 4, 8}, {7, 6, 8}, "fail"},
        {"one bead too many in the first row", {1, 5, 8}, {8, 6, 8}, "fail"},
        {"one bead too few in the last row", {1, 5, 8}, {7, 6, 7}, "fail"},
    };
    Pinwheel::Base* screen = Open(24, "game6");
    ASSERT_NE(screen, nullptr);
    Tap(*screen, "color0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
        for (int mark : c.marks) Tap(*screen, Name("btnA", mark));
        // Each row in a colour of its own: the count is what matters.
        for (int row = 0; row < 3; ++row) {
            Tap(*screen, Name("btnC", row));
            // Beads are numbered on through the rows, eight to a row. Row 1 starts at btn8, and a
            // count of 6 colours btn8 to btn13. A count above 8 would spill into the next row.
            for (int b = 0; b < c.counts[row]; ++b) Tap(*screen, Name("btn", row * 8 + b));
        }
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set24, Game7sBigEightTakesTheCardsOfEightAndNothingElse) {
    Pinwheel::Base* screen = Open(24, "game7");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ClipByName("btnNext"), nullptr) << "the last game has no Next";
    // btn4 is the big 8, btn0 and btn3 are the cards of eight, and btn1 and btn2 show five and
    // six. The extra link of five with six does no harm, while five on the big 8 does. Some pairs
    // are written from the big 8's side, as {4, 3}, so links are tried from both ends.
    ExpectLinksJudged(*screen, {
        {"both cards of eight", {{0, 4}, {3, 4}}, "cheer"},
        {"both cards of eight, and five with six", {{0, 4}, {1, 2}, {4, 3}}, "cheer"},
        {"one card of eight only", {{0, 4}}, "fail"},
        {"both, and the five too", {{0, 4}, {3, 4}, {4, 1}}, "fail"},
        {"the cards of eight with each other", {{0, 3}}, "fail"},
    });
}

TEST_F(Set24, TheCakeLightsEightCandlesAndTheDotsStopIt) {
    Pinwheel::Base* screen = Open(24, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip& sevenAndOne = Child(*screen, "numMc");
    Clip& eight = Child(*screen, "eight");
    Clip& cake = Child(*screen, "newMc");
    EXPECT_FALSE(sevenAndOne.Visible());
    EXPECT_FALSE(eight.Visible());
    EXPECT_EQ(cake.CurrentFrame(), 1);
    EXPECT_FALSE(cake.IsPlaying());

    ClearSounds();
    Tap(*screen, "btnT1");
    EXPECT_TRUE(eight.Visible());
    EXPECT_FALSE(sevenAndOne.Visible());
    EXPECT_TRUE(cake.IsPlaying());
    // Only a lower bound, because frames may already pass during the tap itself.
    EXPECT_GE(cake.CurrentFrame(), 2);
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd2")));
    // Lets the candles run on a little, so that btnT0 breaks in on a cake and a sound already
    // under way.
    Ticks(12);

    Tap(*screen, "btnT0");
    EXPECT_FALSE(eight.Visible());
    EXPECT_TRUE(sevenAndOne.Visible());
    EXPECT_EQ(cake.CurrentFrame(), 1);
    Ticks(3);
    EXPECT_FALSE(cake.IsPlaying()) << "the dots stop the candles on the bare cake";
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2"))) << "one sound at a time";
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd1")));
    ExpectEveryFileFound();

    Tap(*screen, "btnT1");
    // More ticks than the cake has frames: one that looped would have started over and not be
    // resting on its last frame.
    Ticks(cake.TotalFrames() + 2);
    EXPECT_EQ(cake.CurrentFrame(), cake.TotalFrames()) << "all eight candles stay lit";
    Tap(*screen, "btnRestart");
    EXPECT_FALSE(eight.Visible());
    EXPECT_FALSE(sevenAndOne.Visible());
    EXPECT_EQ(cake.CurrentFrame(), 1);
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2")));
}

TEST_F(Set24, TheToyBoxOf34GivesEightBalloonsAndOneOfTheRestAndTurnsByDegrees) {
    Pinwheel::Base* screen = Open(24, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip& host = Child(*screen, "host");
    Clip& panel = Child(*screen, "panelHost");
    ExpectTrayPiecesFitAFinger(panel, 34);
    Solvers solvers = SolversFor(*screen);
    // The balloons (btn10) give eight copies, laid side by side on the board.
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    Clip& balloons = Child(panel, "btn10");
    // The drop points below are reckoned from this rectangle and passed to the finger as stage
    // points.
    const platform::Rect board = Child(*screen, "board").Bounds(nullptr);
    for (int n = 0; n < 8; ++n) {
        ASSERT_TRUE(balloons.Visible()) << "used up after " << n;
        const std::optional<Point> from = Pointer::PressPoint(balloons);
        ASSERT_TRUE(from);
        // Four columns 140 apart and two rows 180 apart. Copy n = 5 falls in column 1, row 1,
        // which is 210 right and 270 down from the board's corner.
        const Point to{board.x + 70 + (n % 4) * 140, board.y + 90 + (n / 4) * 180};
        ASSERT_TRUE(Done(Finger().PressMoveRelease(balloons, *from, to)));
    }
    EXPECT_FALSE(balloons.Visible()) << "eight copies and no more";
    EXPECT_EQ(host.NumChildren(), 8);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    // The count after Build is absolute, so copies left over from the balloons would spoil it.
    ASSERT_EQ(host.NumChildren(), 0);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host.NumChildren(), 34);
    int numbers = 0;
    for (int i = 0; i < host.NumChildren(); ++i) {
        auto* copy = dynamic_cast<Clip*>(host.ChildAt(i));
        ASSERT_NE(copy, nullptr);
        // A piece is told to be a number by its text child "txt". Numbers must stand at scale 3
        // and all other pieces at 1.5.
        const bool isNumber = copy->Child<platform::Text>("txt") != nullptr;
        numbers += isNumber;
        EXPECT_EQ(copy->ScaleX(), isNumber ? 3 : 1.5);
    }
    EXPECT_EQ(numbers, 8);
    // Build takes one copy of each piece. A piece with a single copy is then gone from the tray,
    // while btn10 and btn11 still have some to give.
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(Child(panel, Name("btn", i)).Visible(), i == 10 || i == 11) << "btn" << i << " after one copy";

    for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // Every turned copy is gathered, not just one looked up. The expected list has one entry, so
    // four presses must turn a single copy by -1 degree each and leave the others straight.
    std::vector<double> turns;
    for (int i = 0; i < host.NumChildren(); ++i)
        if (host.ChildAt(i)->Rotation() != 0) turns.push_back(host.ChildAt(i)->Rotation());
    EXPECT_EQ(turns, std::vector<double>{-4});
}

TEST_F(Set24, PrevLeadsBackAlongTheGames) {
    // Nearest screen first. Game3 is part of the chain although it has no Check.
    ExpectPrevChain(24, "game7", {"Game6", "Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set24, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(24, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
