// Content set 23 on the generated assets: the shared suites over its ten
// screens, and beyond them: baobao writes its own numerals, game1's four
// templates share one palette while only two patches are judged, the
// rainbow wants seven different colours, game6 judges one pair alone, the
// rain and rainbow views of tanmi1, the toy box of 42 and the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// Row order has no part in the tests below, which open their screens by key. The table serves the
// two shared suites only.
const std::vector<ScreenCase> set23 = {
    {23, "qingjing", "Qingjing", "Qingjing", false}, {23, "tanmi1", "TanMi1", "TanMi", false},
    {23, "tanmi2", "TanMi2", "", false},             {23, "game1", "Game1", "Game", true},
    {23, "game2", "Game2", "", true},                {23, "game3", "Game3", "", true},
    {23, "game4", "Game4", "", true},                {23, "game5", "Game5", "", true},
    {23, "game6", "Game6", "", true},                {23, "baobao", "Baobao", "Baobao", true},
};

INSTANTIATE_TEST_SUITE_P(Set23, EveryScreen, ::testing::ValuesIn(set23), CaseName);
INSTANTIATE_TEST_SUITE_P(Set23, CheckedScreen, ::testing::ValuesIn(Checked(set23)), CaseName);

class Set23 : public LessonPlayThrough<23> {
protected:
    // Always gives a usable reference. A missing clip is recorded as a failure and the parent is
    // returned in its place, so the test goes on to its later checks and still ends as failed.
    Clip& Child(Clip& parent, const std::string& name) {
        Clip* clip = parent.ClipByName(name);
        if (!clip) ADD_FAILURE() << "no " << name;
        return clip ? *clip : parent;
    }
    void Tap(Clip& parent, const std::string& name) { ASSERT_TRUE(Done(Finger().Click(Child(parent, name)))); }
    // Palette colour `colour`, then each patch named.
    void Colour(Clip& screen, int colour, const std::vector<std::string>& patches) {
        // The palette comes first because a patch takes the colour picked last. One pick serves
        // all the patches in the list.
        Tap(screen, Name("btnC", colour));
        for (const std::string& patch : patches) Tap(screen, patch);
    }
};

