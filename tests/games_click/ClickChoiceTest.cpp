// Choice and toggle buttons: Click_RadioBtn, Click_RadioBtnV2, Click_SwitchV2
// and Click_Switch_CountV2, driven by clicks on a small screen.
#include <functional>
#include <memory>

#include "ClickFixture.h"
#include "Pinwheel/Games/Click_RadioBtn.h"
#include "Pinwheel/Games/Click_RadioBtnV2.h"
#include "Pinwheel/Games/Click_SwitchV2.h"
#include "Pinwheel/Games/Click_Switch_CountV2.h"

namespace {

using Pinwheel::Games::Click_RadioBtn;
using Pinwheel::Games::Click_RadioBtnV2;
using Pinwheel::Games::Click_Switch_CountV2;
using Pinwheel::Games::Click_SwitchV2;

// Each test gets a new RadioTest object and so a new stage. The radio template is a local of the
// test body, so it is destroyed before the Screen destructor resets the stage.
class RadioTest : public clickfixture::Screen {};

TEST_F(RadioTest, AClickMovesTheMarkWithinItsGroupOnly) {
    auto btns = Row("btn", 6, 10);
    Click_RadioBtn radio;
    // The arguments are the button count, the name prefix, the default frame 1, the marked frame
    // 2, the key of wanted frames by button index, and the groups of button indices.
    radio.Init(6, "btn", 1, 2, {1, 1, 2, 2, 1, 1}, {{0, 1, 2}, {3, 4, 5}}, *screen);

    Click(*btns[2]);
    Click(*btns[3]);
    EXPECT_EQ(Frames(btns), (std::vector<int>{1, 1, 2, 2, 1, 1}));
    EXPECT_TRUE(radio.Check());

    // btn1 and btn2 share the first group, so the mark moves from btn2 to btn1, while btn3 keeps
    // the mark of the second group. Entries 1 and 2 of the key now both differ, and Check fails.
    Click(*btns[1]);
    EXPECT_EQ(Frames(btns), (std::vector<int>{1, 2, 1, 2, 1, 1}));
    EXPECT_FALSE(radio.Check());

    Click(*btns[1]);  // clicking the marked button again keeps it marked
    EXPECT_EQ(btns[1]->CurrentFrame(), 2);

    radio.Restart();
    EXPECT_EQ(Frames(btns), (std::vector<int>(6, 1)));
}

TEST_F(RadioTest, CheckWritesCheerAndTheClickedIndex) {
    auto btns = Row("btn", 2, 10);
    Click_RadioBtn radio;
    radio.Init(2, "btn", 1, 2, {1, 2}, {{0, 1}}, *screen);
    platform::DebugCapture debug;
    Click(*btns[1]);
    // Looked up before Check runs, so the match can only come from the click. The capture also
    // starts after Init.
    EXPECT_TRUE(debug.Contains("1"));
    EXPECT_TRUE(radio.Check());
    EXPECT_TRUE(debug.Contains("cheer"));
}

TEST_F(RadioTest, AKeyShorterThanTheButtonsChecksOnlyItsFirstButtons) {
    auto btns = Row("btn", 4, 10);
    Click_RadioBtn radio;
    // Two key entries for four buttons: the clicks below give frames 2, 1, 1, 2, and only the
    // leading 2, 1 is compared. The mark on btn3 neither helps nor harms.
    radio.Init(4, "btn", 1, 2, {2, 1}, {{0, 1}, {2, 3}}, *screen);
    Click(*btns[0]);
    Click(*btns[3]);
    EXPECT_TRUE(radio.Check());
}

TEST_F(RadioTest, KeysAndGroupsNamingMissingButtonsGiveTheSoundResult) {
    auto btns = Row("btn", 3, 10);
    Click_RadioBtn radio;
    // The key names a fourth button; the second group names buttons 7 and -1.
    platform::DebugCapture debug;
    radio.Init(3, "btn", 1, 2, {2, 1, 2, 1}, {{0, 1}, {2, 7, -1}}, *screen);

    Click(*btns[2]);  // marks 2, skips the members that do not exist
    EXPECT_EQ(btns[2]->CurrentFrame(), 2);
    EXPECT_TRUE(debug.Contains("button 7, which does not exist"));

    // With this click the frames are 2, 1, 2, which meet the first three key entries. Only the
    // fourth entry, index 3, is left to make Check fail.
    Click(*btns[0]);
    EXPECT_FALSE(radio.Check()) << "a key entry without a button is never met";
    EXPECT_TRUE(debug.Contains("button 3, which does not exist"));
}

// A button in two groups belongs to the first that names it: its click
// clears that group only, and the marks of the later group stay.
TEST_F(RadioTest, InOverlappingGroupsTheFirstGroupContainingTheButtonWins) {
    auto btns = Row("btn", 5, 10);
    Click_RadioBtn radio;
    radio.Init(5, "btn", 1, 2, {1, 1, 2, 1, 2}, {{0, 1, 2}, {2, 3, 4}}, *screen);
    Click(*btns[0]);
    // btn4 is only in the second group, so this click clears btn2 and btn3 and leaves the mark on
    // btn0. Both groups then hold a mark outside the button they share.
    Click(*btns[4]);
    ASSERT_EQ(Frames(btns), (std::vector<int>{2, 1, 1, 1, 2}));

    Click(*btns[2]);
    EXPECT_EQ(Frames(btns), (std::vector<int>{1, 1, 2, 1, 2})) << "btn2 clears 0 and 1, not 3 and 4";
    EXPECT_TRUE(radio.Check());

    // btn3 clears its whole group, the shared btn2 included, although a click on btn2 itself would
    // act on the first group. Frames go from 1, 1, 2, 1, 2 to 1, 1, 1, 2, 1.
    Click(*btns[3]);  // only in the second group, which names btn2 too
    EXPECT_EQ(Frames(btns), (std::vector<int>{1, 1, 1, 2, 1}));
}

TEST_F(RadioTest, AButtonInNoGroupIgnoresClicks) {
    auto btns = Row("btn", 3, 10);
    Click_RadioBtn radio;
    // btn2 has a key entry but no group. Its click must leave frame 1 alone, since there is no
    // group in which to move a mark.
    radio.Init(3, "btn", 1, 2, {1, 1, 1}, {{0, 1}}, *screen);
    Click(*btns[2]);
    EXPECT_EQ(btns[2]->CurrentFrame(), 1);
}

TEST_F(RadioTest, V2ButtonsWaitForTheColourClipAndKeepThePermissionAcrossRestart) {
    auto btns = Row("btn", 4, 10);
    // Placed at y 100, below the row that ends at y 50, so a click on one never lands on the
    // other.
    platform::Clip& color = Button("color0", 10, 100, 1);
    Click_RadioBtnV2 radio;
    radio.Init(4, "btn", 1, 2, {1, 2, 2, 1}, {{0, 1}, {2, 3}}, *screen, &color);

    Click(*btns[1]);
    EXPECT_EQ(Frames(btns), (std::vector<int>(4, 1))) << "no mark before the colour clip";

    Click(color);
    // The earlier click on btn1 was dropped, not kept for later, so it has to be made again once
    // the colour clip has been clicked.
    Click(*btns[1]);
    Click(*btns[2]);
    EXPECT_TRUE(radio.Check());

    radio.Restart();
    EXPECT_EQ(Frames(btns), (std::vector<int>(4, 1)));
    // The colour clip is not clicked again after Restart, so a mark here shows that Restart resets
    // the frames only.
    Click(*btns[0]);
    EXPECT_EQ(btns[0]->CurrentFrame(), 2) << "the permission survives Restart";
}

class SwitchTest : public clickfixture::Screen {};

TEST_F(SwitchTest, ReverseFramesStartOnTwoAndToggleBetweenTwoAndOne) {
    auto btns = Row("btn", 2, 10);
    platform::Clip& color = Button("color0", 10, 100, 1);
    Click_SwitchV2 toggles;
    // The default frame 2 comes before the toggled frame 1 here, then the key and the button
    // count. Row leaves the clips on frame 1, so the frames 2, 2 checked next are set by Init.
    toggles.Init(2, 1, {1, 2}, 2, *screen, &color);
    EXPECT_EQ(Frames(btns), (std::vector<int>{2, 2}));

    Click(*btns[0]);
    EXPECT_EQ(btns[0]->CurrentFrame(), 2) << "no toggle before the colour clip";

    Click(color);
    // btn0 goes from 2 to 1, which gives 1, 2 and meets the key. The second click brings back 2,
    // 2, and Check fails again.
    Click(*btns[0]);
    EXPECT_EQ(btns[0]->CurrentFrame(), 1);
    EXPECT_TRUE(toggles.Check());
    Click(*btns[0]);
    EXPECT_EQ(btns[0]->CurrentFrame(), 2);
    EXPECT_FALSE(toggles.Check());
}

TEST_F(SwitchTest, AButtonOnAThirdFrameGoesToTheDefaultFrame) {
    auto btns = Row("btn", 1, 10, 3);
    platform::Clip& color = Button("color0", 10, 100, 1);
    Click_SwitchV2 toggles;
    toggles.Init(1, 2, {1}, 1, *screen, &color);
    Click(color);
    // Neither the default frame 1 nor the toggled frame 2. A click goes to the toggled frame only
    // from the default one; from frame 3 it leads back to 1.
    btns[0]->StopAt(3);
    Click(*btns[0]);
    EXPECT_EQ(btns[0]->CurrentFrame(), 1);
}

TEST_F(SwitchTest, CheckTakesAKeyForTheCallAndAnOtherPrefix) {
    auto btns = Row("b", 3, 10);
    platform::Clip& color = Button("color0", 10, 100, 1);
    Click_SwitchV2 toggles;
    // The last argument replaces the prefix "btn" used by the other tests, so the template finds
    // b0, b1 and b2.
    toggles.Init(1, 2, {1, 2, 1}, 3, *screen, &color, "b");
    Click(color);
    Click(*btns[2]);
    // The frames are 1, 1, 2 and the key from Init is 1, 2, 1, so the plain call fails. The calls
    // below pass their own key, which is used in place of that one.
    EXPECT_FALSE(toggles.Check());
    EXPECT_TRUE(toggles.Check({1, 1, 2}));
    EXPECT_TRUE(toggles.Check({1}));            // a shorter key checks its first buttons
    EXPECT_FALSE(toggles.Check({1, 1, 2, 1}));  // an entry without a button is never met
}

// Restart after clicks: every button back on its default frame, so Check
// sees no marks, while the colour clip's permission stays: the next click
// toggles at once.
TEST_F(SwitchTest, RestartAfterClicksClearsTheMarksAndKeepsThePermission) {
    // A fresh template on the screen's buttons: its Restart, and its Check
    // as it answers with no marks.
    struct Made {
        // Plain callables hide the template's type, so one loop can drive both classes although
        // their Init and Check take different arguments.
        std::function<void()> restart;
        std::function<bool()> checkClear;
    };
    struct Case {
        const char* what;
        int defaultFrame, jumpFrame;
        std::function<Made(platform::Clip& screen, platform::Clip& color)> make;
    };
    const Case cases[] = {
        {"Click_SwitchV2", 1, 2,
         [](platform::Clip& screen, platform::Clip& color) {
             // Both lambdas hold a copy of this pointer, which keeps the template alive after make
             // returns and until Made is destroyed at the end of the loop body.
             auto t = std::make_shared<Click_SwitchV2>();
             // The key is the default frame for every button, so Check is true only while nothing
             // is marked. The reversed case does the same with 2, 2, 2.
             t->Init(1, 2, {1, 1, 1}, 3, screen, &color);
             return Made{[t] { t->Restart(); }, [t] { return t->Check(); }};
         }},
        {"Click_SwitchV2 reversed", 2, 1,
         [](platform::Clip& screen, platform::Clip& color) {
             auto t = std::make_shared<Click_SwitchV2>();
             t->Init(2, 1, {2, 2, 2}, 3, screen, &color);
             return Made{[t] { t->Restart(); }, [t] { return t->Check(); }};
         }},
        {"Click_Switch_CountV2", 1, 2,
         [](platform::Clip& screen, platform::Clip& color) {
             auto t = std::make_shared<Click_Switch_CountV2>();
             t->Init("btn", 1, 2, 0, 3, 2, screen, &color);
             // Init asked for two marks, so a plain Check would want those. Passing 0 asks for
             // none, which is the state Restart must leave.
             return Made{[t] { t->Restart(); }, [t] { return t->Check(0); }};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same names and places, so the buttons of the case before must go
        // first, or lookups and clicks could meet the old ones. That case's template is already
        // destroyed by then.
        screen->RemoveAllChildren();
        auto btns = Row("btn", 3, 10);
        platform::Clip& color = Button("color0", 10, 100, 1);
        const Made made = c.make(*screen, color);
        Click(color);
        Click(*btns[0]);
        Click(*btns[2]);
        // Asserted, because a Restart with no marks to clear would prove nothing.
        ASSERT_EQ(Frames(btns), (std::vector<int>{c.jumpFrame, c.defaultFrame, c.jumpFrame}));

        made.restart();
        EXPECT_EQ(Frames(btns), std::vector<int>(3, c.defaultFrame));
        EXPECT_TRUE(made.checkClear());
        Click(*btns[1]);
        EXPECT_EQ(btns[1]->CurrentFrame(), c.jumpFrame) << "the colour clip need not be clicked again";
    }
}

TEST_F(SwitchTest, CountTemplatesSplitOneRowAndCountOnlyTheirRange) {
    auto btns = Row("btn", 18, 10);
    platform::Clip& color = Button("color0", 10, 100, 1);
    Click_Switch_CountV2 left, right;
    // After the two frames come the first index, the number of buttons and the number of marks
    // asked for: left takes btn0 to btn8, right btn9 to btn17.
    left.Init("btn", 1, 2, 0, 9, 1, *screen, &color);
    right.Init("btn", 1, 2, 9, 9, 1, *screen, &color);
    // Must stop the test on a wrong size, since front and back on an empty list are undefined.
    ASSERT_EQ(right.Btns().size(), 9u);
    EXPECT_EQ(right.Btns().front().Get(), btns[9]);
    EXPECT_EQ(right.Btns().back().Get(), btns[17]);

    // Both templates were given the same colour clip, so this one click lets both halves toggle.
    Click(color);
    Click(*btns[3]);
    EXPECT_TRUE(left.Check());
    EXPECT_FALSE(right.Check()) << "a mark on btn3 does not count for btn9 .. btn17";

    Click(*btns[12]);
    EXPECT_TRUE(right.Check());
    Click(*btns[13]);
    EXPECT_FALSE(right.Check()) << "two marks where one is asked";
    // A count passed to Check replaces the one from Init for that call: btn12 and btn13 are
    // marked, so 2 is met and 0 is not.
    EXPECT_TRUE(right.Check(2));
    EXPECT_FALSE(right.Check(0));
    EXPECT_FALSE(right.Check(-5)) << "a negative count means the count of 1 given to Init";
}

}  // namespace
