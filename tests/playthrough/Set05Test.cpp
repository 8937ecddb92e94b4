// Content set 5 on the generated assets: the shared suites over the screens
// that the menu and Next reach, and beyond them: the ten-piece games end in
// their closing animation before the cheer (and say nothing once the child
// has left), the cat steps only onto the next stone, the five buttons play
// only their own animation, the toy box copies numbers big, the drawing
// lies under its tools, and game 2 wants every piece counted. Games 7 and 8
// lie past game 6, which has no Next: they are opened directly.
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

// Plays the screens of one lesson with simulated taps and drags and compares frames, visibility,
// positions and sounds with what each screen should show. The table feeds two shared suites, and
// the test classes further down all build on Set05, which adds a way to game7 and game8. A test
// opens a screen, looks up its clips by name, acts through Finger or Solvers and then reads the
// clips. A check brings up cheer or fail feedback, and a test that goes on after it first waits
// for that to end.
const std::vector<ScreenCase> set05 = {
    {5, "qingjing", "Qingjing", "Qingjing", false}, {5, "tanmi1", "TanMi1", "TanMi", false},
    {5, "tanmi2", "TanMi2", "", false},             {5, "game1", "Game1", "Game", false},
    {5, "game2", "Game2", "", true},                {5, "game3", "Game3", "", true},
    {5, "game4", "Game4", "", true},                {5, "game5", "Game5", "", true},
    {5, "game6", "Game6", "", true},                {5, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set05, EveryScreen, ::testing::ValuesIn(set05), CaseName);
// game1 has false in its last column, in keeping with the drawing test below, which expects no
// btnCheck there.
INSTANTIATE_TEST_SUITE_P(Set05, CheckedScreen, ::testing::ValuesIn(Checked(set05)), CaseName);

class Set05 : public PlayThrough {
protected:
    // Game 7 or game 8, reached as game 6's Next would reach it if it had one.
    Pinwheel::Base* OpenPastGame6(const std::string& activity) {
        // LoadGameOrTanmi is called on the shared part of a live screen and takes that screen as
        // an argument, so game6 has to be open first.
        Pinwheel::Base* from = Open(5, "game6");
        if (!from) return nullptr;
        from->common.LoadGameOrTanmi(activity, *from);
        // The change of screen takes time, so it is polled one tick at a time for at most 12
        // ticks. Screen() can be null in between, hence the null test first. The loop ends when
        // Game6 has gone; it does not compare the new screen's name with the activity.
        for (int tick = 0; tick < 12; ++tick) {
            Ticks(1);
            if (Pinwheel::Base* shown = Screen(); shown && shown->crtLes != "Game6") return shown;
        }
        // ASSERT macros need a void function, so the failure is only recorded here. The null
        // result then makes the caller's ASSERT_NE end the test.
        ADD_FAILURE() << activity << " did not open";
        return nullptr;
    }

    Pinwheel::Base* OpenTenPieceGame(const std::string& activity) {
        return activity == "game5" ? Open(5, activity) : OpenPastGame6(activity);
    }

    // Scans only the entries from index loadsBefore on, so the caller must take Loads().size()
    // before the action under test. With 40 loads noted, entry 40 is the first one looked at.
    bool AnyCheerLoadedSince(std::size_t loadsBefore) const {
        for (std::size_t i = loadsBefore; i < Loads().size(); ++i)
            if (Loads()[i].find("Swfs/dui") != std::string::npos) return true;
        return false;
    }
};

class TenPieceGame : public Set05, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Set05, TenPieceGame, ::testing::Values("game5", "game7"));

