// Content set 11 on the generated assets: the shared suites over its nine
// screens, and beyond them: baobao's own tint rule, the free colouring of
// game1, game2's two palettes that never meet and its drawing paper, the
// crayon gate of game4, the paint pot of the scene, the brush of the first
// exploration with its silent Restart, the big copies of the toy box, and
// the Prev chains.
#include <optional>
#include <string>
#include <vector>

#include "platform/StrokeLayer.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

using platform::Clip;
using platform::Point;

// Drives the screens of content set 11 with simulated finger presses and reads the outcome back
// from clip frames, tints, visibility, child order and started sounds. The table of screens feeds
// two parameterised suites, while the Set11 fixture carries the tests for behaviour peculiar to
// one screen. Those tests open a screen, stop on a null pointer before using it, act through the
// finger or a solver, and compare the state. A test that runs several cases on one open screen
// presses Restart before each, because tints and marks outlive a Check.
const std::vector<ScreenCase> set11 = {
    {11, "qingjing", "Qingjing", "Qingjing", false}, {11, "tanmi1", "TanMi1", "TanMi", false},
    {11, "tanmi2", "TanMi2", "", false},             {11, "game1", "Game1", "Game", false},
    {11, "game2", "Game2", "", false},               {11, "game3", "Game3", "", true},
    {11, "game4", "Game4", "", true},                {11, "game5", "Game5", "", true},
    {11, "baobao", "Baobao", "Baobao", true},
};

// The Set11 prefix keeps these instances apart from those of the other content sets. GoogleTest
// needs the names from CaseName to be unique within a suite, so two rows must not yield the same
// name.
INSTANTIATE_TEST_SUITE_P(Set11, EveryScreen, ::testing::ValuesIn(set11), CaseName);
INSTANTIATE_TEST_SUITE_P(Set11, CheckedScreen, ::testing::ValuesIn(Checked(set11)), CaseName);

// The base class is bound to lesson 11, while Open still takes the lesson number as an argument,
// so the two have to agree.
class Set11 : public LessonPlayThrough<11> {
protected:
    // Taps palette button `colour` of `palette` (the screen or a colour
    // board), then each patch named.
    void Colour(Clip& palette, int colour, Clip& screen, const std::vector<int>& patches) {
        // The button is looked up inside the given palette because game2 has buttons of the same
        // names on the screen and on its colour board. An empty patch list only chooses the
        // colour. A failed ASSERT leaves this helper alone, and the calling test runs on.
        Clip* button = palette.ClipByName(Name("btnC", colour));
        ASSERT_NE(button, nullptr) << "btnC" << colour;
        ASSERT_TRUE(Done(Finger().Click(*button)));
        for (int k : patches) {
            Clip* patch = screen.ClipByName(Name("btn", k));
            ASSERT_NE(patch, nullptr) << "btn" << k;
            ASSERT_TRUE(Done(Finger().Click(*patch)));
        }
    }

    // The value compares directly with 0xRRGGBB constants; a patch that Restart has whitened reads
    // 0xFFFFFF.
    static std::uint32_t TintOf(const Clip& patch) { return patch.GetColorTransform().Color(); }
};

// Baobao's rule: btn0 .. btn7 coloured in any colours, btn8 .. btn12 white.
TEST_F(Set11, BaobaoCheersForAnyColoursOnTheBalloonsAndFailsForAWhiteBalloonOrAColouredCloud) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> byColour;  // patches tapped with palette colour 0, 1, ...
        const char* feedback;
    };
    // The position in the outer list is the palette colour, so four empty lists before {0, ..., 7}
    // mean that only btnC4 is chosen and all eight balloons get it.
    const Case cases[] = {
        {"every balloon, five colours mixed", {{0, 5}, {1, 6}, {2}, {3, 7}, {4}}, "cheer"},
        {"every balloon in the dark grey", {{}, {}, {}, {}, {0, 1, 2, 3, 4, 5, 6, 7}}, "cheer"},
        {"one balloon left white", {{0, 1, 2, 3}, {4, 5, 6}}, "fail"},
        {"every balloon and one cloud", {{0, 1, 2, 3, 4, 5, 6, 7}, {}, {12}}, "fail"},
        {"the first cloud coloured", {{0, 1, 2, 3, 4, 5, 6, 7, 8}}, "fail"},
    };
    Pinwheel::Base* screen = Open(11, "baobao");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one screen. Without Restart, the row that leaves btn7 white would still
        // find it dark grey from the row before, and would cheer.
        ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
        // Colours with no patches are skipped altogether, so their palette buttons are not tapped
        // either.
        for (std::size_t colour = 0; colour < c.byColour.size(); ++colour)
            if (!c.byColour[colour].empty()) Colour(*screen, static_cast<int>(colour), *screen, c.byColour[colour]);
        EXPECT_EQ(Check(*screen), c.feedback);
        // The feedback has to be over before the next row presses Restart.
        WaitForFeedbackToEnd();
    }
}

