// Content set 4 on the generated assets: the shared suites over the screens
// a child reaches from the lesson menu, and beyond them: each box opens to
// show how many, the groups count themselves before they are linked, the
// drawing boards sit where their screens put them and draw with the tools
// chosen, each box must hold its number of apples, mirror links, and the
// two games that no menu entry reaches (game7 and game8), opened directly.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/StrokeLayer.h"
#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;
using platform::Rect;

// game7 and game8 follow game6, which has no Next: the play-through opens
// them as game6 would ask for them.
const std::vector<ScreenCase> set04 = {
    {4, "qingjing", "Qingjing", "Qingjing", false}, {4, "tanmi1", "TanMi1", "TanMi", false},
    {4, "tanmi2", "TanMi2", "", false},             {4, "game1", "Game1", "Game", false},
    {4, "game2", "Game2", "", true},                {4, "game3", "Game3", "", false},
    {4, "game4", "Game4", "", false},               {4, "game5", "Game5", "", true},
    {4, "game6", "Game6", "", true},                {4, "game7", "Game7", "", true},
    {4, "game8", "Game8", "", true},                {4, "baobao", "Baobao", "Baobao", true},
};
// One table feeds the three shared suites, so a screen added to set04 joins EveryScreen by itself.
// The swap suite takes its screens from the names spelled out in its own list, which needs a
// separate edit.
INSTANTIATE_TEST_SUITE_P(Set04, EveryScreen, ::testing::ValuesIn(set04), CaseName);
INSTANTIATE_TEST_SUITE_P(Set04, CheckedScreen, ::testing::ValuesIn(Checked(set04)), CaseName);
INSTANTIATE_TEST_SUITE_P(Set04, SwappableScreen, ::testing::ValuesIn(Only(set04, {"baobao", "game5", "game6"})), CaseName);

// Base for the parameterised fixtures further down as well as for the plain tests. The two finders
// return null when nothing matches, so callers assert on the result before using it.
class Set04 : public LessonPlayThrough<4> {
protected:
    // game7 and game8 are reached by no menu entry and no Next: the
    // play-through asks for them from game6, as the lesson menu's "LoadSwf".
    Pinwheel::Base* OpenDirectly(const std::string& activity) { return Open(4, activity); }

    // The drawing group: the screen's child that holds mcBoard.
    static Clip* DrawingGroupOf(Pinwheel::Base& screen) {
        // The group is recognised by what it holds, not by a name or a position, because its
        // position is one of the things the drawing test checks. The first match in child order
        // wins.
        for (int i = 0; i < screen.NumChildren(); ++i)
            if (auto* clip = dynamic_cast<Clip*>(screen.ChildAt(i)); clip && clip->ChildByName("mcBoard")) return clip;
        return nullptr;
    }
    static platform::StrokeLayer* StrokesOf(Clip& group) {
        // Looks at direct children only and goes by type; a layer nested deeper would not be
        // found.
        for (int i = 0; i < group.NumChildren(); ++i)
            if (auto* layer = dynamic_cast<platform::StrokeLayer*>(group.ChildAt(i))) return layer;
        return nullptr;
    }