TEST_P(TenPieceGame, ARightRowHidesThePiecesAndCheersAtTheEndOfTheAnimation) {
    Pinwheel::Base* screen = OpenTenPieceGame(GetParam());
    ASSERT_NE(screen, nullptr);
    Clip* anime = screen->ClipByName("mcAnime");
    ASSERT_NE(anime, nullptr);
    // More than two frames leave at least one between the first and the last, so the test can see
    // the animation under way before it is over.
    ASSERT_GT(anime->TotalFrames(), 2);
    EXPECT_EQ(anime->CurrentFrame(), 1);
    // The places are noted before the solver moves anything; after Restart each piece must be back
    // on exactly the same point.
    std::vector<Point> start;
    for (int i = 0; i < 10; ++i) start.push_back(Pointer::StagePoint(*screen->ChildByName("btn" + std::to_string(i))));

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    // The button is pressed on its own here, because the feedback is due only after the animation
    // and must still be empty three lines on.
    ASSERT_TRUE(Done(solvers.Press("btnCheck")));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(screen->ChildByName("btn" + std::to_string(i))->Visible()) << i;
    EXPECT_GT(anime->CurrentFrame(), 1) << "the closing animation plays";
    EXPECT_EQ(FeedbackShown(*screen), "") << "no cheer before the animation's end";
    // The animation has already left frame 1, so ticking its full length takes it past the end.
    // The spare ticks show that it holds the last frame instead of starting over.
    Ticks(anime->TotalFrames());
    EXPECT_EQ(anime->CurrentFrame(), anime->TotalFrames());
    EXPECT_FALSE(anime->IsPlaying()) << "the animation stops at its last frame";
    EXPECT_EQ(FeedbackShown(*screen), "cheer");
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(anime->CurrentFrame(), 1);
    for (int i = 0; i < 10; ++i) {
        Clip* piece = screen->ClipByName("btn" + std::to_string(i));
        EXPECT_TRUE(piece->Visible()) << i;
        EXPECT_EQ(Pointer::StagePoint(*piece), start[i]) << i;
    }
}

TEST_P(TenPieceGame, AWrongRowFailsAtOnceAndKeepsThePieces) {
    Pinwheel::Base* screen = OpenTenPieceGame(GetParam());
    ASSERT_NE(screen, nullptr);
    Clip* anime = screen->ClipByName("mcAnime");
    ASSERT_NE(anime, nullptr);
    // Both kinds of wrong row run on the same screen, so each round has to end with Restart, which
    // clears the row for the next solver.
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped answer" : "plain mistake");
        Solvers solvers = SolversFor(*screen);
        ASSERT_TRUE(Done(swapped ? solvers.SolveWithSwappedAnswer() : solvers.SolveWithMistake()));
        EXPECT_EQ(Check(*screen), "fail");
        // Frame 1 is the rest frame, so a wrong row must leave the clip untouched, while a right
        // row has moved it on by this point.
        EXPECT_EQ(anime->CurrentFrame(), 1) << "no closing animation for a wrong row";
        EXPECT_TRUE(screen->ChildByName("btn0")->Visible());
        WaitForFeedbackToEnd();
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    }
}

// Return, Prev and Next while the closing animation runs: the animation
// stops, and no cheer comes over the screen on its way out. Restart stops
// it too, and the pieces come back instead.
class InterruptingGame5 : public Set05, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Set05, InterruptingGame5, ::testing::Values("btnReturn", "btnPrev", "btnNext", "btnRestart"));

TEST_P(InterruptingGame5, TheClosingAnimationShowsNoCheerAndPlaysNone) {
    Pinwheel::Base* screen = Open(5, "game5");
    ASSERT_NE(screen, nullptr);
    // Return, Prev and Next take the screen away during the test, so the clip is held through a
    // Ref and tested again before its use after the press.
    platform::Ref<Clip> anime(screen->ClipByName("mcAnime"));
    ASSERT_TRUE(anime);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    // The mark is set after solving and before Check. Whatever the drags loaded or played is left
    // out, and a cheer from here on counts.
    const std::size_t loadsBefore = Loads().size();
    ClearSounds();
    ASSERT_TRUE(Done(solvers.Press("btnCheck")));
    // If the animation were already over, the next press would interrupt nothing and the test
    // would prove nothing.
    ASSERT_LT(anime->CurrentFrame(), anime->TotalFrames()) << "the animation is still running";
    ASSERT_TRUE(Done(solvers.Press(GetParam())));
    if (anime) EXPECT_FALSE(anime->IsPlaying());
    // Runs the stage on after the press, so that a cheer still waiting for its moment would turn
    // up among the loads or the started sounds.
    Ticks(48);
    EXPECT_FALSE(AnyCheerLoadedSince(loadsBefore));
    for (const std::string& sound : Started()) EXPECT_EQ(sound.find("dui"), std::string::npos) << sound;
    // Restart is the only one of the four buttons that stays on the screen, so only in this case
    // may the screen pointer and the clip still be read.
    if (GetParam() == "btnRestart") {
        EXPECT_EQ(anime->CurrentFrame(), 1);
        EXPECT_TRUE(screen->ChildByName("btn0")->Visible());
    }
}

