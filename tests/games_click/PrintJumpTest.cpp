// Colouring by frames: Print_Jump shows frame colour + 2 on a clicked patch;
// Check and CheckV2 compare the frames with a key.
#include "ClickFixture.h"
#include "Pinwheel/Games/Print_Color.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace {

using Pinwheel::Games::Print_Color;
using Pinwheel::Games::Print_Jump;

// Checks colouring that is kept in the frame number itself: frame 1 is uncoloured and colour c
// shows frame c + 2, so keys hold frames and not colour indices. A palette click selects the
// colour, a patch click shows its frame, and Check or CheckV2 compares the frames with the stored
// key. Patches therefore need at least one frame more than there are colours.
class PrintJumpTest : public clickfixture::Screen {};

TEST_F(PrintJumpTest, APatchShowsTheFrameOfTheChosenColour) {
    auto patches = Row("btn", 2, 10, 3);
    auto palette = Row("btnC", 2, 600);
    Print_Jump jump;
    // Key {1, 3}: patch 0 stays uncoloured and patch 1 takes colour 1, since 1 + 2 = 3.
    jump.InitGame("btn", 2, 2, {1, 3}, *screen, "btnC");
    EXPECT_EQ(Frames(palette), (std::vector<int>{2, 1}));

    Click(*patches[0]);
    EXPECT_EQ(patches[0]->CurrentFrame(), 2) << "colour 0 before any palette click";
    EXPECT_FALSE(jump.Check());

    Click(*palette[1]);
    EXPECT_EQ(Frames(palette), (std::vector<int>{1, 2}));
    Click(*patches[1]);
    EXPECT_EQ(patches[1]->CurrentFrame(), 3);
    EXPECT_FALSE(jump.Check()) << "patch 0 must stay uncoloured";

    jump.Restart();
    EXPECT_EQ(Frames(patches), (std::vector<int>{1, 1}));
    EXPECT_EQ(Frames(palette), (std::vector<int>{2, 1}));
    // Restart made colour 0 current again, so colour 1 has to be chosen anew.
    Click(*palette[1]);
    Click(*patches[1]);
    EXPECT_TRUE(jump.Check());
}

TEST_F(PrintJumpTest, CheckV2AcceptsAnyColourForMinusTwo) {
    auto patches = Row("btn", 4, 10, 3);
    auto palette = Row("btnC", 2, 600);
    Print_Jump jump;
    jump.InitGame("btn", 4, 2, {1, 1, -2, 1}, *screen, "btnC");
    // Patch 2 still shows frame 1, and -2 asks for some colour.
    EXPECT_FALSE(jump.CheckV2());
    Click(*palette[1]);
    Click(*patches[2]);
    EXPECT_TRUE(jump.CheckV2());
    // Check compares literally: patch 2 shows frame 3, which is not -2.
    EXPECT_FALSE(jump.Check()) << "Check itself never meets -2";
}

TEST_F(PrintJumpTest, AKeyPassedToCheckIsStoredForLaterChecks) {
    auto patches = Row("btn", 2, 10, 3);
    Row("btnC", 2, 600);
    Print_Jump jump;
    jump.InitGame("btn", 2, 2, {1, 3}, *screen, "btnC");
    Click(*patches[1]);  // colour 0: frame 2
    EXPECT_FALSE(jump.Check({1, 3}));
    // This call replaces the stored key, so the calls without an argument below compare with {1,
    // 2} and no longer with the {1, 3} from InitGame.
    EXPECT_TRUE(jump.Check({1, 2}));
    EXPECT_TRUE(jump.Check());
    EXPECT_TRUE(jump.CheckV2());
    jump.Restart();
    Click(*patches[1]);
    EXPECT_TRUE(jump.Check()) << "the stored key survives Restart";
}

TEST_F(PrintJumpTest, CheckWritesTheIndexTheFrameAndTheKeyEntry) {
    Row("btn", 2, 10, 3);
    Row("btnC", 2, 600);
    Print_Jump jump;
    jump.InitGame("btn", 2, 2, {1, 4}, *screen, "btnC");
    platform::DebugCapture debug;
    EXPECT_FALSE(jump.Check());
    // Patch 0 matches and writes nothing; patch 1 fails and writes index 1, frame 1 and wanted
    // frame 4.
    EXPECT_EQ(debug.Lines(), (std::vector<std::string>{"1", "1", "4"}));
    // Emptied so that the last expectation sees only what CheckV2 writes.
    debug.Clear();
    EXPECT_FALSE(jump.CheckV2());
    EXPECT_TRUE(debug.Lines().empty());
}

TEST_F(PrintJumpTest, TheDefaultPaletteIsColorAndTenPatchesFollowTheirKey) {
    auto patches = Row("b", 10, 10, 5);
    auto palette = Row("color", 4, 600);
    Print_Jump jump;
    // No palette prefix is passed, so the buttons named color0 to color3 are used. Entry 5 needs
    // colour 3 and entry 3 needs colour 1.
    jump.InitGame("b", 10, 4, {5, 1, 1, 1, 1, 1, 1, 1, 3, 1}, *screen);
    Click(*palette[3]);
    Click(*patches[0]);
    EXPECT_FALSE(jump.Check());
    Click(*palette[1]);
    Click(*patches[8]);
    EXPECT_TRUE(jump.Check());
}

TEST_F(PrintJumpTest, AShortKeyFailsAndExtraEntriesAreIgnored) {
    Row("btn", 2, 10, 3);
    Row("btnC", 1, 600);
    Print_Jump jump;
    jump.InitGame("btn", 2, 1, {1}, *screen, "btnC");
    // Patch 0 matches its entry; the missing entry for patch 1 is what fails.
    EXPECT_FALSE(jump.Check());
    EXPECT_FALSE(jump.CheckV2());
    EXPECT_TRUE(jump.Check({1, 1, 7}));
}

TEST_F(PrintJumpTest, SharesTheBtnCPaletteWithPrintColor) {
    auto patches = Row("btn", 1, 10, 4);
    auto tinted = Row("mc", 1, 200, 1);
    auto palette = Row("btnC", 3, 600);
    Print_Color print;
    print.Init("mc", 1, {0xFF0000, 0x00FF00, 0x0000FF}, {2}, *screen);
    Print_Jump jump;
    jump.InitGame("btn", 1, 3, {4}, *screen, "btnC");
    // One choice, two notations: colour 2 is frame 4 in Print_Jump's key and index 2 in
    // Print_Color's.
    Click(*palette[2]);
    Click(*patches[0]);
    Click(*tinted[0]);
    EXPECT_TRUE(jump.Check());
    EXPECT_TRUE(print.Check());
}

}  // namespace
