// A screen's own buttons, attached by name: the handler gets the screen while
// it lives, never after.
#include <gtest/gtest.h>

#include "ClickFixture.h"
#include "Pinwheel/Games/ClipList.h"

namespace {

using clickfixture::Screen;
using Pinwheel::Games::ClipList;

using ClipListTest = Screen;

TEST_F(ClipListTest, ANamedButtonHandsItsScreenToTheHandler) {
    platform::Clip& button = Button("btnT0", 10, 10);
    platform::Clip* clicked = nullptr;
    EXPECT_EQ(ClipList::OnClickOf(*screen, "btnT0", "tanmi1", [&](platform::Clip& owner) { clicked = &owner; }),
              &button);
    Click(button);
    EXPECT_EQ(clicked, screen);
}

TEST_F(ClipListTest, AMissingButtonIsNamedInADebugLine) {
    platform::DebugCapture debug;
    EXPECT_EQ(ClipList::OnClickOf(*screen, "btnT1", "tanmi1", [](platform::Clip&) { FAIL(); }), nullptr);
    EXPECT_TRUE(debug.Contains("btnT1"));
    EXPECT_TRUE(debug.Contains("tanmi1"));
}

// The button outlives its screen (moved to the stage's root before the
// screen goes): a click then finds no screen and does nothing.
TEST_F(ClipListTest, AButtonThatOutlivesItsScreenDoesNothing) {
    platform::Clip& button = Button("btnT0", 10, 10);
    int clicks = 0;
    ClipList::OnClickOf(*screen, "btnT0", "tanmi1", [&](platform::Clip&) { ++clicks; });
    stage->Root().AddChild(screen->RemoveChild(button));
    stage->Root().RemoveChild(*screen);
    screen = nullptr;
    Click(button);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