TEST_F(Set11, Game1ColoursFreelyByFramesWithoutACheckAndRestartWhitensEveryPart) {
    Pinwheel::Base* screen = Open(11, "game1");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr);
    // Any part in any colour: parts 0 .. 13 in colours 0, 1, 2 by turns.
    for (int colour = 0; colour < 3; ++colour) {
        std::vector<int> parts;
        // Part k gets colour k % 3: colour 0 takes 0, 3, 6, 9 and 12, and colour 2 takes 2, 5, 8
        // and 11.
        for (int k = colour; k < 14; k += 3) parts.push_back(k);
        Colour(*screen, colour, *screen, parts);
    }
    // Frame 1 is the white part, so colour c shows as frame c + 2. Part 7 has colour 1 and must
    // stand on frame 3.
    for (int k = 0; k < 14; ++k) EXPECT_EQ(screen->ClipByName(Name("btn", k))->CurrentFrame(), k % 3 + 2) << "btn" << k;
    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    for (int k = 0; k < 14; ++k) EXPECT_EQ(screen->ClipByName(Name("btn", k))->CurrentFrame(), 1) << "btn" << k;
    // Colour 2 was the last one chosen above, so frame 2 on btnC0 can only come from Restart
    // resetting the choice.
    EXPECT_EQ(screen->ClipByName("btnC0")->CurrentFrame(), 2) << "Restart chooses the first colour again";
}

TEST_F(Set11, Game2sPaletteAndThePapersColoursAreTwoSetsThatNeverMeet) {
    Pinwheel::Base* screen = Open(11, "game2");
    ASSERT_NE(screen, nullptr);
    Clip* colourBoard = screen->ClipByName("mcColorBoard");
    Clip* pen = screen->ClipByName("mcPen");
    ASSERT_TRUE(colourBoard && pen);

    // The paper's blue does not touch the patches' palette ...
    Colour(*colourBoard, 2, *screen, {});
    // A palette button marks the choice with frame 2, whereas the pen shows the colour itself:
    // colour 2 puts it on frame 4.
    EXPECT_EQ(colourBoard->ClipByName("btnC2")->CurrentFrame(), 2);
    EXPECT_EQ(pen->CurrentFrame(), 4);
    EXPECT_EQ(screen->ClipByName("btnC0")->CurrentFrame(), 2);
    EXPECT_EQ(screen->ClipByName("btnC2")->CurrentFrame(), 1);
    Clip* star = screen->ClipByName("btn0");
    // No patch colour has been tapped yet, so the star takes the one chosen when the screen opens.
    ASSERT_TRUE(Done(Finger().Click(*star)));
    EXPECT_EQ(TintOf(*star), 0xE60027u) << "the patches still paint in their own first colour";

    // ... and the patches' green does not touch the paper's.
    Colour(*screen, 3, *screen, {1});
    EXPECT_EQ(TintOf(*screen->ClipByName("btn1")), 0x00FF00u);
    EXPECT_EQ(colourBoard->ClipByName("btnC2")->CurrentFrame(), 2);
    // The button with the same number on the board must stay unchosen, which a lookup by name
    // alone across both palettes would break.
    EXPECT_EQ(colourBoard->ClipByName("btnC3")->CurrentFrame(), 1);
    EXPECT_EQ(pen->CurrentFrame(), 4);
}