    // Each box gets as many apples as its hint asks for, or the counts given.
    Outcome FillBoxes(Pinwheel::Base& screen, std::optional<std::vector<int>> counts = std::nullopt) {
        // Boxes are taken in the order Hints::Find returns them, and counts is indexed by that
        // same order. A given list therefore needs an entry for every box found.
        std::vector<Hinted> boxes = Hints::Find(screen, "area");
        std::vector<Hinted> apples = Hints::Find(screen, "piece");
        // Runs on across the boxes and is never reset, so no apple is dragged twice: with counts 1
        // and 3, the first box takes apple 0 and the second takes apples 1 to 3.
        std::size_t next = 0;
        Pointer finger = Finger();
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            // A hint without a count reads as 0, and that box is left empty.
            const int count = counts ? (*counts)[b] : boxes[b].hint.value("count", 0);
            const Rect box = boxes[b].clip->Bounds(nullptr);
            for (int i = 0; i < count; ++i) {
                if (next >= apples.size()) return Outcome::Problem("more apples asked for than there are");
                // Spreads the apples over three columns at 25, 50 and 75 percent of the width and
                // over rows that start at 35 percent of the height and step by 30. Apple i = 4
                // lands in column 1, row 1: 50 percent across, 65 percent down. The integer
                // division i / 3 picks the row. A seventh apple would drop at 95 percent, close to
                // the lower edge.
                const Point spot{box.x + box.width * (0.25 + 0.25 * (i % 3)),
                                 box.y + box.height * (0.35 + 0.3 * (i / 3))};
                // The first drag that fails ends the filling, and its outcome goes back to the
                // caller, so the test reports that drag and not a puzzling Check result later.
                if (Outcome moved = finger.DragTo(*apples[next++].clip, spot); !moved) return moved;
            }
        }
        return Outcome::Fine();
    }
};

TEST_F(Set04, EachButtonOpensItsBoxForGoodAndRestartClosesThemAll) {
    Pinwheel::Base* screen = Open(4, "tanmi1");
    ASSERT_NE(screen, nullptr);
    // Reads the frames afresh on every call, in the order mc0 to mc4. Frame 1 is a closed box and
    // frame 2 an open one.
    auto frames = [&] {
        std::vector<int> shown;
        for (int i = 0; i < 5; ++i) shown.push_back(screen->ClipByName("mc" + std::to_string(i))->CurrentFrame());
        return shown;
    };
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1, 1}));
    Clip* fourth = screen->ClipByName("btn3");
    ASSERT_NE(fourth, nullptr);
    for (int tap = 0; tap < 2; ++tap) ASSERT_TRUE(Done(Finger().Click(*fourth)));
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 2, 1})) << "a second tap leaves the box open";
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn0"))));
    EXPECT_EQ(frames(), (std::vector<int>{2, 1, 1, 2, 1}));
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(Set04, TheToyBoxGivesOneCopyOfEachPieceAndNumeralsThreeTimesTheirSize) {
    Pinwheel::Base* screen = Open(4, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    // Every piece in the box is big enough for a small finger.
    for (int i = 0; i < panel->NumChildren(); ++i) {
        const platform::DisplayObject* piece = panel->ChildAt(i);
        // rfind with position 0 matches only at the start of the name, so children whose names do
        // not begin with btn are skipped.
        if (piece->Name().rfind("btn", 0) != 0) continue;
        const platform::Rect box = piece->Bounds(nullptr);
        // The longer side decides: a piece 20 wide and 60 high passes.
        EXPECT_GE(std::max(box.width, box.height), 56) << piece->Name();
    }
    const Rect board = screen->ClipByName("board")->Bounds(nullptr);
    Pointer finger = Finger();
    // The order matters: btn5, the toy, is released last, and that makes it the copy the rotate
    // button turns at the end of the test.
    for (const auto& [piece, to] : std::vector<std::pair<std::string, Point>>{
             {"btn2", {board.x + 150, board.y + 200}}, {"btn5", {board.x + 400, board.y + 200}}}) {
        Clip* tray = panel->ClipByName(piece);
        ASSERT_NE(tray, nullptr);
        const std::optional<Point> from = Pointer::PressPoint(*tray);
        ASSERT_TRUE(from);
        ASSERT_TRUE(Done(finger.PressMoveRelease(*tray, *from, to)));
        EXPECT_FALSE(tray->Visible()) << piece << " yields one copy";
    }
    ASSERT_EQ(host->NumChildren(), 2);
    Clip* numeral = nullptr;
    Clip* toy = nullptr;
    // The copies are told apart by content and not by child order: the one with a txt child is the
    // numeral. Were both of one kind, one pointer would stay null and the assertion after the loop
    // would stop the test.
    for (int i = 0; i < host->NumChildren(); ++i) {
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(i));
        ASSERT_NE(copy, nullptr);
        (copy->Child<platform::Text>("txt") ? numeral : toy) = copy;
    }
    ASSERT_TRUE(numeral && toy);
    EXPECT_EQ(numeral->Child<platform::Text>("txt")->GetText(), "3");
    EXPECT_EQ(numeral->ScaleX(), 3);
    EXPECT_EQ(toy->ScaleX(), 1);
    // Each tap of the rotate button turns the copy released last one degree anticlockwise.
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    // Positive rotation is clockwise, so three taps of one degree the other way give -3. The
    // numeral stays at 0 because it was released before the toy.
    EXPECT_EQ(toy->Rotation(), -3);
    EXPECT_EQ(numeral->Rotation(), 0);
}