TEST_F(Set05, APressWhileTheAnimationRunsStartsItAgain) {
    Pinwheel::Base* screen = Open(5, "game5");
    ASSERT_NE(screen, nullptr);
    Clip* anime = screen->ClipByName("mcAnime");
    ASSERT_NE(anime, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    ASSERT_TRUE(Done(solvers.Press("btnCheck")));
    const int reached = anime->CurrentFrame();
    // The second press must bring the clip to frame 2. Only from frame 3 or later is that a
    // visible step back; from frame 2 it could not be told from no reaction.
    ASSERT_GT(reached, 2);
    ASSERT_LT(reached, anime->TotalFrames());
    // The second press comes within the same frame as the first one's tick.
    const std::optional<Point> at = Pointer::PressPoint(*screen->ChildByName("btnCheck"));
    ASSERT_TRUE(at);
    // The events go straight to the stage with no Ticks call around them, so the frame read next
    // is the one the press itself has set.
    GetStage().PointerDown(*at);
    GetStage().PointerUp(*at);
    EXPECT_EQ(anime->CurrentFrame(), 2);
    EXPECT_EQ(FeedbackShown(*screen), "");
    // The count starts again with the second press, so the cheer is expected only after another
    // full run.
    Ticks(anime->TotalFrames());
    EXPECT_EQ(FeedbackShown(*screen), "cheer");
}

class CatPath : public Set05, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Set05, CatPath, ::testing::Values("game6", "game8"));

TEST_P(CatPath, TheCatStepsOnlyOntoTheNextStoneAndCheersOnTheLast) {
    Pinwheel::Base* screen = GetParam() == "game6" ? Open(5, "game6") : OpenPastGame6("game8");
    ASSERT_NE(screen, nullptr);
    Clip* cat = screen->ClipByName("mcCat");
    ASSERT_NE(cat, nullptr);
    auto stone = [&](int i) { return screen->ClipByName("btn" + std::to_string(i)); };
    auto segment = [&](int i) { return screen->ClipByName("line" + std::to_string(i)); };
    // The cat's place before the first tap serves twice: a refused stone must leave it there, and
    // Restart must bring it back.
    const Point start = Pointer::StagePoint(*cat);
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(segment(i)->Visible()) << i;

    // Stones are taken in rising order from 1. Stone 2 is refused at the start, then stone 1 is
    // accepted, and stone 3 is refused because stone 2 is due.
    ASSERT_TRUE(Done(Finger().Click(*stone(2))));
    EXPECT_EQ(Pointer::StagePoint(*cat), start) << "stone 2 before stone 1 moves nothing";
    ASSERT_TRUE(Done(Finger().Click(*stone(1))));
    ASSERT_TRUE(Done(Finger().Click(*stone(3))));
    EXPECT_EQ(Pointer::StagePoint(*cat), Pointer::StagePoint(*stone(1))) << "stone 3 before stone 2 moves nothing";
    // Segment 1 shows as soon as the cat stands on stone 1, and segment 2 still waits. That is how
    // ten segments go with eleven stones.
    EXPECT_TRUE(segment(1)->Visible());
    EXPECT_FALSE(segment(2)->Visible());
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    // Goes on from stone 2, since the failed check does not send the cat back: stone 1 still
    // counts as taken.
    for (int i = 2; i <= 11; ++i) ASSERT_TRUE(Done(Finger().Click(*stone(i)))) << i;
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(segment(i)->Visible()) << i;
    EXPECT_EQ(Pointer::StagePoint(*cat), Pointer::StagePoint(*stone(11)));
    ASSERT_TRUE(Done(Finger().Click(*stone(11))));
    EXPECT_EQ(Pointer::StagePoint(*cat), Pointer::StagePoint(*stone(11))) << "the last stone again changes nothing";
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    EXPECT_EQ(Pointer::StagePoint(*cat), start);
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(segment(i)->Visible()) << i;
}

