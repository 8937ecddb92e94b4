// Content set 19 on the generated assets: the shared suites over its ten
// screens, and beyond them: game1's four accepted layouts of the cards and
// its marks judged first, game3's pieces and marks both needed and its
// marks asked only once the pieces lie right, colouring counted by rows in
// any colours, apples counting by their point in the baskets and the
// tree's apples left out, the falling apples replayed and rested, the toy
// box's copy limits, scale, turn and layers, and the Prev chains.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// game3 is a judged screen in this set, so its last field is true here; only the scene and the two
// explorations have false.
const std::vector<ScreenCase> set19 = {
    {19, "qingjing", "Qingjing", "Qingjing", false}, {19, "tanmi1", "TanMi1", "TanMi", false},
    {19, "tanmi2", "TanMi2", "", false},             {19, "game1", "Game1", "Game", true},
    {19, "game2", "Game2", "", true},                {19, "game3", "Game3", "", true},
    {19, "game4", "Game4", "", true},                {19, "game5", "Game5", "", true},
    {19, "game6", "Game6", "", true},                {19, "baobao", "Baobao", "Baobao", true},
};

// Both suites draw on the one table, this one on all of it and the next on what Checked lets
// through.
INSTANTIATE_TEST_SUITE_P(Set19, EveryScreen, ::testing::ValuesIn(set19), CaseName);
INSTANTIATE_TEST_SUITE_P(Set19, CheckedScreen, ::testing::ValuesIn(Checked(set19)), CaseName);

// The helpers assert for themselves and return nothing, so the tests call them as plain steps,
// without wrapping them in Done.
class Set19 : public LessonPlayThrough<19> {
protected:
    // Hides any Tap from an outer scope for the tests of this set. It must return void, because
    // googletest's ASSERT macros return from the function they stand in.
    void Tap(Clip& screen, const std::string& name) {
        Clip* clip = Child(screen, name);
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(Done(Finger().Click(*clip)));
    }
    // Piece `piecePrefix` + key[i] onto slot `slotPrefix` + i, for every i.
    void FillSlots(Clip& screen, const char* piecePrefix, const char* slotPrefix, const std::vector<int>& key) {
        // The index is the slot and the value is the piece: the key {2, 0, 3, 1} puts piece 2 on
        // slot 0, piece 0 on slot 1, piece 3 on slot 2 and piece 1 on slot 3. A shorter key leaves
        // the last slots empty, as {0, 1, 2} does with area3.
        for (int i = 0; i < static_cast<int>(key.size()); ++i) {
            Clip* piece = Child(screen, Name(piecePrefix, key[i]));
            Clip* slot = Child(screen, Name(slotPrefix, i));
            ASSERT_TRUE(piece && slot);
            ASSERT_TRUE(Done(Finger().DragTo(*piece, Pointer::StagePoint(*slot))));
        }
    }
    // The crayon, then the choice buttons named.
    void Mark(Clip& screen, const std::vector<int>& buttons) {
        // The crayon has to come first, since the buttons are meant to be marked with it.
        Tap(screen, "color0");
        for (int b : buttons) Tap(screen, Name("btn", b));
    }
};