// The drawing screens and the child index of their drawing group (-1: above
// every child but the pen).
struct BoardCase {
    // Also serves as the test's name suffix, so it may hold only characters that GoogleTest
    // accepts in a name.
    std::string activity;
    int groupIndex;
    // Lets GoogleTest print the screen's name in a failure message instead of the raw bytes of the
    // struct.
    friend std::ostream& operator<<(std::ostream& out, const BoardCase& c) { return out << c.activity; }
};
// Set04 already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class Set04Drawing : public Set04, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(Set04Drawing, TheBoardLiesWhereItsScreenPutsItAndDrawsWithTheToolsChosen) {
    const BoardCase& c = GetParam();
    Pinwheel::Base* screen = Open(4, c.activity);
    ASSERT_NE(screen, nullptr);
    Clip* group = DrawingGroupOf(*screen);
    ASSERT_NE(group, nullptr);
    Clip* pen = screen->ClipByName("mcPen");
    ASSERT_NE(pen, nullptr);
    // A higher child index is drawn later and so lies on top; the layer checks below compare these
    // indices.
    const int index = screen->ChildIndex(*group);
    if (c.groupIndex < 0) {
        // Starts just past the group, so whatever lies beneath it is not judged here. The loop
        // also passes when nothing lies above.
        for (int i = index + 1; i < screen->NumChildren(); ++i)
            EXPECT_EQ(screen->ChildAt(i), pen) << "only the pen lies above the board";
    } else {
        EXPECT_EQ(index, c.groupIndex);
        // Beneath it only the page; the tools and the standard buttons lie above.
        for (const char* above : {"mcColorBoard", "region", "btnRestart", "btnIntro"})
            EXPECT_GT(screen->ChildIndex(*screen->ChildByName(above)), index) << above;
    }

    // The thickest line in blue: the pen shows its colour.
    Clip* tools = screen->ClipByName("region");
    Clip* colours = screen->ClipByName("mcColorBoard");
    ASSERT_TRUE(tools && colours);
    ASSERT_TRUE(Done(Finger().Click(*tools->ChildByName("btnL4"))));
    ASSERT_TRUE(Done(Finger().Click(*colours->ChildByName("btnC2"))));
    // Frame 4 belongs to the blue just chosen, while frame 1 is the pen at rest, which Restart
    // brings back below. The chosen tool and colour buttons mark themselves with frame 2.
    EXPECT_EQ(pen->CurrentFrame(), 4);
    EXPECT_EQ(tools->ClipByName("btnL4")->CurrentFrame(), 2);
    EXPECT_EQ(colours->ClipByName("btnC2")->CurrentFrame(), 2);

    // This pointer is used again after Restart, so the test relies on the layer being emptied in
    // place and not replaced by a new one.
    platform::StrokeLayer* strokes = StrokesOf(*group);
    ASSERT_NE(strokes, nullptr);
    const Rect board = group->ChildByName("mcBoard")->Bounds(nullptr);
    const Point middle{board.x + board.width / 2, board.y + board.height / 2};
    // A shallow V to the right of the middle. It must leave some segments, or the comparison with
    // the press on the palette and the emptying by Restart would prove nothing.
    ASSERT_TRUE(Done(Finger().Stroke(*group, {middle, {middle.x + 80, middle.y + 40}, {middle.x + 160, middle.y}})));
    EXPECT_GT(strokes->SegmentCount(), 0);

    // A press on the colour board starts no line.
    const long drawn = strokes->SegmentCount();
    const Rect palette = colours->Bounds(nullptr);
    // Halfway across the palette and 12 above its lower edge; the drag below then goes 30 upwards.
    const Point onTools{palette.x + palette.width / 2, palette.y + palette.height - 12};
    // The stage is driven by hand here, because this is a press that should draw nothing. The
    // ticks between the steps give the frame code time to add a segment before the count is read.
    GetStage().PointerMove(onTools);
    Ticks(1);
    GetStage().PointerDown(onTools);
    GetStage().PointerMove({onTools.x, onTools.y - 30});
    Ticks(2);
    GetStage().PointerUp({onTools.x, onTools.y - 30});
    Ticks(1);
    EXPECT_EQ(strokes->SegmentCount(), drawn);

    // Restart empties the board and puts the pen at rest; the tools stay chosen.
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(strokes->SegmentCount(), 0);
    EXPECT_EQ(pen->CurrentFrame(), 1);
    EXPECT_EQ(tools->ClipByName("btnL4")->CurrentFrame(), 2);
    EXPECT_EQ(colours->ClipByName("btnC2")->CurrentFrame(), 2);
}