TEST_F(Set11, Game2DrawsOnThePaperAndRestartErasesItKeepingTheThickness) {
    Pinwheel::Base* screen = Open(11, "game2");
    ASSERT_NE(screen, nullptr);
    Clip* region = screen->ClipByName("region");
    ASSERT_NE(region, nullptr);
    // The thickness is chosen before anything is drawn, so that the last checks can tell a kept
    // choice from a reset one.
    ASSERT_TRUE(Done(Finger().Click(*region->ClipByName("btnL3"))));
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.ColourPatches()));
    ASSERT_TRUE(Done(solvers.Draw()));
    // A missing drawing group and a child of another type both end as a null pointer here, and the
    // ASSERT below catches either.
    auto* strokes = dynamic_cast<platform::StrokeLayer*>(
        screen->ClipByName("drawingGroup") ? screen->ClipByName("drawingGroup")->ChildAt(1) : nullptr);
    ASSERT_NE(strokes, nullptr) << "the paper has no stroke layer";
    EXPECT_GT(strokes->SegmentCount(), 0);
    EXPECT_EQ(screen->ChildByName("btnCheck"), nullptr) << "nothing is judged here";

    ASSERT_TRUE(Done(solvers.Press("btnRestart")));
    // The pointer taken before Restart is used again, so the layer has to be emptied in place and
    // not replaced by a new one.
    EXPECT_EQ(strokes->SegmentCount(), 0);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(TintOf(*screen->ClipByName(Name("btn", k))), 0xFFFFFFu) << "btn" << k;
    EXPECT_EQ(region->ClipByName("btnL3")->CurrentFrame(), 2) << "the chosen thickness stays";
    EXPECT_EQ(screen->ClipByName("mcPen")->CurrentFrame(), 1);
}

TEST_F(Set11, Game4sCardsAnswerOnlyOnceTheCrayonIsPickedUp) {
    Pinwheel::Base* screen = Open(11, "game4");
    ASSERT_NE(screen, nullptr);
    Clip* apple = screen->ClipByName("btn1");
    ASSERT_NE(apple, nullptr);
    ASSERT_TRUE(Done(Finger().Click(*apple)));
    EXPECT_EQ(apple->CurrentFrame(), 1) << "a card answers only once the crayon is picked up";
    ASSERT_TRUE(Done(Finger().Click(*screen->ClipByName("color0"))));
    ASSERT_TRUE(Done(Finger().Click(*apple)));
    EXPECT_EQ(apple->CurrentFrame(), 2);
    // This tap also prepares the last step: the loop below taps btn1 again, and on a card still
    // marked that tap would remove the mark and leave only 2 and 5.
    ASSERT_TRUE(Done(Finger().Click(*apple)));
    EXPECT_EQ(apple->CurrentFrame(), 1) << "a second tap takes the mark away";
    // Exactly the three red things.
    for (int k : {1, 2, 5}) ASSERT_TRUE(Done(Finger().Click(*screen->ClipByName(Name("btn", k)))));
    EXPECT_EQ(Check(*screen), "cheer");
}

TEST_F(Set11, TheScenesPaintPotShowsTheRainbowOnceAndOnlyRestartBringsItBack) {
    Pinwheel::Base* screen = Open(11, "qingjing");
    ASSERT_NE(screen, nullptr);
    Clip* pot = screen->ClipByName("btn0");
    Clip* rainbow = screen->ClipByName("mc0");
    ASSERT_TRUE(pot && rainbow);
    EXPECT_FALSE(rainbow->Visible());
    // The point is taken while the pot is still shown, because the later tap aims at the place and
    // not at the clip.
    const std::optional<Point> at = Pointer::PressPoint(*pot);
    ASSERT_TRUE(at);
    ASSERT_TRUE(Done(Finger().Click(*pot)));
    EXPECT_TRUE(rainbow->Visible());
    EXPECT_FALSE(pot->Visible());
    // A second tap where the pot was lands on the rainbow and changes nothing.
    GetStage().PointerMove(*at);
    // The events go straight to the stage, since the pot is hidden by now and is no target for a
    // click.
    GetStage().PointerDown(*at);
    GetStage().PointerUp(*at);
    Ticks(2);
    EXPECT_TRUE(rainbow->Visible());
    EXPECT_FALSE(pot->Visible());

    ASSERT_TRUE(Done(SolversFor(*screen).Press("btnRestart")));
    EXPECT_FALSE(rainbow->Visible());
    EXPECT_TRUE(pot->Visible());
}

