// Linking: the rubber-band line of DrawLine and the link templates
// Link_Single, Link_Single2, Link_Single4 and Link_Multi, driven by clicks.
#include "ClickFixture.h"
#include "Pinwheel/Games/DrawLine.h"
#include "Pinwheel/Games/Link_Multi.h"
#include "Pinwheel/Games/Link_Single.h"
#include "Pinwheel/Games/Link_Single2.h"
#include "Pinwheel/Games/Link_Single4.h"

namespace {

using namespace Pinwheel::Games;

// Drives the line drawing and link templates with simulated clicks and pointer moves, then reads
// back what they leave behind: the partner stored on a button, the line layers among the screen's
// children, and the result of Check. Buttons go on the screen before Init, which looks them up by
// prefix and index. A click on one button starts a line and a click on another finishes it. Entry
// i of a key speaks for button i.
class LinkTest : public clickfixture::Screen {
protected:
    // Lines on the screen, bottom first.
    std::vector<LineLayer*> Lines() const {
        std::vector<LineLayer*> lines;
        // Buttons and lines are children of the same screen, so the cast picks out the line layers
        // and passes over the rest.
        for (int i = 0; i < screen->NumChildren(); ++i)
            if (auto* line = dynamic_cast<LineLayer*>(screen->ChildAt(i))) lines.push_back(line);
        return lines;
    }
    // Buttons btn0 .. btn<n-1>, two rows so that lines cross the screen.
    std::vector<platform::Clip*> Buttons(int n, const std::string& prefix = "btn") {
        std::vector<platform::Clip*> btns;
        // Integer division puts two buttons in each column: i = 3 gives x = 20 + 60 * 1 = 80 and y
        // = 400, straight below btn2.
        for (int i = 0; i < n; ++i)
            btns.push_back(&Button(prefix + std::to_string(i), 20 + 60.0 * (i / 2), i % 2 == 0 ? 100 : 400, 1));
        return btns;
    }
    // No line may be pending beforehand, or the click on a would finish that line instead of
    // starting a new one.
    void Link(platform::Clip& a, platform::Clip& b) {
        Click(a);
        Click(b);
    }
    // Empty means unlinked. A link to button 0 still counts as present, because EXPECT_FALSE on an
    // optional tests presence and not the number.
    static std::optional<int> LinkOf(const platform::Clip* btn) { return LinkSingle::LinkOf(*btn); }
};

TEST_F(LinkTest, TheRubberBandLineFollowsThePointerOnItsOwnLayerUntilStopped) {
    DrawLine lines;
    lines.InitLine(3, 0xFF0000, *screen);
    Button("under", 0, 0, 1);
    stage->PointerMove({100, 100});
    lines.StartDraw();
    LineLayer* line = lines.GetCrtLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(screen->ChildIndex(*line), screen->NumChildren() - 1);

    stage->PointerMove({300, 250});
    // Half the thickness lies on each side of the path: 100 - 1.5 = 98.5, the width is 200 + 3 and
    // the height 150 + 3.
    EXPECT_EQ(line->Bounds(), (platform::Rect{98.5, 98.5, 203, 153})) << "from the start to the pointer, 3 thick";
    lines.StopLine();
    stage->PointerMove({500, 500});
    // The right edge is still 98.5 + 203 = 301.5, although the pointer has moved on to 500.
    EXPECT_EQ(line->Bounds().Right(), 301.5) << "a stopped line stays where it was";
    EXPECT_EQ(lines.TempLines().size(), 1u);

    lines.StartDraw();
    EXPECT_EQ(Lines().size(), 2u);
    // Takes back only the newest line; the stopped one remains until ClearLines.
    lines.ClearLastLine();
    EXPECT_EQ(Lines().size(), 1u);
    lines.ClearLines();
    EXPECT_TRUE(Lines().empty());
    lines.ClearLastLine();  // an empty list: nothing to take back
}

TEST_F(LinkTest, ALineOfAnOffsetContainerLiesOffsetFromThePointer) {
    screen->SetPosition({50, 20});
    DrawLine lines;
    lines.InitLine(3, 0xFF0000, *screen);
    stage->PointerMove({100, 100});
    lines.StartDraw();
    stage->PointerMove({200, 100});
    // The pointer's stage position is used as a position inside the container, so the container's
    // offset is added once more: 100 + 50 - 1.5 = 148.5 across and 100 + 20 - 1.5 = 118.5 down.
    EXPECT_EQ(lines.GetCrtLine()->Bounds(), (platform::Rect{148.5, 118.5, 103, 3}));
}

TEST_F(LinkTest, DrawLineBeforeInitLineDrawsNothing) {
    DrawLine lines;
    // The capture has to exist before StartDraw, which writes the message looked for below.
    platform::DebugCapture debug;
    lines.StartDraw();
    lines.StopLine();
    lines.ClearLines();
    lines.DelLine(nullptr);
    EXPECT_EQ(lines.GetCrtLine(), nullptr);
    EXPECT_TRUE(debug.Contains("before InitLine"));
}

TEST_F(LinkTest, PairsLinkAndANewLinkReplacesTheOldOne) {
    auto btns = Buttons(4);
    Link_Single links;
    // The key names each button's partner, so a pair appears twice: 0 wants 1 and 1 wants 0.
    links.Init("btn", {1, 0, 3, 2}, *screen);
    Link(*btns[0], *btns[1]);
    Link(*btns[2], *btns[3]);
    EXPECT_EQ(LinkOf(btns[0]), 1);
    EXPECT_EQ(LinkOf(btns[3]), 2);
    EXPECT_EQ(Lines().size(), 2u) << "each link on its own layer";
    EXPECT_TRUE(links.Check());

    Link(*btns[0], *btns[2]);
    EXPECT_EQ(LinkOf(btns[0]), 2);
    EXPECT_EQ(LinkOf(btns[2]), 0);
    EXPECT_EQ(LinkOf(btns[1]), 0) << "a former partner keeps its value";
    EXPECT_EQ(Lines().size(), 1u) << "both old lines are gone";
    EXPECT_FALSE(links.Check());
}

TEST_F(LinkTest, ClickingALinkedButtonStartsOverAndASecondClickCancels) {
    auto btns = Buttons(2);
    Link_Single links;
    links.Init("btn", {1, 0}, *screen);
    Link(*btns[0], *btns[1]);
    // One click does two things here: it removes the finished link and starts a new line from the
    // same button, so the number of lines stays at 1.
    Click(*btns[0]);
    EXPECT_FALSE(LinkOf(btns[0]));
    EXPECT_EQ(Lines().size(), 1u) << "the old line went, the new one follows the pointer";
    Click(*btns[0]);
    EXPECT_FALSE(LinkOf(btns[0]));
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(links.Check());

    // The pair is linked from the other end this time; both buttons get their partner whichever is
    // clicked first.
    Link(*btns[1], *btns[0]);
    EXPECT_TRUE(links.Check());
}

TEST_F(LinkTest, CheckSkipsNegativeEntriesAndWritesEachLink) {
    auto btns = Buttons(10);
    Link_Single links;
    links.Init("btn", {7, -1, 8, 5, 6, 3, 4, 0, 2, -1}, *screen);
    for (auto [a, b] : {std::pair{0, 7}, {2, 8}, {3, 5}, {4, 6}}) Link(*btns[a], *btns[b]);
    // Capturing starts after the linking, so the first line read below comes from Check. Button 1
    // is skipped by the key but still gets its line, "link null".
    platform::DebugCapture debug;
    EXPECT_TRUE(links.Check());
    EXPECT_EQ(debug.Lines().front(), "link 7");
    EXPECT_EQ(debug.Lines()[1], "link null");
    Link(*btns[1], *btns[9]);
    EXPECT_TRUE(links.Check()) << "buttons 1 and 9 are never judged";
}

TEST_F(LinkTest, InitStateRemovesEveryLinkAndLineAndAPendingLine) {
    auto btns = Buttons(4);
    Link_Single links;
    links.Init("btn", {1, 0, 3, 2}, *screen);
    Link(*btns[0], *btns[1]);
    Click(*btns[2]);  // pending
    links.InitState();
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(LinkOf(btns[0]));
    stage->PointerMove({600, 600});
    EXPECT_TRUE(Lines().empty());
    // Had the start at btn2 survived, the click on btn3 would have finished that line and the
    // click on btn2 would have started over, leaving btn2 unlinked.
    Link(*btns[3], *btns[2]);
    EXPECT_EQ(LinkOf(btns[2]), 3) << "the first click after InitState starts a new line";
}

TEST_F(LinkTest, MirrorKeysComeFromTheCount) {
    auto btns = Buttons(6);
    Link_Single2 links;
    links.Init("btn", 6, *screen);
    // Entry i is count - 1 - i, so with 6 buttons the pairs are 0-5, 1-4 and 2-3.
    EXPECT_EQ(links.Key(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    Link(*btns[0], *btns[5]);
    Link(*btns[4], *btns[1]);
    EXPECT_FALSE(links.Check());
    Link(*btns[2], *btns[3]);
    EXPECT_TRUE(links.Check());
}

TEST_F(LinkTest, Single4WaitsForTheColourClipAndReadsMinusTwoAsUnlinked) {
    auto btns = Buttons(4);
    platform::Clip& color = Button("color0", 1000, 600, 1);
    Link_Single4 links;
    links.Init("btn", {1, 0, -2, -1}, *screen, &color);
    Link(*btns[0], *btns[1]);
    EXPECT_FALSE(LinkOf(btns[0])) << "no links before the colour clip";
    EXPECT_TRUE(Lines().empty());

    Click(color);
    // InitState comes between the pickup and the links to show that it keeps the permission given
    // by the colour clip.
    links.InitState();
    Link(*btns[0], *btns[1]);
    EXPECT_TRUE(links.Check());
    // btn3 has -1 and may link to anything, so the failure comes from btn2, whose -2 forbids a
    // link.
    Link(*btns[3], *btns[2]);
    EXPECT_FALSE(links.Check()) << "btn2 must stay unlinked";
}

TEST_F(LinkTest, Single4KeyEntriesTable) {
    struct Case {
        int entry;
        bool linked;
        bool passes;
    };
    // -1 passes either way, -2 passes only without a link, -3 is not met by an unlinked button,
    // and 1 needs the link to btn1.
    for (const Case c : {Case{-1, false, true}, Case{-1, true, true}, Case{-2, false, true}, Case{-2, true, false},
                         Case{-3, false, false}, Case{1, true, true}, Case{1, false, false}}) {
        SCOPED_TRACE(std::to_string(c.entry) + (c.linked ? " linked" : " unlinked"));
        // Names and places repeat in each case, so each gets a screen of its own and no link
        // carries over.
        platform::Clip& screenUnderTest = stage->Root().Add(platform::Make<platform::Clip>());
        platform::Clip& a = clickfixture::AddButton(screenUnderTest, "btn0", 100, 100, 1);
        platform::Clip& b = clickfixture::AddButton(screenUnderTest, "btn1", 100, 400, 1);
        platform::Clip& color = clickfixture::AddButton(screenUnderTest, "color0", 600, 600, 1);
        Link_Single4 links;
        // The -1 for btn1 keeps it out of the verdict, which then depends on btn0 and c.entry
        // alone.
        links.Init("btn", {c.entry, -1}, screenUnderTest, &color);
        Click(color);
        if (c.linked) Link(a, b);
        EXPECT_EQ(links.Check(), c.passes);
        platform::Owner<platform::DisplayObject> gone = stage->Root().RemoveChild(screenUnderTest);
    }
}

TEST_F(LinkTest, MultiLinksCollectRepeatsAndCheckAllowedPartners) {
    auto btns = Buttons(5);
    Link_Multi links;
    // Each button has a list of allowed partners. The empty lists of btn1 and btn2 are met while
    // those buttons have no link.
    links.Init("btn", {{4}, {}, {}, {4}, {0, 3}}, *screen);
    Link(*btns[0], *btns[4]);
    EXPECT_FALSE(links.Check()) << "btn3 is not linked yet";
    Link(*btns[3], *btns[4]);
    // The same pair again in reverse order: btn4 records 3 a second time, and Check accepts the
    // repeat.
    Link(*btns[4], *btns[3]);
    EXPECT_EQ(Link_Multi::LinksOf(*btns[4]), (std::vector<int>{0, 3, 3}));
    EXPECT_EQ(Lines().size(), 3u) << "every line stays";
    EXPECT_TRUE(links.Check());

    Click(*btns[1]);
    Click(*btns[1]);  // cancelled on the same button
    EXPECT_EQ(Lines().size(), 3u);
    Link(*btns[1], *btns[4]);
    EXPECT_FALSE(links.Check()) << "btn4 may link only 0 and 3";
    links.InitState();
    EXPECT_TRUE(Link_Multi::LinksOf(*btns[4]).empty());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LinkTest, KeysNamingMissingButtonsAreNeverMet) {
    auto btns = Buttons(2);
    platform::DebugCapture debug;
    Link_Single single;
    single.Init("btn", {9, -1, 0}, *screen);  // a third button the movie lacks
    EXPECT_TRUE(debug.Contains("no child \"btn2\""));
    Link(*btns[0], *btns[1]);
    // btn0 now holds 1 where the key wants 9, a button that does not exist, so no click could
    // satisfy it.
    EXPECT_FALSE(single.Check());

    Link_Multi multi;
    multi.Init("btn", {{7}, {}}, *screen);
    Link(*btns[0], *btns[1]);
    EXPECT_FALSE(multi.Check());
}

TEST_F(LinkTest, APendingLineDiesWithItsTemplate) {
    auto btns = Buttons(2);
    {
        // The inner scope destroys the template while its line still follows the pointer.
        Link_Single links;
        links.Init("btn", {1, 0}, *screen);
        Click(*btns[0]);
    }
    stage->PointerMove({700, 700});  // would reach the template's line handler
    // The line's move listener sits on the stage root, which outlives the template, so it has to
    // be removed on destruction.
    EXPECT_FALSE(stage->Root().HasListener(platform::EventType::Move));
}

}  // namespace
