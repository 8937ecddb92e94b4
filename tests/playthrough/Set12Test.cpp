// Content set 12 on the generated assets: the shared suites over its eight
// screens, and beyond them: the scene keeps its own timeline on frame 1
// while the story plays, baobao gives btn4 alone its layer back, game2's
// hubs take only their own small pictures and a link to the heart fails,
// a relinked point in game1 leaves its former twin unlinked, game4's points
// wait for the crayon, the train box's copy limits and layers, and the Prev
// chains.
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set12 = {
    {12, "qingjing", "Qingjing", "Qingjing", false}, {12, "tanmi1", "TanMi1", "TanMi", true},
    {12, "tanmi2", "TanMi2", "", false},             {12, "game1", "Game1", "Game", true},
    {12, "game2", "Game2", "", true},                {12, "game3", "Game3", "", true},
    {12, "game4", "Game4", "", true},                {12, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set12, EveryScreen, ::testing::ValuesIn(set12), CaseName);
INSTANTIATE_TEST_SUITE_P(Set12, CheckedScreen, ::testing::ValuesIn(Checked(set12)), CaseName);

class Set12 : public PlayThrough {};

TEST_F(Set12, TheSceneStaysOnItsFirstFrameWhileTheStoryPlaysToItsEnd) {
    Pinwheel::Base* screen = Open(12, "qingjing");
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(screen->TotalFrames(), 1) << "the scene's own timeline has more than one frame";
    ExpectAnimationPlaysToItsEndAndStops(*screen);
    EXPECT_EQ(screen->CurrentFrame(), 1);
    EXPECT_FALSE(screen->IsPlaying());
}

TEST_F(Set12, BaobaoRestartGivesBtn4ItsFirstLayerBackWhileOtherPiecesStayOnTop) {
    Pinwheel::Base* screen = Open(12, "baobao");
    ASSERT_NE(screen, nullptr);
    Clip* btn4 = screen->ClipByName("btn4");
    Clip* btn0 = screen->ClipByName("btn0");
    ASSERT_TRUE(btn4 && btn0);
    const int layer4 = screen->ChildIndex(*btn4);
    const int layer0 = screen->ChildIndex(*btn0);
    // Each press lifts the piece to the top: btn4 first, then btn0 above it.
    for (Clip* piece : {btn4, btn0}) {
        const Point from = Pointer::StagePoint(*piece);
        ASSERT_TRUE(Done(Finger().DragTo(*piece, {from.x, from.y - 150})));
    }
    const int top = screen->NumChildren() - 1;
    ASSERT_EQ(screen->ChildIndex(*btn0), top);
    ASSERT_EQ(screen->ChildIndex(*btn4), top - 1);

    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(screen->ChildIndex(*btn4), layer4);
    EXPECT_NE(screen->ChildIndex(*btn0), layer0);
    EXPECT_EQ(screen->ChildIndex(*btn0), top) << "only btn4 gets its layer back";
    EXPECT_EQ(btn4->Extra().GetOr<int>("deepth", -1), layer4);
}

TEST_F(Set12, Game2FailsWithOneWrongLinkBesideTheSevenRightOnes) {
    struct Case {
        const char* what;
        int from, to;  // the extra link, made after the seven right ones
        const char* feedback;
    };
    const Case cases[] = {
        {"the fish hub's fish linked twice", 0, 5, "cheer"},
        {"the first fish to the other fish", 0, 9, "fail"},
        {"an apple to the star hub", 2, 6, "fail"},
        {"the lone heart to the apple hub", 10, 4, "fail"},
        {"two hubs to each other", 4, 5, "fail"},
    };
    Pinwheel::Base* screen = Open(12, "game2");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Done(solvers.Press("btnRestart")));
        ASSERT_TRUE(Done(solvers.LinkPoints()));
        Link(*screen, c.from, c.to);
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set12, Game4sPointsWaitForTheCrayonAndKeepAnsweringAfterRestart) {
    Pinwheel::Base* screen = Open(12, "game4");
    ASSERT_NE(screen, nullptr);
    const int before = screen->NumChildren();
    for (auto [from, to] : {std::pair{0, 5}, {1, 4}, {2, 3}}) Link(*screen, from, to);
    EXPECT_EQ(screen->NumChildren(), before) << "no line is drawn before the crayon is picked up";
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();

    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.LinkPoints()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    // The crayon stays picked up: the three right links alone cheer again.
    for (auto [from, to] : {std::pair{5, 0}, {4, 1}, {3, 2}}) Link(*screen, from, to);
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set12, Game1ARelinkedPointLeavesItsFormerTwinUnlinked) {
    Pinwheel::Base* screen = Open(12, "game1");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Done(SolversFor(*screen).LinkPoints()));
    // btn0 is linked again, with the wrong card, and then back with its twin.
    Link(*screen, 0, 4);
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    Link(*screen, 0, 5);
    EXPECT_EQ(Check(*screen), "fail") << "btn4 lost its twin when btn0 took it";
    WaitForFeedbackToEnd();
    Link(*screen, 1, 4);
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set12, TheTrainBoxGivesTwoOrFourCopiesOfEachPieceAtTwiceItsSize) {
    Pinwheel::Base* screen = Open(12, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    ASSERT_TRUE(panel->IsShown());
    const platform::Rect board = screen->ClipByName("board")->Bounds(nullptr);
    const int limits[] = {2, 2, 2, 4, 4};
    int copies = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("btn" + std::to_string(i));
        Clip* tray = panel->ClipByName(Name("btn", i));
        ASSERT_NE(tray, nullptr);
        for (int n = 0; n < limits[i]; ++n) {
            ASSERT_TRUE(tray->IsShown()) << "used up after " << n;
            const std::optional<Point> from = Pointer::PressPoint(*tray);
            ASSERT_TRUE(from);
            // Copies side by side, so that no release lands on another copy.
            const Point to{board.x + 70 + (copies % 7) * 125, board.y + 80 + (copies / 7) * 160};
            ASSERT_TRUE(Done(Finger().PressMoveRelease(*tray, *from, to)));
            ++copies;
        }
        EXPECT_FALSE(tray->Visible()) << "the piece is used up after " << limits[i] << " copies";
    }
    ASSERT_EQ(host->NumChildren(), copies);
    for (int i = 0; i < host->NumChildren(); ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2);
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    for (int i = 0; i < host->NumChildren(); ++i) turned += host->ChildAt(i)->Rotation() == 45;
    EXPECT_EQ(turned, 1);

    // Unlike lesson 11's box, a pressed copy keeps its layer.
    platform::DisplayObject* first = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*first);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*first, *at, {at->x + 10, at->y + 10})));
    EXPECT_EQ(host->ChildIndex(*first), 0);
}

TEST_F(Set12, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(12, "game4", {"Game3", "Game2", "Game1"});
}

TEST_F(Set12, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(12, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