TEST_F(Set23, BaobaoShowsTheNumeralsThreeToSevenAndJudgesEveryPair) {
    Pinwheel::Base* screen = Open(23, "baobao");
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 5; ++i) {
        auto* txt = Child(*screen, Name("btn", i)).Child<platform::Text>("txt");
        ASSERT_NE(txt, nullptr) << "btn" << i;
        // The numerals start at 3, so btn0 reads 3 and btn4 reads 7.
        EXPECT_EQ(txt->GetText(), std::to_string(i + 3)) << "btn" << i;
    }
    // The five right pairs, and one changed: 3 with the card of four.
    const std::vector<std::pair<int, int>> right = {{0, 8}, {1, 9}, {2, 7}, {3, 6}, {4, 5}};
    // Buttons 0 to 4 are the numerals and 5 to 9 the cards. The order of the cards is mixed, so
    // the partner of a numeral cannot be worked out from its index.
    for (auto [from, to] : right) Link(*screen, from, to);
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    // Restart has to remove the five right links before the wrong set is made, while the texts
    // written into the buttons stay.
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(Child(*screen, "btn0").Child<platform::Text>("txt")->GetText(), "3") << "Restart keeps the numerals";
    // Cards 8 and 9 have changed places, so numerals 3 and 4 are both wrong and the other three
    // pairs are still right. Three right pairs are not enough for a cheer.
    for (auto [from, to] : std::vector<std::pair<int, int>>{{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}}) Link(*screen, from, to);
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set23, Game1JudgesTheAppleAndTheLeafAloneWhileThePaletteColoursEverything) {
    Pinwheel::Base* screen = Open(23, "game1");
    ASSERT_NE(screen, nullptr);
    // Mind the case: Mc0 is the ball, which can be dragged, and mc0 is one of the flowers.
    Clip& ball = Child(*screen, "Mc0");
    EXPECT_EQ(ball.CurrentFrame(), 1);
    // The green crayon: the ball shows its green frame, a free flower turns green.
    Colour(*screen, 1, {"Mc0", "mc0"});
    // As the ball starts on frame 1, palette colour c shows as frame c + 2: colour 1 gives 3 here
    // and colour 0 gives 2 below. The second colour also shows that a coloured ball can be
    // coloured again.
    EXPECT_EQ(ball.CurrentFrame(), 3);
    Colour(*screen, 0, {"Mc0"});
    EXPECT_EQ(ball.CurrentFrame(), 2);
    // The ball goes anywhere.
    const Point from = Pointer::StagePoint(ball);
    ASSERT_TRUE(Done(Finger().DragTo(ball, {from.x - 300, from.y - 60})));
    EXPECT_NE(Pointer::StagePoint(ball).x, from.x);
    EXPECT_EQ(Check(*screen), "fail") << "the apple and the leaf are still white";
    WaitForFeedbackToEnd();

    // btn0 wants colour 0 and btn1 colour 1. The ball still has its colour and its new place from
    // before, and neither may stand in the way of the cheer.
    Colour(*screen, 0, {"btn0"});
    Colour(*screen, 1, {"btn1"});
    EXPECT_EQ(Check(*screen), "cheer") << "the flowers and the ball are not judged";
    WaitForFeedbackToEnd();

    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(ball.CurrentFrame(), 1);
    EXPECT_EQ(Pointer::StagePoint(ball).x, from.x) << "Restart puts the ball back";
    // A fail right after the cheer shows that Restart has wiped the two judged patches as well as
    // the ball.
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set23, TheRainbowWantsSevenDifferentColoursAndAWhiteCloud) {
    // Palette indices: 0 red, 1 yellow, 2 blue, 3 green, 4 orange, 5 cyan, 6 violet.
    struct Case {
        const char* what;
        std::vector<int> bands;  // the colour of mc0 .. mc6
        int cloud;               // the colour of mc7, -1 for none
        int kite;                // the colour of mc8, -1 for none
        const char* feedback;
    };
    // The bands must all be coloured and all differ, in whatever order. The kite must be coloured
    // but stands outside that comparison: in the second case it shares colour 6 with mc0 and still
    // gets a cheer. In the red twice case orange is the colour left out. The cloud has the
    // opposite rule and passes only when left alone.
    const Case cases[] = {
        {"seven colours in rainbow order", {0, 4, 1, 3, 5, 2, 6}, -1, 1, "cheer"},
        {"seven colours in another order, the kite like a band", {6, 5, 4, 3, 2, 1, 0}, -1, 6, "cheer"},
        {"red twice", {0, 0, 1, 3, 5, 2, 6}, -1, 1, "fail"},
        {"the cloud coloured", {0, 4, 1, 3, 5, 2, 6}, 2, 1, "fail"},
        {"the kite left white", {0, 4, 1, 3, 5, 2, 6}, -1, -1, "fail"},
        {"a band left white", {0, 4, 1, 3, 5, 2, -1}, -1, 1, "fail"},
    };
    Pinwheel::Base* screen = Open(23, "game5");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value of -1 means that the patch is not touched, which leaves it white only if Restart
        // has just cleared it. Otherwise the last case would keep the violet that the case before
        // it gave to mc6.
        ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
        for (int b = 0; b < 7; ++b)
            if (c.bands[b] >= 0) Colour(*screen, c.bands[b], {Name("mc", b)});
        if (c.cloud >= 0) Colour(*screen, c.cloud, {"mc7"});
        if (c.kite >= 0) Colour(*screen, c.kite, {"mc8"});
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set23, Game6JudgesTheTwoRainbowsAloneAndEndsTheChain) {
    Pinwheel::Base* screen = Open(23, "game6");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ClipByName("btnNext"), nullptr) << "the last game has no Next";
    // Cards 1 and 4 are the rainbows. Links among 0, 2 and 3 change nothing, even when card 2 is
    // used twice. A later link from card 4 to card 3 breaks the right pair, so what counts is how
    // the links stand at the check.
    ExpectLinksJudged(*screen, {
        {"the rainbows", {{1, 4}}, "cheer"},
        {"the rainbows, and the others linked among themselves", {{0, 2}, {1, 4}, {3, 2}}, "cheer"},
        {"a rainbow with the sun", {{1, 0}}, "fail"},
        {"the rainbows, then one of them again with the star", {{1, 4}, {4, 3}}, "fail"},
    });
}

