// Content set 10 on the generated assets: the shared suites over its seven
// screens, and beyond them: each play button of the scene plays its own
// story to its end, the dot cards join up when tapped and Restart turns
// them back, the toy box gives big copies that turn by eighths and come to
// the top when pressed, the drawing boards lie under their tools, erase on
// Restart and keep the chosen thickness, game3's cards wait for the crayon,
// and the games lead back along their chain.
#include <string>
#include <vector>

#include "platform/StrokeLayer.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// Unlike the games of sets 8 and 9, game1 and game2 end in false here: they are drawing games
// without a Check button. Of the games only game3 is judged.
const std::vector<ScreenCase> set10 = {
    {10, "qingjing", "Qingjing", "Qingjing", false}, {10, "tanmi1", "TanMi1", "TanMi", false},
    {10, "tanmi2", "TanMi2", "", false},             {10, "game1", "Game1", "Game", false},
    {10, "game2", "Game2", "", false},               {10, "game3", "Game3", "", true},
    {10, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set10, EveryScreen, ::testing::ValuesIn(set10), CaseName);
INSTANTIATE_TEST_SUITE_P(Set10, CheckedScreen, ::testing::ValuesIn(Checked(set10)), CaseName);

// The fixture builds on PlayThrough itself and adds its own Tap and one check shared by the two
// drawing games.
class Set10 : public PlayThrough {
protected:
    // Taps a child of any clip, so the buttons inside region and mcColorBoard can be reached as
    // well as those on the screen. A name that is not there comes back as a Problem naming the
    // parent, not as a null dereference. Being a member of the derived class, it hides any Tap of
    // the base class in these tests.
    Outcome Tap(Clip& parent, const std::string& name) {
        platform::DisplayObject* clip = parent.ChildByName(name);
        if (!clip) return Outcome::Problem(parent.Name() + " has no " + name);
        return Finger().Click(*clip);
    }

    // A drawing game: where its drawing lies, what a stroke leaves and what
    // Restart keeps.
    void ExpectDrawingUnderTheToolsErasedOnRestart(const std::string& game, int drawingIndex) {
        // A failed ASSERT in here returns from this helper only, not from the test that called it,
        // so a caller should not put steps after the call that depend on its success.
        Pinwheel::Base* screen = Open(10, game);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr) << "nothing to judge, so no Check to press";
        Clip* group = screen->ClipByName("drawingGroup");
        Clip* colours = screen->ClipByName("mcColorBoard");
        Clip* region = screen->ClipByName("region");
        Clip* pen = screen->ClipByName("mcPen");
        ASSERT_TRUE(group && colours && region && pen);
        // A higher child index is painted later and so lies on top. The drawing must sit at the
        // exact index given, and the colours and thickness buttons somewhere above it, or strokes
        // would cover them.
        EXPECT_EQ(screen->ChildIndex(*group), drawingIndex);
        EXPECT_GT(screen->ChildIndex(*colours), drawingIndex) << "the colours lie above the drawing";
        EXPECT_GT(screen->ChildIndex(*region), drawingIndex) << "the thickness buttons lie above the drawing";
        platform::StrokeLayer* strokes = nullptr;
        // The stroke layer is found by its type, not by a name; the loop ends at the first one,
        // and strokes stays null if the group has none.
        for (int i = 0; i < group->NumChildren() && !strokes; ++i)
            strokes = dynamic_cast<platform::StrokeLayer*>(group->ChildAt(i));
        ASSERT_NE(strokes, nullptr);

        // Thickness and colour are both moved off their starting choice before drawing, so that
        // after Restart it shows which of the two is kept and which goes back.
        ASSERT_TRUE(Done(Tap(*region, "btnL3")));
        ASSERT_TRUE(Done(Tap(*colours, "btnC2")));
        EXPECT_EQ(pen->CurrentFrame(), 4) << "the pen shows the blue crayon";
        ASSERT_TRUE(Done(SolversFor(*screen).Draw()));
        EXPECT_GT(strokes->SegmentCount(), 0) << "the stroke is drawn";

        ClearSounds();
        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        // The pointer found before Restart is used again here, so Restart has to empty the same
        // layer; putting a new one in its place would leave this pointer dangling.
        EXPECT_EQ(strokes->SegmentCount(), 0) << "Restart erases the drawing";
        // Frame 2 is the look of the chosen thickness button and frame 1 that of the others, so
        // btnL3 and btnL1 together show that the choice did not move.
        EXPECT_EQ(region->ClipByName("btnL3")->CurrentFrame(), 2) << "the chosen thickness stays";
        EXPECT_EQ(region->ClipByName("btnL1")->CurrentFrame(), 1);
        EXPECT_EQ(pen->CurrentFrame(), 1) << "the lines are black again";
        EXPECT_EQ(Started().size(), 1u) << "the DJ sound of Restart";
    }
};