TEST_F(Set19, TheStoryPlaysToItsEndAndStops) {
    Pinwheel::Base* screen = Open(19, "qingjing");
    ASSERT_NE(screen, nullptr);
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

// Each case lays out four cards, marks some buttons and presses Check. Cards and marks must both
// be right, but the cards may be exchanged with others of their own number.
TEST_F(Set19, Game1AcceptsEitherCardOfFourOnEitherPlaceOfFourAndJudgesTheMarksFirst) {
    struct Case {
        const char* what;
        std::vector<int> key;  // the card on mc0 .. mc3
        std::vector<int> marks;
        const char* feedback;
    };
    const std::vector<int> right = {1, 3, 5, 7};
    // Cards 2 and 3 are the fours and belong on mc0 and mc2; cards 0 and 1 are the twos and belong
    // on mc1 and mc3. That gives two times two accepted layouts. {2, 3, 0, 1} fails because a four
    // lies on mc1 and a two on mc2.
    const Case cases[] = {
        {"the screen's own key", {2, 0, 3, 1}, right, "cheer"},
        {"the fours swapped", {3, 0, 2, 1}, right, "cheer"},
        {"both pairs swapped", {3, 1, 2, 0}, right, "cheer"},
        {"the twos swapped", {2, 1, 3, 0}, right, "cheer"},
        {"twos on the places of four", {0, 2, 1, 3}, right, "fail"},
        {"a four and a two exchanged", {2, 3, 0, 1}, right, "fail"},
        {"right cards, one wrong mark", {2, 0, 3, 1}, {1, 3, 4, 7}, "fail"},
        {"right cards, a mark forgotten", {2, 0, 3, 1}, {1, 3, 5}, "fail"},
    };
    Pinwheel::Base* screen = Open(19, "game1");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one screen, so each relies on Restart to clear the cards and marks of
        // the one before. That is also why a case ends by waiting for its feedback to finish.
        Tap(*screen, "btnRestart");
        FillSlots(*screen, "btnA", "mc", c.key);
        Mark(*screen, c.marks);
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// Here the pieces are not interchangeable as in game1: only piece i on area i will do. Each
// failing row spoils either the marks or the places and keeps the other half right, so neither
// half can pass alone.
TEST_F(Set19, Game3NeedsEveryNumberOnItsPlaceAndEveryRightMark) {
    struct Case {
        const char* what;
        std::vector<int> key;  // the piece on area0 .. area3
        std::vector<int> marks;
        const char* feedback;
    };
    const Case cases[] = {
        {"both right", {0, 1, 2, 3}, {1, 3, 5, 7}, "cheer"},
        {"right places, a wrong mark", {0, 1, 2, 3}, {0, 3, 5, 7}, "fail"},
        {"right marks, two numbers swapped", {1, 0, 2, 3}, {1, 3, 5, 7}, "fail"},
        {"right marks, a place left empty", {0, 1, 2}, {1, 3, 5, 7}, "fail"},
    };
    Pinwheel::Base* screen = Open(19, "game3");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(*screen, "btnRestart");
        FillSlots(*screen, "mc", "area", c.key);
        // The marks are made even where the places are wrong, so a fail in those rows can only
        // come from the pieces.
        Mark(*screen, c.marks);
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// With the right marks and no card placed, the choice template's check
// holds and says so in the debug output; game1 asks it first, game3 only
// once every number lies on its place.
TEST_F(Set19, Game1AsksTheMarksFirstAndGame3OnlyOnceThePiecesLieRight) {
    struct Case {
        const char* activity;
        std::size_t marksAsked;
    };
    Pinwheel::Base* screen = Open(19, "game1");
    // The second case continues from the first on the same run: game3 is reached by pressing Next
    // from game1, not opened afresh.
    for (const Case& c : {Case{"game1", 1}, Case{"game3", 0}}) {
        SCOPED_TRACE(c.activity);
        // From game1 on to game3 the way a child goes.
        while (screen && screen->crtLes != (c.activity == std::string("game1") ? "Game1" : "Game3"))
            screen = Step("btnNext");
        // A missing step gives a null screen, which also ends the loop above, so the failure shows
        // up here instead of in an endless walk.
        ASSERT_NE(screen, nullptr);
        Mark(*screen, {1, 3, 5, 7});
        // Remembers how many lines there are before this Check. The game1 case writes a "cheer"
        // line of its own, and without this mark the game3 case would count it again and see 1
        // instead of 0.
        const std::size_t before = DebugLines().Lines().size();
        EXPECT_EQ(Check(*screen), "fail");
        const auto& lines = DebugLines().Lines();
        // Counts whole lines equal to "cheer", and only those added since the mark. The visible
        // feedback is still "fail".
        EXPECT_EQ(std::count(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(), "cheer"), c.marksAsked);
        WaitForFeedbackToEnd();
    }
}

// Colours patches stroke by stroke and checks the number coloured in each row. Which patches are
// chosen, and in what colour, makes no difference as long as the counts are 2, 3, 4 and 5.
TEST_F(Set19, Game2CountsTheColouredShapesOfEachRowInAnyColours) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> strokes;  // (palette button, patch), in order
        const char* feedback;
    };
    // Two of the first row, three of the second, all four of the third,
    // five of the last.
    std::vector<std::pair<int, int>> right;
    // All with palette button 0. By rows this is 0 and 1, then 3 to 5, then 8 to 11, then 12 to
    // 16.
    for (int patch : {0, 1, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16}) right.push_back({0, patch});
    std::vector<std::pair<int, int>> mixed;
    // The same counts from other patches: 2 and 1, then 7, 5 and 3, then 11 and 8 to 10, then 17
    // and 12 to 15. The remainder by 3 picks the palette button, so patch 7 gets button 1 and
    // patch 5 gets button 2, and colours mix within a row.
    for (int patch : {2, 1, 7, 5, 3, 11, 8, 9, 10, 17, 12, 13, 14, 15}) mixed.push_back({patch % 3, patch});
    // Takes the strokes by value, so the list called right stays unchanged for the rows that
    // follow. The added stroke comes last: with {2, 0}, patch 0 is coloured a second time, and its
    // row still counts two.
    auto with = [](std::vector<std::pair<int, int>> strokes, std::pair<int, int> more) {
        strokes.push_back(more);
        return strokes;
    };
    auto without = [](std::vector<std::pair<int, int>> strokes, int patch) {
        // Removes each stroke on the patch, so that it is left uncoloured, not merely coloured
        // once less.
        std::erase_if(strokes, [&](const auto& s) { return s.second == patch; });
        return strokes;
    };
    const Case cases[] = {
        {"the first ones of each row, all red", right, "cheer"},
        {"others of each row, in three colours", mixed, "cheer"},
        {"a patch coloured again in another colour", with(right, {2, 0}), "cheer"},
        {"one more in the first row", with(right, {1, 2}), "fail"},
        {"one more in the last row", with(right, {1, 17}), "fail"},
        {"one fewer in the third row", without(right, 10), "fail"},
        {"one fewer in the second row", without(right, 4), "fail"},
    };
    Pinwheel::Base* screen = Open(19, "game2");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(*screen, "btnRestart");
        for (auto [palette, patch] : c.strokes) {
            // The colour is chosen anew before each patch, even when it does not change, so a case
            // does not depend on which colour was picked last.
            Tap(*screen, Name("btnC", palette));
            Tap(*screen, Name("btn", patch));
        }
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// Starts each case from the solved screen and moves a single apple, so a changed verdict can only
// be due to that apple.
TEST_F(Set19, Game4CountsAnAppleByItsPointAndTheTreesApplesStayOut) {
    Pinwheel::Base* screen = Open(19, "game4");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    Clip* basket = Child(*screen, "area0");
    ASSERT_NE(basket, nullptr);
    // The box is used directly for drop points, so it has to be in the same stage coordinates that
    // DragTo takes.
    const platform::Rect box = basket->Bounds(nullptr);
    struct Case {
        const char* what;
        int apple;       // moved after the right answer
        Point to;
        const char* feedback;
    };
    const double midY = box.y + box.height / 2;
    // The first two drops are at the same height and 16 apart: with a left edge at 200, an apple
    // at 208 counts and one at 192 does not. The third brings apple 14 from the tree, and one too
    // many fails just as one too few does.
    const Case cases[] = {
        {"an apple of the first basket just inside its left edge", 0, {box.x + 8, midY}, "cheer"},
        {"an apple of the first basket just outside its left edge", 0, {box.x - 8, midY}, "fail"},
        {"one more apple from the tree into the first basket", 14, {box.x + box.width - 40, midY + 30}, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        // Restart comes before solving, so the hints always begin from apples in their first
        // places and not from the one moved in the last case.
        ASSERT_TRUE(Done(solvers.SolveAll()));
        Clip* apple = Child(*screen, Name("btn", c.apple));
        ASSERT_NE(apple, nullptr);
        ASSERT_TRUE(Done(Finger().DragTo(*apple, c.to)));
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

// Taps the button twice. The second tap finds the clip resting on its last frame, so it shows that
// the button replays the fall and does not merely let it go on.
TEST_F(Set19, TheButtonLetsTheApplesFallAgainAndRestartRestsThem) {
    Pinwheel::Base* screen = Open(19, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* mc = Child(*screen, "mc");
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->CurrentFrame(), 1);
    EXPECT_FALSE(mc->IsPlaying()) << "the apples wait for the button";
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "first tap" : "second tap");
        Tap(*screen, "btn0");
        // One tick after the tap, so that the clip has surely left frame 1 when it is looked at.
        Ticks(1);
        EXPECT_TRUE(mc->IsPlaying());
        EXPECT_GE(mc->CurrentFrame(), 2);
        Ticks(mc->TotalFrames() + 2);
        EXPECT_FALSE(mc->IsPlaying());
        EXPECT_EQ(mc->CurrentFrame(), mc->TotalFrames());
    }
    Tap(*screen, "btnRestart");
    EXPECT_EQ(mc->CurrentFrame(), 1);
    EXPECT_FALSE(mc->IsPlaying());
}

// Empties five chosen tray pieces onto the board, then tests pressing and turning on the oldest
// copy.
TEST_F(Set19, TheToyBoxGivesOneCopyOrFiveAtTrayScaleEachPressedCopyOnTop) {
    Pinwheel::Base* screen = Open(19, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = Child(*screen, "host");
    Clip* panel = Child(*screen, "panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    const platform::Rect board = Child(*screen, "board")->Bounds(nullptr);
    struct Case {
        int piece, copies;
    };
    // Pieces 0, 7 and 14 give one copy each, 15 and 16 give five, which makes 13 copies in all.
    const Case cases[] = {{0, 1}, {7, 1}, {14, 1}, {15, 5}, {16, 5}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("btn" + std::to_string(c.piece));
        Clip* tray = Child(*panel, Name("btn", c.piece));
        ASSERT_NE(tray, nullptr);
        const platform::Rect size = tray->Bounds(nullptr);
        EXPECT_GE(std::min(size.width, size.height), 56) << "too small for a finger";
        for (int n = 0; n < c.copies; ++n) {
            // Asked before each copy, so a piece that ran out too soon is caught here, and the
            // check after the loop catches one that gives too many.
            ASSERT_TRUE(tray->IsShown()) << "used up after " << n;
            // Bring the piece into the tray's window first: the tray scrolls.
            const std::optional<Point> from = Pointer::PressPoint(*tray);
            ASSERT_TRUE(from);
            // Lays the copies out in rows of eight, 90 apart across and 110 down, so that none is
            // dropped on the point of another. The tenth, with made at 9, goes to column 1 of row
            // 1: 150 right of and 190 below the board's corner.
            const Point to{board.x + 60 + (made % 8) * 90, board.y + 80 + (made / 8) * 110};
            ASSERT_TRUE(Done(Finger().PressMoveRelease(*tray, *from, to)));
            ++made;
        }
        EXPECT_FALSE(tray->Visible()) << "used up after " << c.copies;
    }
    ASSERT_EQ(host->NumChildren(), made);
    for (int i = 0; i < made; ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 1);

    // Child 0 is the lowest layer, which makes the rise to the top on a press visible.
    platform::DisplayObject* first = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*first);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*first, *at, {at->x + 10, at->y + 10})));
    // The index goes from 0 to 12 with 13 copies. Nothing is added or lost, so the pointer still
    // names the same copy for the turn below.
    EXPECT_EQ(host->ChildIndex(*first), made - 1) << "a pressed copy comes to the top";
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // Two clicks add up to -2, which shows that the turn builds up and applies to the copy pressed
    // last.
    EXPECT_EQ(first->Rotation(), -2) << "one degree anticlockwise a click";
}

// Five steps back from game6, listed in the order in which Prev visits them.
TEST_F(Set19, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(19, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set19, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(19, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
