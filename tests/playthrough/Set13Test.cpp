// Content set 13 on the generated assets: the shared suites over its nine
// screens, and beyond them: the scene's buttons play their animations, the
// hidden pictures of the first exploration appear in either frame (and a
// tap on them stays on the screen, though they share the menu entries'
// names), the shape box gives its copies, the four dots join only along
// the square's sides, game2 takes any colours, and the drawing boards draw
// under the tools and clear on Restart.
#include <algorithm>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "Pinwheel/Games/DrawingBoard.h"
#include "platform/StrokeLayer.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;
using platform::Rect;

// Plays the screens of content set 13 by finger and checks what a child would see: frames, alpha,
// visibility, layers and the verdict of Check. The table of screens supplies the shared suites,
// and the fixture adds tests for single screens. Judged games run tables of taps against one open
// screen, with Restart before each row and a wait for the feedback after it. The two drawing
// boards go through one common routine that takes the screen's name. Pointers to clips are fetched
// once and kept across Restart, so Restart must reset the clips and not rebuild them.
const std::vector<ScreenCase> set13 = {
    {13, "qingjing", "Qingjing", "Qingjing", false}, {13, "tanmi1", "TanMi1", "TanMi", false},
    {13, "tanmi2", "TanMi2", "", false},             {13, "game1", "Game1", "Game", true},
    {13, "game2", "Game2", "", true},                {13, "game3", "Game3", "", false},
    {13, "game4", "Game4", "", true},                {13, "game5", "Game5", "", false},
    {13, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set13, EveryScreen, ::testing::ValuesIn(set13), CaseName);
// Game3 and game5 carry false in the table, in keeping with the board routine below, which finds
// no btnCheck on them.
INSTANTIATE_TEST_SUITE_P(Set13, CheckedScreen, ::testing::ValuesIn(Checked(set13)), CaseName);

// Every tray piece spans at least 56 px, enough for a small finger.
void ExpectFingerSized(const Clip& tray) {
    for (int i = 0; i < tray.NumChildren(); ++i) {
        const platform::DisplayObject* piece = tray.ChildAt(i);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; children with other names are passed over.
        if (piece->Name().rfind("btn", 0) != 0) continue;
        const Rect box = piece->Bounds(nullptr);
        // The longer side decides: a piece of 60 by 20 passes, one of 50 by 50 does not.
        EXPECT_GE(std::max(box.width, box.height), 56) << piece->Name();
    }
}

class Set13 : public LessonPlayThrough<13> {
protected:
    // It is a member so that it can use the fixture's helpers; the tests of game3 and game5 both
    // call it.
    void ExpectBoardDrawsUnderTheToolsAndRestartClears(const std::string& activity);
};

TEST_F(Set13, EachSceneButtonPlaysItsOwnAnimationFromFrame2ToItsEnd) {
    Pinwheel::Base* screen = Open(13, "qingjing");
    ASSERT_NE(screen, nullptr);
    Clip* ball = Child(*screen, "mc1");
    Clip* tower = Child(*screen, "mc2");
    ASSERT_TRUE(ball && tower);
    // Both animations are checked before the first tap, so that one running by itself is not taken
    // for an answer to a button.
    for (Clip* mc : {ball, tower}) {
        EXPECT_EQ(mc->CurrentFrame(), 1);
        EXPECT_FALSE(mc->IsPlaying()) << mc->Name() << " waits for its button";
    }
    // Each row names the button, the animation it starts and the one it must leave alone.
    for (const auto& [button, mc, other] : {std::tuple{"b1", ball, tower}, std::tuple{"b2", tower, ball}}) {
        SCOPED_TRACE(button);
        // The frame is read anew in each row: in the second one the ball already rests on its last
        // frame, not on frame 1.
        const int otherFrame = other->CurrentFrame();
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName(button))));
        EXPECT_TRUE(mc->IsPlaying());
        // The animation may have moved on by the time the click is done, so only a lower bound is
        // fixed.
        EXPECT_GE(mc->CurrentFrame(), 2);
        EXPECT_EQ(other->CurrentFrame(), otherFrame) << "the other animation is left alone";
        Ticks(mc->TotalFrames() + 2);
        EXPECT_FALSE(mc->IsPlaying());
        EXPECT_EQ(mc->CurrentFrame(), mc->TotalFrames());
    }
    // A second tap plays the ball's roll again.
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("b1"))));
    EXPECT_TRUE(ball->IsPlaying());
    // The ball stood on its last frame after the first roll, so an earlier frame shows that it
    // really began again.
    EXPECT_LT(ball->CurrentFrame(), ball->TotalFrames());
}