// The 10 is an exact child index: putting another child beneath the group in game3 or game4 shifts
// it and must be followed here.
INSTANTIATE_TEST_SUITE_P(Set04, Set04Drawing,
                         ::testing::Values(BoardCase{"game1", -1}, BoardCase{"game3", 10}, BoardCase{"game4", 10}),
                         [](const auto& info) { return info.param.activity; });

// How many apples go into each box, by a child's hand: none means as the
// boxes ask.
struct BoxCase {
    std::string name;
    // No list and a list of zeros differ: the first falls back on the hints, the second leaves
    // every box empty.
    std::optional<std::vector<int>> counts;
    std::string feedback;
    friend std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.name; }
};
class Set04Boxes : public Set04, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Set04Boxes, EachBoxMustHoldItsNumberOfApples) {
    const BoxCase& c = GetParam();
    Pinwheel::Base* screen = Open(4, "game2");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Done(FillBoxes(*screen, c.counts)));
    EXPECT_EQ(Check(*screen), c.feedback);
    // Lets the first feedback finish, so that the answer read after Restart belongs to the second
    // Check.
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    // This says most in the AsAsked case, where the same screen has just cheered; the other cases
    // expect a fail both times.
    EXPECT_EQ(Check(*screen), "fail") << "Restart takes the apples back out";
}

