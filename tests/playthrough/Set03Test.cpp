// Content set 3 on the generated assets: the shared suites over its screens,
// and beyond them: the story plays to frame 50 and Bear plays it again, the
// number buttons show their stars and say their counts, game2 shows no Check
// button, the balloon may take either colour, the number slots show what
// covers them only when the pictures are right, links can be undone, and
// the toy box's counter pots give ten each.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// game2's Check judges nothing, so its movie shows no Check button.
const std::vector<ScreenCase> set03 = {
    {3, "qingjing", "Qingjing", "Qingjing", false}, {3, "tanmi1", "TanMi1", "TanMi", false},
    {3, "tanmi2", "TanMi2", "", false},             {3, "game1", "Game1", "Game", true},
    {3, "game2", "Game2", "", false},               {3, "game3", "Game3", "", true},                {3, "game4", "Game4", "", true},
    {3, "game5", "Game5", "", true},                {3, "game6", "Game6", "", true},
    {3, "baobao", "Baobao", "Baobao", true},
};
INSTANTIATE_TEST_SUITE_P(Set03, EveryScreen, ::testing::ValuesIn(set03), CaseName);
INSTANTIATE_TEST_SUITE_P(Set03, CheckedScreen, ::testing::ValuesIn(Checked(set03)), CaseName);
INSTANTIATE_TEST_SUITE_P(Set03, SwappableScreen, ::testing::ValuesIn(Only(set03, {"baobao", "game4", "game5", "game6"})), CaseName);

class Set03 : public LessonPlayThrough<3> {
protected:
    static std::string TextOf(Clip& clip) {
        auto* txt = clip.Child<platform::Text>("txt");
        return txt ? txt->GetText() : "(no txt)";
    }
};

TEST_F(Set03, TheStoryStopsAtFrame50AndBearPlaysItAgainFromItsLabel) {
    Pinwheel::Base* screen = Open(3, "qingjing");
    ASSERT_NE(screen, nullptr);
    const int label = screen->FrameOfLabel("lb_play");
    ASSERT_GT(label, 0);
    ASSERT_GE(screen->TotalFrames(), 50);
    EXPECT_TRUE(screen->IsPlaying()) << "the story plays by itself when the screen opens";

    // Tapped before the story has reached its end: it starts over at once.
    Ticks(10);
    ASSERT_GT(screen->CurrentFrame(), label);
    Clip* bear = screen->ClipByName("btn0");
    ASSERT_NE(bear, nullptr);
    ASSERT_TRUE(Done(Finger().Click(*bear)));
    EXPECT_LE(screen->CurrentFrame(), label + 1);

    Ticks(screen->TotalFrames() + 10);
    EXPECT_EQ(screen->CurrentFrame(), 50);
    EXPECT_FALSE(screen->IsPlaying());

    ASSERT_TRUE(Done(Finger().Click(*bear)));
    EXPECT_TRUE(screen->IsPlaying());
    EXPECT_LT(screen->CurrentFrame(), 50);
    Ticks(screen->TotalFrames() + 10);
    EXPECT_EQ(screen->CurrentFrame(), 50) << "each play stops at frame 50 again";
    EXPECT_FALSE(screen->IsPlaying());
}

TEST_F(Set03, TheFirstExplorationIsAPictureAndRestartOnlyPlaysTheDjSound) {
    Pinwheel::Base* screen = Open(3, "tanmi1");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(SolversFor(*screen).Families().empty()) << "nothing on the picture is to be moved or tapped";
    ClearSounds();
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    ASSERT_EQ(Started().size(), 1u);
    EXPECT_NE(Started().front().find("Sd_DJ.mp3"), std::string::npos) << Started().front();
}