TEST_F(Set13, ThePicturesAppearInTheFrameOfTheirButtonAndRestartHidesThem) {
    Pinwheel::Base* screen = Open(13, "tanmi1");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> pictures;
    for (int i = 1; i <= 4; ++i) pictures.push_back(Child(*screen, "a" + std::to_string(i)));
    // The ASSERT inside needs a lambda that returns nothing, and it leaves only the lambda when it
    // fails. Alpha is checked with the frame because frame 1 occurs both hidden, at the start, and
    // shown, after b2.
    auto expectAll = [&](double alpha, int frame, const char* when) {
        for (Clip* picture : pictures) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->Alpha(), alpha) << picture->Name() << " " << when;
            EXPECT_EQ(picture->CurrentFrame(), frame) << picture->Name() << " " << when;
        }
    };
    expectAll(0, 1, "at the start");
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("b1"))));
    expectAll(1, 2, "after b1");
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("b2"))));
    expectAll(1, 1, "after b2");
    // After b2 the pictures are already on frame 1. Tapping b1 first puts them on frame 2, so
    // Restart has both the alpha and the frame to take back.
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("b1"))));
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    expectAll(0, 1, "after Restart");
}

TEST_F(Set13, ATapOnAPictureNamedLikeAMenuEntryStaysOnTheScreen) {
    Pinwheel::Base* screen = Open(13, "tanmi1");
    ASSERT_NE(screen, nullptr);
    // The number of loads so far is the baseline; a tap that opened another screen would raise it.
    const std::size_t loads = Loads().size();
    // Hidden, then shown: neither tap reaches the lesson menu's entries.
    for (const char* before : {"", "b1"}) {
        SCOPED_TRACE(*before ? "shown" : "hidden");
        // The empty string stands for the first round, in which no button is tapped and the
        // pictures are still hidden.
        if (*before) {
            ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName(before))));
        }
        for (int i = 1; i <= 4; ++i) {
            Clip* picture = Child(*screen, "a" + std::to_string(i));
            ASSERT_NE(picture, nullptr);
            // Raw stage events at a fixed point work for a hidden picture too, where a click would
            // need a visible target.
            const Point at = Pointer::StagePoint(*picture);
            GetStage().PointerMove(at);
            GetStage().PointerDown(at);
            GetStage().PointerUp(at);
            // A change of screen gets a few ticks to happen before the current screen is compared.
            Ticks(3);
            EXPECT_EQ(Screen(), screen) << "a tap on a" << i << " left the screen";
        }
    }
    EXPECT_EQ(Loads().size(), loads) << "a tap on a picture loaded " << Loads().back();
}