TEST_F(Set05, EachNumberButtonPlaysOnlyItsOwnBoxAndRestartEmptiesThemAll) {
    Pinwheel::Base* screen = Open(5, "tanmi1");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(screen->ClipByName("mc" + std::to_string(i)));
    // The pointers are tested here before the later loops use them, and each box must stand still
    // on frame 1 until its button is tapped.
    for (Clip* box : boxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->CurrentFrame(), 1);
        EXPECT_FALSE(box->IsPlaying());
    }
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn2"))));
    // Compares two truth values, so it fails both when box 2 has not moved and when one of the
    // others has.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(boxes[i]->CurrentFrame() > 1, i == 2) << i;
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn4"))));
    // Four ticks more than the length run past the end, so a box that looped would no longer be on
    // its last frame.
    Ticks(boxes[4]->TotalFrames() + 4);
    EXPECT_EQ(boxes[4]->CurrentFrame(), boxes[4]->TotalFrames()) << "the ten stars all come and stay";
    EXPECT_FALSE(boxes[4]->IsPlaying());
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnRestart"))));
    for (Clip* box : boxes) EXPECT_EQ(box->CurrentFrame(), 1);
}

TEST_F(Set05, TheToyBoxCopiesNumbersThreeTimesTheirSizeAndEveryPieceOnce) {
    Pinwheel::Base* screen = Open(5, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    ExpectTrayPiecesFitAFinger(*panel, 40);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    // The drop points below are offsets from the corner of the board, so they follow the board if
    // the layout moves it.
    const platform::Rect board = screen->ClipByName("board")->Bounds(nullptr);
    Pointer finger = Finger();
    // Copies one tray piece by dragging it to a point. The tray must be open, because the piece
    // has to be shown. A failed ASSERT leaves only this lambda, not the test.
    auto copyOut = [&](const std::string& name, Point to) {
        Clip* tray = panel->ClipByName(name);
        ASSERT_TRUE(tray && tray->IsShown()) << name;
        const std::optional<Point> from = Pointer::PressPoint(*tray);
        ASSERT_TRUE(from);
        ASSERT_TRUE(Done(finger.PressMoveRelease(*tray, *from, to)));
    };
    copyOut("btn6", {board.x + 140, board.y + 140});   // the number 7
    copyOut("btn10", {board.x + 360, board.y + 140});  // a star
    // Ends the test if one of the drags made no copy, since the lambda's own asserts cannot do so.
    ASSERT_EQ(host->NumChildren(), 2);
    EXPECT_FALSE(panel->ChildByName("btn6")->Visible()) << "each tray piece yields one copy";
    EXPECT_FALSE(panel->ChildByName("btn10")->Visible());
    Clip* numeral = nullptr;
    Clip* star = nullptr;
    // The two copies are told apart by content, not by their order in the host: the one with a txt
    // child is the numeral. Two of the same kind would leave one pointer null and fail the assert
    // after the loop.
    for (int i = 0; i < host->NumChildren(); ++i) {
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(i));
        ASSERT_NE(copy, nullptr);
        (copy->Child<platform::Text>("txt") ? numeral : star) = copy;
    }
    ASSERT_TRUE(numeral && star);
    EXPECT_EQ(numeral->Child<platform::Text>("txt")->GetText(), "7");
    EXPECT_EQ(numeral->ScaleX(), 3);
    EXPECT_EQ(star->ScaleX(), 1);

    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_EQ(star->Rotation(), 90) << "the star released last turns a quarter";
    EXPECT_EQ(numeral->Rotation(), 0);
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(Set05, TheDrawingLiesUnderItsToolsAndRestartWipesIt) {
    Pinwheel::Base* screen = Open(5, "game1");
    ASSERT_NE(screen, nullptr);
    Clip* group = screen->ClipByName("drawingGroup");
    ASSERT_NE(group, nullptr);
    // A child with a higher index is drawn later and so lies on top. With the drawing at 3, each
    // tool needs an index above 3.
    EXPECT_EQ(screen->ChildIndex(*group), 3);
    for (const char* tool : {"mcColorBoard", "region", "mcPen", "btnRestart"})
        EXPECT_GT(screen->ChildIndex(*screen->ChildByName(tool)), 3) << tool << " lies under the drawing";
    EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr) << "nothing is judged, so there is no Check to tap";

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Draw()));
    // The stroke layer is expected as the last child of the group, above whatever else the group
    // holds. The cast gives null for another type, which the next assert catches.
    auto* strokes = dynamic_cast<platform::StrokeLayer*>(group->ChildAt(group->NumChildren() - 1));
    ASSERT_NE(strokes, nullptr);
    EXPECT_GT(strokes->SegmentCount(), 0) << "the zig-zag left a line";
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    // Read through the same pointer as before, so Restart has to empty the existing layer and keep
    // it.
    EXPECT_EQ(strokes->SegmentCount(), 0);
}