TEST_F(Set10, EachPlayButtonPlaysItsOwnStoryToItsEnd) {
    Pinwheel::Base* screen = Open(10, "qingjing");
    ASSERT_NE(screen, nullptr);
    std::vector<Clip*> stories;
    for (int i = 1; i <= 4; ++i) {
        // The clips count from one and the buttons from zero: stories[0] is b1 and belongs to
        // btnT0, stories[3] is b4 and belongs to btnT3.
        stories.push_back(screen->ClipByName("b" + std::to_string(i)));
        ASSERT_NE(stories.back(), nullptr);
        EXPECT_EQ(stories.back()->CurrentFrame(), 1);
        EXPECT_FALSE(stories.back()->IsPlaying()) << "every story waits for its button";
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("btnT" + std::to_string(i));
        ASSERT_TRUE(Done(Tap(*screen, "btnT" + std::to_string(i))));
        Ticks(2);
        EXPECT_TRUE(stories[i]->IsPlaying());
        // Only later stories must still be on frame 1; the earlier ones have been played and rest
        // on their last frame.
        for (int later = i + 1; later < 4; ++later) EXPECT_EQ(stories[later]->CurrentFrame(), 1);
        // The full length plus four ticks is more than the story has left, so it would run on past
        // its last frame if it did not stop there.
        Ticks(stories[i]->TotalFrames() + 4);
        EXPECT_EQ(stories[i]->CurrentFrame(), stories[i]->TotalFrames());
        EXPECT_FALSE(stories[i]->IsPlaying());
    }
    // At its end a story plays on from its last frame, round to the start
    // and through again.
    ASSERT_TRUE(Done(Tap(*screen, "btnT0")));
    Ticks(3);
    EXPECT_TRUE(stories[0]->IsPlaying());
    // Three ticks after leaving the last frame the story is only a few frames into its new round.
    // A low frame number therefore tells a story that went round from one still standing at its
    // end.
    EXPECT_LT(stories[0]->CurrentFrame(), 6);
    Ticks(stories[0]->TotalFrames() + 4);
    EXPECT_EQ(stories[0]->CurrentFrame(), stories[0]->TotalFrames());
}