TEST_F(Set03, TheToyBoxGivesTenCountersFromAPotTwoBalloonsAndBiggerNumerals) {
    Pinwheel::Base* screen = Open(3, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Press("btnMenu")));
    ASSERT_TRUE(panel->IsShown());
    // Every piece in the box is big enough for a small finger.
    for (int i = 0; i < panel->NumChildren(); ++i) {
        const platform::DisplayObject* piece = panel->ChildAt(i);
        if (piece->Name().rfind("btn", 0) != 0) continue;
        const platform::Rect box = piece->Bounds(nullptr);
        EXPECT_GE(std::max(box.width, box.height), 56) << piece->Name();
    }
    const platform::Rect board = screen->ClipByName("board")->Bounds(nullptr);
    Pointer finger = Finger();
    auto copyOut = [&](const std::string& piece, Point to) {
        Clip* tray = panel->ClipByName(piece);
        ASSERT_NE(tray, nullptr) << piece;
        ASSERT_TRUE(tray->IsShown()) << piece << " is used up";
        const std::optional<Point> from = Pointer::PressPoint(*tray);
        ASSERT_TRUE(from);
        ASSERT_TRUE(Done(finger.PressMoveRelease(*tray, *from, to)));
    };
    // Ten, and ten counters from the first pot.
    copyOut("btn9", {board.x + 120, board.y + 140});
    for (int i = 0; i < 10; ++i) copyOut("btn12", {board.x + 240 + (i % 5) * 70, board.y + 120 + (i / 5) * 80});
    EXPECT_FALSE(panel->ChildByName("btn12")->Visible()) << "the pot is empty after ten counters";
    EXPECT_TRUE(panel->ChildByName("btn13")->Visible());
    // The balloon gives two, every other toy one.
    for (int i = 0; i < 2; ++i) copyOut("btn20", {board.x + 200 + i * 80, board.y + 350});
    EXPECT_FALSE(panel->ChildByName("btn20")->Visible());
    copyOut("btn10", {board.x + 500, board.y + 350});
    EXPECT_FALSE(panel->ChildByName("btn10")->Visible());
    ASSERT_EQ(host->NumChildren(), 14);

    int numerals = 0;
    for (int i = 0; i < host->NumChildren(); ++i) {
        auto* copy = dynamic_cast<Clip*>(host->ChildAt(i));
        ASSERT_NE(copy, nullptr);
        if (auto* label = copy->Child<platform::Text>("txt")) {
            ++numerals;
            EXPECT_EQ(label->GetText(), "10");
            EXPECT_EQ(copy->ScaleX(), 1.5);
        } else {
            EXPECT_EQ(copy->ScaleX(), 1);
        }
    }
    EXPECT_EQ(numerals, 1);

    // The rotate button turns the copy released last a quarter turn clockwise.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    for (int i = 0; i < host->NumChildren(); ++i) turned += host->ChildAt(i)->Rotation() == 90;
    EXPECT_EQ(turned, 1);
}

TEST_F(Set03, Game1sNumeralHopsWhenTappedAndRestartPutsItAtRest) {
    Pinwheel::Base* screen = Open(3, "game1");
    ASSERT_NE(screen, nullptr);
    Clip* one = screen->ClipByName("btn");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->CurrentFrame(), 1);
    EXPECT_FALSE(one->IsPlaying());
    ASSERT_TRUE(Done(Finger().Click(*one)));
    EXPECT_TRUE(one->IsPlaying());
    EXPECT_GE(one->CurrentFrame(), 2);
    Ticks(one->TotalFrames() + 4);
    EXPECT_FALSE(one->IsPlaying()) << "one hop, then it rests";
    EXPECT_EQ(one->CurrentFrame(), one->TotalFrames());

    ASSERT_TRUE(Done(Finger().Click(*one)));
    Ticks(4);
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_EQ(one->CurrentFrame(), 1);
    EXPECT_FALSE(one->IsPlaying());
}

TEST_F(Set03, Game2sNumbersShowTheirStarsAndSayTheirCount) {
    struct Case {
        int button, frame;
        std::string sound;
    };
    // btn k shows frame k + 1: btn0's picture is also the one at rest.
    const std::vector<Case> cases = {
        {2, 3, "Game2_Sd3"}, {0, 1, "Game2_Sd1"}, {3, 4, "Game2_Sd4"}, {1, 2, "Game2_Sd2"}};
    Pinwheel::Base* screen = Open(3, "game2");
    ASSERT_NE(screen, nullptr);
    Clip* sky = screen->ClipByName("mc");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->CurrentFrame(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        ClearSounds();
        ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName("btn" + std::to_string(c.button)))));
        EXPECT_EQ(sky->CurrentFrame(), c.frame);
        EXPECT_EQ(Started(), std::vector<std::string>{Sound(c.sound)});
        EXPECT_TRUE(IsPlaying(Sound(c.sound)));
    }
    ExpectEveryFileFound();
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_FALSE(IsPlaying(Sound("Game2_Sd2")));
    EXPECT_EQ(sky->CurrentFrame(), 1);
}