TEST_F(Set13, TheShapeBoxGivesTwoCopiesOfThreeShapesAndOneOfTheOthers) {
    Pinwheel::Base* screen = Open(13, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = Child(*screen, "host");
    Clip* panel = Child(*screen, "panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    ExpectFingerSized(*panel);
    const Rect board = screen->ClipByName("board")->Bounds(nullptr);
    Pointer finger = Finger();
    int made = 0;
    // Returns false without pressing when the piece is missing, offers no point to press or is
    // used up, which lets the loop below use it to probe the limits.
    auto copyOut = [&](int piece) {
        Clip* tray = panel->ClipByName("btn" + std::to_string(piece));
        const std::optional<Point> from = tray ? Pointer::PressPoint(*tray) : std::nullopt;
        if (!from || !tray->IsShown()) return false;
        // The drop points form a grid of six to a row, 130 apart, so that copies do not pile up.
        // With made at 7 the copy goes to column 1 of row 1, at 230, 230 from the board's corner.
        const Point to{board.x + 100 + (made % 6) * 130, board.y + 100 + (made / 6) * 130};
        // Only attempts that get past the guard take a place in the grid; a refused one leaves no
        // gap.
        ++made;
        return finger.PressMoveRelease(*tray, *from, to).Ok();
    };
    for (int piece = 0; piece < 13; ++piece) {
        SCOPED_TRACE("btn" + std::to_string(piece));
        const bool twice = piece == 4 || piece == 7 || piece == 8;
        EXPECT_TRUE(copyOut(piece));
        // For a single piece this second attempt must be refused, for the other three it must
        // succeed.
        EXPECT_EQ(copyOut(piece), twice);
        if (twice) {
            EXPECT_FALSE(copyOut(piece)) << "two copies at most";
        }
        EXPECT_FALSE(panel->ClipByName("btn" + std::to_string(piece))->Visible()) << "used up";
    }
    // Ten pieces give one copy and three give two: 10 + 6 = 16.
    ASSERT_EQ(host->NumChildren(), 16);
    for (int i = 0; i < host->NumChildren(); ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2);

    // The rotate button turns the copy released last by 45 degrees; a
    // pressed copy comes to the top.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    std::vector<double> turns;
    // Every turned copy is collected, so the comparison with a single 90 also proves that the
    // other fifteen stayed straight.
    for (int i = 0; i < host->NumChildren(); ++i)
        if (host->ChildAt(i)->Rotation() != 0) turns.push_back(host->ChildAt(i)->Rotation());
    EXPECT_EQ(turns, std::vector<double>{90});
    platform::DisplayObject* bottom = host->ChildAt(0);
    // The last row of the grid holds four copies and ends at x + 490, so this place lies to the
    // right of them.
    ASSERT_TRUE(Done(Finger().DragTo(*bottom, {board.x + 700, board.y + 380})));
    EXPECT_EQ(host->ChildAt(host->NumChildren() - 1), bottom);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    // Restart has to refill the tray as well as empty the board, or the used-up pieces would stay
    // hidden.
    for (int piece = 0; piece < 13; ++piece) EXPECT_TRUE(panel->ClipByName("btn" + std::to_string(piece))->Visible());
}

// The four dots: which taps show which sides, and which corner stays chosen.
TEST_F(Set13, TheDotsJoinOnlyAlongTheSidesOfTheSquare) {
    struct Case {
        std::vector<int> taps;
        std::vector<bool> sides;   // line0 .. line3 visible
        std::optional<int> chosen;  // the corner on frame 2
    };
    // Side k joins corner k to the next one round, and line3 closes from 3 to 0. In {1, 3, 2}
    // corner 1 is chosen, 3 lies opposite and is ignored, and 2 then joins with 1 along line1.
    // Tapping the chosen corner again, as in {2, 2}, drops the choice, and joining a pair twice
    // leaves its side shown.
    const Case cases[] = {
        {{0, 1}, {true, false, false, false}, std::nullopt},
        {{1, 0}, {true, false, false, false}, std::nullopt},
        {{3, 0}, {false, false, false, true}, std::nullopt},
        {{0, 2}, {false, false, false, false}, 0},  // opposite corners do nothing
        {{1, 3, 2}, {false, true, false, false}, std::nullopt},
        {{2, 2}, {false, false, false, false}, std::nullopt},
        {{2}, {false, false, false, false}, 2},
        {{0, 1, 0, 1}, {true, false, false, false}, std::nullopt},
    };
    Pinwheel::Base* screen = Open(13, "game1");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> corners, lines;
    for (int k = 0; k < 4; ++k) {
        corners.push_back(Child(*screen, "btn" + std::to_string(k)));
        lines.push_back(Child(*screen, "line" + std::to_string(k)));
    }
    // The sides are read in index order, so the result compares directly with a row's list.
    auto state = [&] {
        std::vector<bool> sides;
        for (Clip* line : lines) sides.push_back(line->Visible());
        return sides;
    };
    // Before the crayon, no tap counts.
    ASSERT_TRUE(Done(Finger().Click(*corners[0])));
    ASSERT_TRUE(Done(Finger().Click(*corners[1])));
    EXPECT_EQ(state(), std::vector<bool>(4, false));
    // The first corner must not even be chosen, or it would join with the first tap made after the
    // crayon is picked up.
    EXPECT_EQ(corners[0]->CurrentFrame(), 1);
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("color0"))));

    for (const Case& c : cases) {
        std::string name;
        for (int k : c.taps) name += std::to_string(k) + " ";
        SCOPED_TRACE("taps " + name);
        // Restart keeps the crayon: the taps count at once.
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
        for (int k : c.taps) ASSERT_TRUE(Done(Finger().Click(*corners[static_cast<std::size_t>(k)])));
        EXPECT_EQ(state(), c.sides);
        // An empty optional equals no k, so a row without a chosen corner expects frame 1 on all
        // four.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(corners[k]->CurrentFrame(), c.chosen == k ? 2 : 1) << "corner " << k;
        // No row shows more than one side, so the same verdict holds for each of them.
        EXPECT_EQ(Check(*screen), "fail") << "the square is not closed";
        WaitForFeedbackToEnd();
    }
    // All four sides, in any order of pairs: the square.
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    // The pairs show sides 2, 3, 1 and 0, some tapped against the numbering. Each join clears the
    // choice, so the next pair starts afresh.
    for (auto [a, b] : {std::pair{2, 3}, std::pair{0, 3}, std::pair{2, 1}, std::pair{1, 0}}) {
        ASSERT_TRUE(Done(Finger().Click(*corners[static_cast<std::size_t>(a)])));
        ASSERT_TRUE(Done(Finger().Click(*corners[static_cast<std::size_t>(b)])));
    }
    EXPECT_EQ(state(), std::vector<bool>(4, true));
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set13, Game2CheersWhenEveryShapeHasAnyColourAndFailsWithOneLeftWhite) {
    struct Case {
        std::vector<int> palette;  // the colour chosen before patch i, or -1 to leave it white
        const char* expected;
    };
    // The cheering rows include one colour on all four shapes and a repeated pair, so the verdict
    // cannot depend on which colours are used.
    const Case cases[] = {
        {{0, 1, 2, 3}, "cheer"},
        {{3, 3, 3, 3}, "cheer"},
        {{2, 0, 2, 0}, "cheer"},
        {{0, 1, 2, -1}, "fail"},
        {{-1, 1, 1, 1}, "fail"},
        {{-1, -1, -1, -1}, "fail"},
    };
    Pinwheel::Base* screen = Open(13, "game2");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.palette));
        // Without Restart the row {0, 1, 2, -1} would find btn3 still coloured from the row before
        // it and would cheer.
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
        for (int i = 0; i < 4; ++i) {
            // A negative entry skips both taps, the one on the palette and the one on the shape.
            if (c.palette[static_cast<std::size_t>(i)] < 0) continue;
            ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnC" + std::to_string(c.palette[static_cast<std::size_t>(i)])))));
            ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn" + std::to_string(i)))));
        }
        EXPECT_EQ(Check(*screen), c.expected);
        WaitForFeedbackToEnd();
    }
}