TEST_F(Set10, TheDotCardsJoinUpWhenTappedAndRestartTurnsThemBack) {
    Pinwheel::Base* screen = Open(10, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* mc = screen->ClipByName("mc");
    ASSERT_NE(mc, nullptr);
    Clip* kite = mc->ClipByName("a");
    Clip* house = mc->ClipByName("b");
    ASSERT_TRUE(kite && house);
    EXPECT_EQ(kite->CurrentFrame(), 1);
    EXPECT_FALSE(kite->IsPlaying());

    ASSERT_TRUE(Done(Finger().Click(*kite)));
    Ticks(kite->TotalFrames() + 4);
    EXPECT_EQ(kite->CurrentFrame(), kite->TotalFrames());
    EXPECT_EQ(house->CurrentFrame(), 1) << "only the card tapped joins up";

    ASSERT_TRUE(Done(Finger().Click(*house)));
    // The house is caught in the middle of its play while the kite has already finished, so the
    // one Restart below has to turn back both a running card and a stopped one.
    Ticks(3);
    EXPECT_TRUE(house->IsPlaying());
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_EQ(kite->CurrentFrame(), 1);
    EXPECT_EQ(house->CurrentFrame(), 1);
    // A card that was sent back to frame 1 but left running would have moved on after these ticks.
    Ticks(3);
    EXPECT_EQ(house->CurrentFrame(), 1) << "Restart stops the card where it starts";
}

TEST_F(Set10, TheToyBoxGivesBigCopiesThatTurnByEighthsAndComeToTheTop) {
    Pinwheel::Base* screen = Open(10, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host->ChildAt(i)->ScaleX(), 3);
        EXPECT_FALSE(panel->ChildByName("btn" + std::to_string(i))->Visible()) << "one copy each";
    }

    // Pressing the bottom copy brings it to the top; the rotate button then
    // turns it an eighth of a turn clockwise per tap.
    platform::DisplayObject* first = host->ChildAt(0);
    ASSERT_TRUE(Done(Finger().Click(*first)));
    // With three copies on host, index 2 is the top.
    EXPECT_EQ(host->ChildIndex(*first), 2);
    // The angle is read after the press, so the differences below, 45 and then 90 degrees, come
    // from the rotate button alone.
    const double before = first->Rotation();
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_DOUBLE_EQ(first->Rotation(), before + 45);
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    EXPECT_DOUBLE_EQ(first->Rotation(), before + 90);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
}

TEST_F(Set10, Game1DrawsAboveThePageOnlyAndRestartKeepsTheThickness) {
    // Index 1 leaves a single child, number 0, beneath the drawing.
    ExpectDrawingUnderTheToolsErasedOnRestart("game1", 1);
}

TEST_F(Set10, Game2DrawsAtChildTenAndRestartKeepsTheThickness) {
    // Here ten children, 0 to 9, lie beneath the drawing, so adding or removing one below it
    // changes the number expected.
    ExpectDrawingUnderTheToolsErasedOnRestart("game2", 10);
}

TEST_F(Set10, Game3sCardsWaitForTheCrayonWhichStaysPickedUpAfterRestart) {
    Pinwheel::Base* screen = Open(10, "game3");
    ASSERT_NE(screen, nullptr);
    Clip* first = screen->ClipByName("btn0");
    ASSERT_NE(first, nullptr);
    // These cards count the other way round from the socks of set 8: frame 2 is unmarked and frame
    // 1 is marked.
    EXPECT_EQ(first->CurrentFrame(), 2) << "cards start unmarked";
    ASSERT_TRUE(Done(Finger().Click(*first)));
    EXPECT_EQ(first->CurrentFrame(), 2) << "a card answers only once the crayon is picked up";
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    Solvers solvers = SolversFor(*screen);
    // No tap so far has picked up the crayon, so ChooseRight has to do that as well as mark the
    // right cards, of which btn0 is one.
    ASSERT_TRUE(Done(solvers.ChooseRight()));
    EXPECT_EQ(first->CurrentFrame(), 1);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(first->CurrentFrame(), 2);
    // The card is tapped straight after Restart without going back to the crayon, so a mark here
    // can only mean that the crayon is still held.
    ASSERT_TRUE(Done(Finger().Click(*first)));
    EXPECT_EQ(first->CurrentFrame(), 1) << "the crayon stays picked up";
    ASSERT_TRUE(Done(Finger().Click(*first)));
    EXPECT_EQ(first->CurrentFrame(), 2) << "a second tap takes the mark off";
}

TEST_F(Set10, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(10, "game3", {"Game2", "Game1"});
}

TEST_F(Set10, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(10, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