TEST_F(Set03, Game3TakesTheBalloonInEitherColourButNotAColouredCloud) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> taps;  // palette button, then patch
        std::string feedback;
    };
    const std::vector<Case> cases = {
        {"balloon red", {{"btnC0", "btn1"}}, "cheer"},
        {"balloon blue", {{"btnC1", "btn1"}}, "cheer"},
        {"nothing coloured", {}, "fail"},
        {"cloud coloured too", {{"btnC0", "btn1"}, {"btnC1", "btn0"}}, "fail"},
        {"only the cloud", {{"btnC0", "btn0"}}, "fail"},
    };
    Pinwheel::Base* screen = Open(3, "game3");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [palette, patch] : c.taps) {
            ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName(palette))));
            ASSERT_TRUE(Done(Finger().Click(*screen->ChildByName(patch))));
        }
        EXPECT_EQ(Check(*screen), c.feedback);
        WaitForFeedbackToEnd();
        ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    }
}

TEST_F(Set03, BaobaosNumberSlotsShowWhatCoversThemOnlyWhenThePicturesAreRight) {
    Pinwheel::Base* screen = Open(3, "baobao");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.SolveAll()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(TextOf(*screen->ClipByName("area" + std::to_string(i))));
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "7", "9", "8"}));

    // The piece showing 9 on the slot that wants 10 (the 10 put aside): the numbers fail.
    Clip* nine = screen->ClipByName("btn3");
    Clip* ten = screen->ClipByName("btn4");
    Clip* wantsTen = screen->ClipByName("area0");
    Clip* wantsNine = screen->ClipByName("area2");
    ASSERT_TRUE(nine && ten && wantsTen && wantsNine);
    ASSERT_TRUE(Done(Finger().DragTo(*ten, {380, 560})));
    ASSERT_TRUE(Done(Finger().DragTo(*nine, Pointer::StagePoint(*wantsTen))));
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    EXPECT_EQ(TextOf(*wantsTen), "9");
    EXPECT_EQ(TextOf(*wantsNine), "");

    // Numbers right again but a picture off its shadow: the check stops at
    // the pictures, and the number slots keep the texts of the last number check.
    ASSERT_TRUE(Done(Finger().DragTo(*nine, Pointer::StagePoint(*wantsNine))));
    ASSERT_TRUE(Done(Finger().DragTo(*ten, Pointer::StagePoint(*wantsTen))));
    ASSERT_TRUE(Done(Finger().DragTo(*screen->ClipByName("mc0"), {640, 560})));
    EXPECT_EQ(Check(*screen), "fail");
    EXPECT_EQ(TextOf(*wantsTen), "9");
    EXPECT_EQ(TextOf(*wantsNine), "");
}

TEST_F(Set03, Game6sLinksCanBeUndoneAndALinkToAWrongCardFails) {
    Pinwheel::Base* screen = Open(3, "game6");
    ASSERT_NE(screen, nullptr);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.LinkPoints()));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    // A linked numeral tapped twice: its old line goes and it stays unlinked.
    Clip* four = screen->ClipByName("btn0");
    ASSERT_TRUE(Done(Finger().Click(*four)));
    ASSERT_TRUE(Done(Finger().Click(*four)));
    EXPECT_EQ(Check(*screen), "fail");
    WaitForFeedbackToEnd();
    ASSERT_TRUE(Done(Finger().Click(*four)));
    ASSERT_TRUE(Done(Finger().Click(*screen->ClipByName("btn1"))));
    EXPECT_EQ(Check(*screen), "cheer");
    WaitForFeedbackToEnd();

    // The numeral 4 linked to the card of seven instead.
    ASSERT_TRUE(Done(Finger().Click(*four)));
    ASSERT_TRUE(Done(Finger().Click(*screen->ClipByName("btn3"))));
    EXPECT_EQ(Check(*screen), "fail");
}

TEST_F(Set03, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(3, "game6", {"Game5", "Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set03, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(3, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