// Undoing the swap in the last case shows what the boxes ask for: 1, 3, 2 and 5, eleven apples in
// all. The second case places ten, with 4 in the last box. The third moves that missing apple to
// the third box, so the total is right and only the spread is wrong.
INSTANTIATE_TEST_SUITE_P(Set04, Set04Boxes,
                         ::testing::Values(BoxCase{"AsAsked", std::nullopt, "cheer"},
                                           BoxCase{"OneAppleLeftOutside", std::vector<int>{1, 3, 2, 4}, "fail"},
                                           BoxCase{"OneAppleInTheWrongBox", std::vector<int>{1, 3, 3, 4}, "fail"},
                                           BoxCase{"TheFirstTwoBoxesSwapped", std::vector<int>{3, 1, 2, 5}, "fail"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Set04, BaobaosGroupsCountThemselvesAndRestartStopsThemAndTheLinks) {
    Pinwheel::Base* screen = Open(4, "baobao");
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Clip* group = screen->ClipByName("mc" + std::to_string(i));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->CurrentFrame(), 1);
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn" + std::to_string(i)))));
        EXPECT_TRUE(group->IsPlaying());
        EXPECT_GE(group->CurrentFrame(), 2);
        // Groups tapped earlier must have left frame 1 and not been rewound by a later tap.
        // Whether they still play is left open, since one may have finished counting by now.
        for (int other = 0; other < i; ++other)
            EXPECT_TRUE(screen->ClipByName("mc" + std::to_string(other))->CurrentFrame() > 1);
    }
    Solvers solvers = SolversFor(*screen);
    // The links are made after the groups were set going, so the cheer also shows that counting
    // does not get in the way of linking.
    ASSERT_TRUE(Done(solvers.LinkPoints()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(screen->ClipByName("mc" + std::to_string(i))->CurrentFrame(), 1);
    EXPECT_EQ(Check(*screen), "fail") << "Restart removes the links";
}

TEST_F(Set04, MirrorLinksCheerAndANeighbourLinkFails) {
    Pinwheel::Base* screen = Open(4, "game5");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.LinkPoints()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // The cheer above proves that the links were right, so this single link between neighbours is
    // what turns the result to a fail.
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn0"))));
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn1"))));
    EXPECT_EQ(Check(*screen), "fail");
}

// The games after game6, which no entry of the lesson menu reaches.
class Set04Unreached : public Set04, public ::testing::WithParamInterface<std::string> {};

TEST_P(Set04Unreached, OpensDirectlyAndPlaysLikeTheGameItRepeats) {
    const std::string activity = GetParam();
    // Drops the four letters of "game" and keeps the number: "game7" gives "Game7". The label is
    // compared with crtLes and also forms the name of the intro sound.
    const std::string label = "Game" + activity.substr(4);
    Pinwheel::Base* screen = OpenDirectly(activity);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, label);
    for (const std::string& path : StartedOnArrival())
        EXPECT_EQ(path.find("_Title.mp3"), std::string::npos) << "reached after game6, it plays no title";
    // Forgets the sounds of the arrival, so the exact comparison below sees just what btnIntro
    // started. It has to come after the title check, which looks at the arrival.
    ClearSounds();
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnIntro"))));
    EXPECT_EQ(Started(), std::vector<std::string>{Sound(label + "_Intro")});
    ExpectEveryFileFound();
    auto* caption = screen->Child<platform::Text>("txtCaption");
    ASSERT_NE(caption, nullptr);
    // The limit is 1.95 times the font size. At size 20 the caption must stay below 39, which
    // leaves room for one line but not for two.
    EXPECT_LT(caption->Height(), caption->Style().size * 1.3 * 1.5) << "the caption wraps";

    Solvers solvers = SolversFor(*screen);
    // The untouched screen has to fail first; otherwise the cheer after SolveAll would not show
    // that solving made the difference.
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(solvers.SolveAll()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // Restart clears the solved state, so the mistake is made on a fresh screen and not on top of
    // a right answer. The same holds before the swapped answer below.
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    ASSERT_TRUE(Done(solvers.SolveWithMistake()));
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    ASSERT_TRUE(Done(solvers.SolveWithSwappedAnswer()));
    EXPECT_EQ(Check(*screen), "fail");
}

// Without a name function GoogleTest numbers these tests 0 and 1, so a failure is matched to its
// game through the printed parameter.
INSTANTIATE_TEST_SUITE_P(Set04, Set04Unreached, ::testing::Values("game7", "game8"));

TEST_F(Set04, Game7And8LeadToEachOtherAndGame7BackToGame6) {
    Pinwheel::Base* screen = OpenDirectly("game7");
    ASSERT_NE(screen, nullptr);
    // Each step leads to another screen, so the pointer is replaced and checked anew before
    // anything is read from it.
    screen = Step("btnNext");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, "Game8");
    EXPECT_EQ(screen->ChildByName("btnNext"), nullptr) << "game8 is the last game";
    screen = Step("btnPrev");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, "Game7");
    screen = Step("btnPrev");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, "Game6");
}

// The labels stand in the order they are reached going back, starting with the screen before game6
// and ending at Game1.
TEST_F(Set04, PrevLeadsBackFromGame6WhichHasNoNext) {
    ExpectPrevChain(4, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set04, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(4, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