TEST_F(Set11, TheBrushPaintsTheFlowerWithItsSoundAndRestartIsSilent) {
    Pinwheel::Base* screen = Open(11, "tanmi1");
    ASSERT_NE(screen, nullptr);
    Clip* flower = screen->ClipByName("mc");
    ASSERT_NE(flower, nullptr);
    // A flower that started by itself would have left frame 1 after these ticks.
    Ticks(4);
    EXPECT_EQ(flower->CurrentFrame(), 1);
    EXPECT_FALSE(flower->IsPlaying()) << "the flower waits for a tap";

    // The list of started sounds is compared as a whole below, so anything heard while the screen
    // opened must be cleared first.
    ClearSounds();
    ASSERT_TRUE(Done(Finger().Click(*flower)));
    EXPECT_TRUE(flower->IsPlaying());
    EXPECT_EQ(Started(), std::vector<std::string>{Sound("TanMi1_Sd1")});
    ExpectEveryFileFound();
    // The extra ticks reach past the last frame, so a flower that looped would be caught away from
    // its end.
    Ticks(flower->TotalFrames() + 4);
    EXPECT_EQ(flower->CurrentFrame(), flower->TotalFrames());
    EXPECT_FALSE(flower->IsPlaying());

    // The flower is started again so that Restart comes in the middle of the animation and its
    // sound.
    ASSERT_TRUE(Done(Finger().Click(*flower)));
    ASSERT_TRUE(IsPlaying(Sound("TanMi1_Sd1")));
    ASSERT_TRUE(Done(Finger().Click(*screen->ClipByName("btnRestart"))));
    EXPECT_EQ(flower->CurrentFrame(), 1);
    EXPECT_FALSE(flower->IsPlaying());
    EXPECT_FALSE(IsPlaying(Sound("TanMi1_Sd1")));
    // Started lists everything since ClearSounds, the flower's sound included, so the DJ paths are
    // picked out by name.
    for (const std::string& path : Started())
        if (path.find("DJ") != std::string::npos) EXPECT_FALSE(IsPlaying(path)) << "Restart cuts its own DJ sound";
}

TEST_F(Set11, TheToyBoxGivesOneCopyOfEachShapeThreeTimesItsSizeTurnedByEighths) {
    Pinwheel::Base* screen = Open(11, "tanmi2");
    ASSERT_NE(screen, nullptr);
    Clip* host = screen->ClipByName("host");
    Clip* panel = screen->ClipByName("panelHost");
    ASSERT_TRUE(host && panel);
    Solvers solvers = SolversFor(*screen);
    ASSERT_TRUE(Done(solvers.Build()));
    ASSERT_EQ(host->NumChildren(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(host->ChildAt(i)->ScaleX(), 3);
        EXPECT_FALSE(panel->ChildByName(Name("btn", i))->Visible()) << "btn" << i << " gives one copy only";
    }
    // The copy released last turns an eighth at each tap.
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    ASSERT_TRUE(Done(solvers.Press("btnRotate")));
    int turned = 0;
    // Two eighths make 90 degrees. Each comparison adds 0 or 1, so a button that turned all the
    // copies would give 4.
    for (int i = 0; i < 4; ++i) turned += host->ChildAt(i)->Rotation() == 90;
    EXPECT_EQ(turned, 1);

    // Pressing the bottom copy lifts it to the top of the others.
    platform::DisplayObject* bottom = host->ChildAt(0);
    const std::optional<Point> at = Pointer::PressPoint(*bottom);
    ASSERT_TRUE(at);
    // The move is only ten pixels each way, as it is the press that matters here and not the new
    // place.
    ASSERT_TRUE(Done(Finger().PressMoveRelease(*bottom, *at, {at->x + 10, at->y + 10})));
    EXPECT_EQ(host->ChildIndex(*bottom), host->NumChildren() - 1);
}

// The list starts with the screen nearest to game5 and ends at Game1, so its order is part of the
// expectation.
TEST_F(Set11, PrevLeadsBackAlongTheGamesThroughGame3AndTheLastGameHasNoNext) {
    ExpectPrevChain(11, "game5", {"Game4", "Game3", "Game2", "Game1"});
}

TEST_F(Set11, PrevLeadsBackFromTheSecondExploration) { ExpectPrevChain(11, "tanmi2", {"TanMi1"}); }

}  // namespace
}  // namespace playthrough