// A drawing board: its drawing group takes the paper's place at child index
// 10, under every tool; a stroke draws in the chosen crayon, Restart clears it.
void Set13::ExpectBoardDrawsUnderTheToolsAndRestartClears(const std::string& activity) {
    Pinwheel::Base* screen = Open(13, activity);
    ASSERT_NE(screen, nullptr);
    // The canvas is found by its hint, and there must be exactly one, since the rest of the
    // routine works on the first alone.
    const std::vector<Hinted> canvases = Hints::Find(*screen, "canvas");
    ASSERT_EQ(canvases.size(), 1u);
    Clip* board = canvases.front().clip.Get();
    EXPECT_EQ(board->Name(), "mcBoard");
    // The drawing group is reached as the board's parent, which also proves that the board was
    // moved into it.
    Clip* group = board->Parent();
    ASSERT_EQ(group->Parent(), screen);
    EXPECT_EQ(screen->ChildIndex(*group), 10);
    // Later children are drawn over earlier ones, so each tool needs an index above the group's 10
    // to stay visible over the strokes.
    for (const char* tool : {"mcColorBoard", "region", "mcPen", "btnRestart", "btnReturn", "btnIntro", "btnPrev"})
        EXPECT_GT(screen->ChildIndex(*screen->ChildByName(tool)), 10) << tool << " lies under the drawing";
    EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr) << "nothing is judged, so there is no Check";

    platform::StrokeLayer* strokes = nullptr;
    // The loop ends at the first stroke layer, wherever it lies in the group, and leaves a null
    // pointer if there is none.
    for (int i = 0; i < group->NumChildren() && !strokes; ++i) strokes = dynamic_cast<platform::StrokeLayer*>(group->ChildAt(i));
    ASSERT_NE(strokes, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Draw()));
    // A stroke must exist first, or the zero after Restart would prove nothing.
    EXPECT_GT(strokes->SegmentCount(), 0);
    EXPECT_EQ(screen->ClipByName("mcPen")->CurrentFrame(), 2) << "the pen shows the red crayon";
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(strokes->SegmentCount(), 0);
}

TEST_F(Set13, Game3DrawsUnderTheToolsAndRestartClears) { ExpectBoardDrawsUnderTheToolsAndRestartClears("game3"); }

TEST_F(Set13, Game5DrawsUnderTheToolsAndRestartClears) { ExpectBoardDrawsUnderTheToolsAndRestartClears("game5"); }

TEST_F(Set13, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(13, "game5", {"Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set13, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(13, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