TEST_F(Set05, Game2FailsWithOnePieceLeftOutside) {
    Pinwheel::Base* screen = Open(5, "game2");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    // Starting from a full solution makes the ball taken out below the only thing wrong when Check
    // is pressed.
    ASSERT_TRUE(Done(solvers.SolveAll()));
    // One ball back out, below the mats.
    Clip* ball = nullptr;
    // The loop has no break, so the last ball found is used; which one it is makes no difference
    // to the count.
    for (const Hinted& piece : Hints::Find(*screen, "piece"))
        if (piece.Match() == "ball") ball = piece.clip.Get();
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(Done(Finger().DragTo(*ball, {640, 560})));
    EXPECT_EQ(Check(*screen), "fail");
}

// What the shared suites ask of every screen, for the two that no Next reaches.
class PastGame6 : public Set05, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Set05, PastGame6, ::testing::Values("game7", "game8"));

TEST_P(PastGame6, NarratesItsIntroShowsItOnOneLineAndFailsAtRest) {
    Pinwheel::Base* screen = OpenPastGame6(GetParam());
    ASSERT_NE(screen, nullptr);
    for (const std::string& path : StartedOnArrival()) EXPECT_EQ(path.find("_Title.mp3"), std::string::npos) << path;
    const std::string label = GetParam() == "game7" ? "Game7" : "Game8";
    EXPECT_EQ(screen->crtLes, label);
    ClearSounds();
    ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btnIntro"))));
    // The whole list is compared, so exactly one sound may have started since ClearSounds. For
    // game7 it is the lesson's sound folder followed by Game7_Intro.mp3.
    EXPECT_EQ(Started(), std::vector<std::string>{LessonSounds(5) + label + "_Intro.mp3"});
    ExpectEveryFileFound();
    auto* caption = screen->Child<platform::Text>("txtCaption");
    ASSERT_NE(caption, nullptr);
    // The limit is 1.95 times the font size: at size 20 the caption must stay lower than 39.
    EXPECT_LT(caption->Height(), caption->Style().size * 1.3 * 1.5) << "the caption wraps: " << caption->GetText();
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set05, PrevLeadsBackAlongTheGamesAndTheLastReachableGameHasNoNext) {
    // The list names the screens in the order Prev brings them up, without the starting one.
    ExpectPrevChain(5, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set05, Game8LeadsBackToGame7AndGame7BackToGame6) {
    Pinwheel::Base* screen = OpenPastGame6("game8");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, "Game8");
    EXPECT_EQ(screen->ChildByName("btnNext"), nullptr);
    // Each step leaves the old screen, so the pointer is replaced by the one Step returns and
    // tested before use.
    screen = Step("btnPrev");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, "Game7");
    screen = Step("btnPrev");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, "Game6");
}

TEST_F(Set05, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(5, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