TEST_F(Set23, TheSunClearsTheRainForSixBandsThePaintAddsTheSeventhAndRestartBringsTheRainBack) {
    Pinwheel::Base* screen = Open(23, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip& clouds = Child(*screen, "mc");
    Clip& num = Child(*screen, "num");
    // Counts from 1, unlike the numbered clips elsewhere in these tests. The case of the prefix
    // matters too: r1 to r6 are the rain inside the clouds clip, and R1 to R7 are the bands on the
    // screen itself.
    auto visible = [&](Clip& parent, const char* prefix, int count) {
        std::vector<bool> shown;
        for (int i = 1; i <= count; ++i) shown.push_back(Child(parent, Name(prefix, i)).Visible());
        return shown;
    };
    const std::vector<bool> six(6, true), noSix(6, false);
    // Used both after opening and after Restart, so Restart is held to exactly the state in which
    // the screen opened.
    auto expectFirstView = [&] {
        EXPECT_FALSE(num.Visible());
        EXPECT_EQ(visible(clouds, "r", 6), six);
        EXPECT_EQ(visible(*screen, "R", 7), std::vector<bool>(7, false));
    };
    expectFirstView();

    ClearSounds();
    Tap(*screen, "btnT0");
    EXPECT_TRUE(num.Visible());
    EXPECT_EQ(visible(clouds, "r", 6), noSix);
    EXPECT_EQ(visible(*screen, "R", 6), six);
    // The seventh band is checked apart from the six, since it must wait for the second button.
    EXPECT_FALSE(Child(*screen, "R7").Visible());
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd1")));

    // Tapped without a Restart, so the second view builds on the first: the rain stays away and
    // the six bands are already there.
    Tap(*screen, "btnT1");
    EXPECT_FALSE(num.Visible());
    EXPECT_EQ(visible(*screen, "R", 7), std::vector<bool>(7, true)) << "the six bands stay and the seventh comes";
    EXPECT_EQ(visible(clouds, "r", 6), noSix);
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd1"))) << "one sound at a time";
    EXPECT_TRUE(IsPlaying(Sound("TanMi1_Sd2")));
    ExpectEveryFileFound();

    Tap(*screen, "btnRestart");
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd2")));
    expectFirstView();
    // The handlers were not attached twice: one tap, one sound.
    ClearSounds();
    // A handler attached again by Restart would start the sound twice and put two entries in the
    // list.
    Tap(*screen, "btnT0");
    EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd1")});
}

TEST_F(Set23, TheToyBoxOf42GivesOneCopyEachTheNumbersThreeTimesTheirSizeTurningByQuarters) {
    Pinwheel::Base* screen = Open(23, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip& host = Child(*screen, "host");
    Clip& panel = Child(*screen, "panelHost");
    ExpectTrayPiecesFitAFinger(panel, 42);
    Solvers solvers = SolversFor(*screen);
    // Takes the place of dragging by hand and must leave one copy of each tray piece in the host,
    // which the count of 42 below confirms.
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host.NumChildren(), 42);
    int numbers = 0;
    for (int i = 0; i < host.NumChildren(); ++i) {
        auto* copy = dynamic_cast<Clip*>(host.ChildAt(i));
        ASSERT_NE(copy, nullptr);
        // A text field is what marks a copy as a number, and it decides the expected scale: 3 with
        // it, 1 without. The count of seven makes sure that both kinds really occurred.
        const bool isNumber = copy->Child<platform::Text>("txt") != nullptr;
        numbers += isNumber;
        EXPECT_EQ(copy->ScaleX(), isNumber ? 3 : 1);
    }
    EXPECT_EQ(numbers, 7);
    for (int i = 0; i < 42; ++i) EXPECT_FALSE(Child(panel, Name("btn", i)).Visible()) << "btn" << i << " gives one copy";

    // Two quarter turns must add up on the same copy.
    for (int tap = 0; tap < 2; ++tap) ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    std::vector<double> turns;
    // Gathers every turn that is not zero, so the single 180 proves two things: the taps did not
    // go to two copies at 90 each, and no other copy turned along.
    for (int i = 0; i < host.NumChildren(); ++i)
        if (host.ChildAt(i)->Rotation() != 0) turns.push_back(host.ChildAt(i)->Rotation());
    EXPECT_EQ(turns, std::vector<double>{180});
}

TEST_F(Set23, PrevLeadsBackAlongTheGamesThroughGame3) {
    // Five steps back, with Game3 in the middle, so a break at any game between the last and the
    // first shows up.
    ExpectPrevChain(23, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set23, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(23, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
