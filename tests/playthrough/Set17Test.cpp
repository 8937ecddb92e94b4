// Content set 17 on the generated assets: the shared suite over its eight
// screens (none of them judges), and beyond it: the building games move and
// turn their four pieces by quarters and Restart puts them back unturned,
// with no feedback anywhere; the shape buttons speak
// over the title, which the buttons' setup does not cut off, and a Restart
// press is silent; the box of shapes gives one big copy of each, turned by
// eighths; and the Prev chains.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

const std::vector<ScreenCase> set17 = {
    {17, "qingjing", "Qingjing", "Qingjing", false}, {17, "tanmi1", "TanMi1", "TanMi", false},
    {17, "tanmi2", "TanMi2", "", false},             {17, "game1", "Game1", "Game", false},
    {17, "game2", "Game2", "", false},               {17, "game3", "Game3", "", false},
    {17, "game4", "Game4", "", false},               {17, "baobao", "Baobao", "Baobao", false},
};

// No screen of this set judges, so there is no CheckedScreen instance.
INSTANTIATE_TEST_SUITE_P(Set17, EveryScreen, ::testing::ValuesIn(set17), CaseName);

class Set17 : public LessonPlayThrough<17> {};

TEST_F(Set17, TheBuildingGamesMoveAndTurnTheirPiecesByQuartersAndRestartPutsThemBack) {
    for (const char* activity : {"baobao", "game1", "game2", "game3", "game4"}) {
        SCOPED_TRACE(activity);
        TearDown();
        SetUp();
        Pinwheel::Base* screen = Open(17, activity);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr) << "nothing is judged, so no Check is shown";
        std::vector<Clip*> pieces;
        std::vector<Point> start;
        for (int i = 0; i < 4; ++i) {
            Clip* piece = screen->ClipByName(Name("btn", i));
            ASSERT_NE(piece, nullptr) << "btn" << i;
            pieces.push_back(piece);
            start.push_back(Pointer::StagePoint(*piece));
            EXPECT_EQ(piece->Rotation(), 0);
        }
        // Each piece onto the picture, side by side, and the last one turned.
        for (int i = 0; i < 4; ++i) {
            const Point to{180.0 + i * 170, 250.0 + (i % 2) * 200};
            ASSERT_TRUE(Done(Finger().DragTo(*pieces[i], to)));
            EXPECT_EQ(Pointer::StagePoint(*pieces[i]), to);
        }
        ASSERT_TRUE(Done(Tap(*screen, "btnRotate")));
        EXPECT_EQ(std::abs(pieces[3]->Rotation()), 90);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pieces[i]->Rotation(), 0) << "only the piece released last turns";
        ASSERT_TRUE(Done(Tap(*screen, "btnRotate")));
        EXPECT_EQ(std::abs(pieces[3]->Rotation()), 180);
        Ticks(30);
        EXPECT_EQ(FeedbackShown(*screen), "");

        ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Pointer::StagePoint(*pieces[i]), start[i]) << "btn" << i;
            EXPECT_EQ(pieces[i]->Rotation(), 0) << "btn" << i;
        }
    }
}

TEST_F(Set17, TheShapesSpeakOverTheTitleAndARestartPressIsSilent) {
    Pinwheel::Base* screen = Open(17, "tanmi1");
    ASSERT_NE(screen, nullptr);
    // The buttons' setup stops the current sound; the title comes after it.
    EXPECT_TRUE(IsPlaying(Shared("TanMi_Title"))) << "the title is heard at the start";

    struct Case {
        const char* button;
        const char* sound;
    };
    for (const Case& c : {Case{"b0", "TanMi1_Sd1"}, Case{"b1", "TanMi1_Sd2"}, Case{"b2", "TanMi1_Sd3"},
                          Case{"b0", "TanMi1_Sd1"}}) {
        SCOPED_TRACE(c.button);
        ClearSounds();
        ASSERT_TRUE(Done(Tap(*screen, c.button)));
        EXPECT_EQ(Started(), std::vector<std::string>{Sound(c.sound)});
        EXPECT_EQ(Audio().RunningPaths(), std::vector<std::string>{Sound(c.sound)}) << "one sound at a time";
    }
    ExpectEveryFileFound();

    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btnRestart")));
    EXPECT_EQ(Started(), std::vector<std::string>{Shared("Sd_DJ")});
    EXPECT_FALSE(AnythingPlaying()) << "Restart stops every sound, its own too";
}

TEST_F(Set17, TheBoxOfShapesGivesOneBigCopyOfEachTurnedByEighths) {
    Pinwheel::Base* screen = Open(17, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    EXPECT_FALSE(panel->IsShown()) << "the box starts closed";
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host->ChildAt(i)->ScaleX(), 2);
        EXPECT_EQ(host->ChildAt(i)->ScaleY(), 2);
        EXPECT_FALSE(panel->ChildByName(Name("btn", i))->Visible()) << "one copy each";
    }
    // The rotate button turns the current copy, and only that one.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    for (int i = 0; i < host->NumChildren(); ++i) {
        const double rotation = host->ChildAt(i)->Rotation();
        if (rotation == 0) continue;
        ++turned;
        EXPECT_EQ(std::abs(rotation), 45);
    }
    EXPECT_EQ(turned, 1);

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    EXPECT_EQ(host->NumChildren(), 0);
    EXPECT_FALSE(panel->IsShown());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(panel->ChildByName(Name("btn", i))->Visible());
}

TEST_F(Set17, PrevLeadsBackAlongTheGamesAndTheLastGameHasNoNext) {
    ExpectPrevChain(17, "game4", {"Game3", "Game2", "Game1"});
}

TEST_F(Set17, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(17, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
