// Content set 21 on the generated assets: the shared suites over its ten
// screens, and beyond them: the scene's hidden meetings and its Restart,
// the first exploration's resting frames, the free cards of game 2, the
// neighbouring pairs of game 5, the toy box's copy limits and layers, and
// the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// One table drives both suites below: EveryScreen takes all its rows and CheckedScreen those that
// Checked picks out, so a new screen needs a row here and no further code for the shared cases.
const std::vector<ScreenCase> set21 = {
    {21, "qingjing", "Qingjing", "Qingjing", false}, {21, "tanmi1", "TanMi1", "TanMi", false},
    {21, "tanmi2", "TanMi2", "", false},             {21, "game1", "Game1", "Game", true},
    {21, "game2", "Game2", "", true},                {21, "game3", "Game3", "", true},
    {21, "game4", "Game4", "", true},                {21, "game5", "Game5", "", true},
    {21, "game6", "Game6", "", true},                {21, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set21, EveryScreen, ::testing::ValuesIn(set21), CaseName);
INSTANTIATE_TEST_SUITE_P(Set21, CheckedScreen, ::testing::ValuesIn(Checked(set21)), CaseName);

class Set21 : public PlayThrough {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the rest of the
    // test still runs. The streamed name tells which of several taps went wrong.
    void Tap(Clip& screen, const std::string& name) {
        Clip* clip = screen.ClipByName(name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_TRUE(Done(Finger().Click(*clip))) << name;
    }
    // Entry i of the result is the clip numbered i. A missing clip stays in the list as null,
    // which keeps the numbering intact and leaves the null check to the caller.
    static std::vector<Clip*> Clips(Clip& screen, const char* prefix, int count) {
        std::vector<Clip*> clips;
        for (int i = 0; i < count; ++i) clips.push_back(screen.ClipByName(Name(prefix, i)));
        return clips;
    }
};

TEST_F(Set21, TheSceneShowsAndPlaysOnlyTheTappedMeetingAndRestartHidesThemOnFrameOne) {
    Pinwheel::Base* screen = Open(21, "qingjing");
    ASSERT_NE(screen, nullptr);
    const std::vector<Clip*> stories = Clips(*screen, "mc", 3);
    for (Clip* story : stories) {
        ASSERT_NE(story, nullptr);
        EXPECT_FALSE(story->Visible()) << story->Name() << " waits for its button";
    }
    Tap(*screen, "btnT1");
    Ticks(3);
    EXPECT_FALSE(stories[0]->Visible());
    EXPECT_TRUE(stories[1]->Visible());
    EXPECT_TRUE(stories[1]->IsPlaying());
    EXPECT_GT(stories[1]->CurrentFrame(), 2) << "the meeting plays on from frame 2";
    EXPECT_FALSE(stories[2]->Visible());
    // The meeting is already past frame 2, so another TotalFrames() ticks cover what is left of
    // it, whatever its length.
    Ticks(stories[1]->TotalFrames());
    EXPECT_FALSE(stories[1]->IsPlaying()) << "the meeting stops at its end";

    Tap(*screen, "btnT2");
    // Restart follows the tap at once, so it meets mc2 just started and mc1 standing at its end,
    // and has to put both back.
    Tap(*screen, "btnRestart");
    // These ticks would carry a story that was hidden but left playing off frame 1, so the frame
    // check below also proves that it was stopped.
    Ticks(2);
    for (Clip* story : stories) {
        EXPECT_FALSE(story->Visible()) << story->Name();
        EXPECT_EQ(story->CurrentFrame(), 1) << story->Name();
    }
    // Shown again, the meeting starts over.
    Tap(*screen, "btnT2");
    EXPECT_TRUE(stories[2]->Visible());
    EXPECT_TRUE(stories[2]->IsPlaying());
}

TEST_F(Set21, TheFirstExplorationParksTheOtherPairsOnFrameTwoWhileTheTappedPairPlays) {
    Pinwheel::Base* screen = Open(21, "tanmi1");
    ASSERT_NE(screen, nullptr);
    const std::vector<Clip*> plays = Clips(*screen, "mc", 3);
    for (Clip* play : plays) {
        ASSERT_NE(play, nullptr);
        // Frame 1 at setup is not the resting frame: the first tap moves the untapped pairs from 1
        // to 2, and they never return to 1 in this test.
        EXPECT_EQ(play->CurrentFrame(), 1) << "nothing is done to " << play->Name() << " at setup";
        EXPECT_FALSE(play->IsPlaying());
    }
    Tap(*screen, "btnT0");
    Ticks(5);
    EXPECT_TRUE(plays[0]->IsPlaying());
    EXPECT_EQ(plays[1]->CurrentFrame(), 2);
    EXPECT_EQ(plays[2]->CurrentFrame(), 2);

    // The second tap comes while mc0 is still playing, so mc0 has to be pulled back to frame 2 and
    // stopped, not just left alone like mc2.
    Tap(*screen, "btnT1");
    Ticks(5);
    EXPECT_EQ(plays[0]->CurrentFrame(), 2);
    EXPECT_FALSE(plays[0]->IsPlaying()) << "mc0 rests on frame 2";
    EXPECT_TRUE(plays[1]->IsPlaying());
    EXPECT_GT(plays[1]->CurrentFrame(), 2);
    EXPECT_EQ(plays[2]->CurrentFrame(), 2);

    // Restart goes to the resting frame 2, not to the frame 1 of setup. The two ticks after it
    // would show up a clip that still ran.
    Tap(*screen, "btnRestart");
    Ticks(2);
    for (Clip* play : plays) {
        EXPECT_EQ(play->CurrentFrame(), 2) << play->Name();
        EXPECT_FALSE(play->IsPlaying()) << play->Name();
    }
}

TEST_F(Set21, Game2JudgesOnlyTheLinkBetweenTheTwoSuns) {
    Pinwheel::Base* screen = Open(21, "game2");
    ASSERT_NE(screen, nullptr);
    // Cards 0 and 4 are the suns, and {4, 0} links them from the other end. In {0, 4}, {0, 2} the
    // second link takes card 0 away from its partner, so a pair that was right once no longer
    // counts.
    ExpectLinksJudged(*screen, {
        {"the suns alone", {{0, 4}}, "cheer"},
        {"the suns and two free cards linked", {{0, 4}, {1, 3}}, "cheer"},
        {"the suns and the other free cards linked", {{2, 1}, {4, 0}}, "cheer"},
        {"the first sun to the cloud", {{0, 1}}, "fail"},
        {"the second sun to the apple", {{4, 3}}, "fail"},
        {"the suns, then the first sun taken to the flower", {{0, 4}, {0, 2}}, "fail"},
        {"only free cards", {{1, 3}}, "fail"},
    });
}

TEST_F(Set21, Game5PairsStartAtEvenButtonsSoBtn1WithBtn2Fails) {
    Pinwheel::Base* screen = Open(21, "game5");
    ASSERT_NE(screen, nullptr);
    // Right pairs are 2k and 2k + 1, so buttons 1 and 2 are neighbours from two different pairs.
    // The loop then links 4 with 5 up to 18 with 19 correctly, leaving 0 and 3 without a link.
    Link(*screen, 1, 2);
    for (int pair = 2; pair < 10; ++pair) Link(*screen, 2 * pair, 2 * pair + 1);
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    // The wrong link has to go before the second round, which links all ten pairs from the odd
    // end: 1 to 0, 3 to 2, up to 19 to 18.
    Tap(*screen, "btnRestart");
    for (int pair = 0; pair < 10; ++pair) Link(*screen, 2 * pair + 1, 2 * pair);
    EXPECT_EQ(Check(*screen), "cheer") << "a pair may be linked from either end";
}

TEST_F(Set21, TheToyBoxGivesOneOfEachTwinTenOfTheLastThreeAndLiftsAPressedCopy) {
    Pinwheel::Base* screen = Open(21, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    Clip* board = screen->ClipByName("board");
    ASSERT_TRUE(host && panel && board);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    const platform::Rect area = board->Bounds(nullptr);
    int copies = 0;
    // Drops each copy in its own cell, eight to a row, so that copies do not pile up on one spot.
    // Copy number 8, for example, lands at column 0 of row 1, which is 50 across and 120 down from
    // the board's corner. The count grows only after a completed drag, so it can be compared with
    // the host's children later.
    auto copyOut = [&](int piece) {
        Clip* tray = panel->ClipByName(Name("btn", piece));
        ASSERT_NE(tray, nullptr);
        ASSERT_TRUE(tray->IsShown()) << "btn" << piece << " used up after " << copies;
        const std::optional<Point> from = Pointer::PressPoint(*tray);
        ASSERT_TRUE(from);
        const Point to{area.x + 50 + (copies % 8) * 66, area.y + 50 + (copies / 8) * 70};
        ASSERT_TRUE(Done(Finger().PressMoveRelease(*tray, *from, to)));
        ++copies;
    };
    for (int piece : {0, 39}) {
        copyOut(piece);
        EXPECT_FALSE(panel->ClipByName(Name("btn", piece))->Visible()) << "btn" << piece << " gives one copy";
    }
    for (int n = 0; n < 10; ++n) copyOut(42);
    EXPECT_FALSE(panel->ClipByName("btn42")->Visible()) << "btn42 gives ten copies";
    // A piece that was not dragged is still on offer, so using up btn42 has not emptied its
    // neighbours.
    EXPECT_TRUE(panel->ClipByName("btn40")->Visible());
    // Two single copies and ten of btn42 make twelve.
    ASSERT_EQ(host->NumChildren(), copies);
    for (int i = 0; i < host->NumChildren(); ++i) EXPECT_EQ(host->ChildAt(i)->ScaleX(), 1);

    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    // The comparison adds 1 for each copy at 90 degrees, so a turn applied to the whole host's
    // children would give twelve instead of one.
    for (int i = 0; i < host->NumChildren(); ++i) turned += host->ChildAt(i)->Rotation() == 90;
    EXPECT_EQ(turned, 1) << "a quarter turn of the current copy";

    // Child 0 is the lowest layer, the one place from which a move to the top cannot be mistaken
    // for no move at all. Its index should go from 0 to 11.
    platform::DisplayObject* first = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*first);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*first, *at, {at->x + 10, at->y + 10})));
    EXPECT_EQ(host->ChildIndex(*first), host->NumChildren() - 1) << "a pressed copy comes to the top";
}

TEST_F(Set21, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    // The names stand in walking order: Game5 is one Prev away from game6, and Game1 is five.
    ExpectPrevChain(21, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set21, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(21, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
