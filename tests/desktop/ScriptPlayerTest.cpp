/*
 * Drives a Stage with no window through short text scripts and checks what comes out: the events
 * its listeners get, the pointer path, the virtual clock, the reporter's lines and a saved
 * picture. Most tests build the TwoScreens tree, attach listeners, then hand a script to a
 * ScriptPlayer, which finds clips by name and feeds presses, moves and ticks to the stage. The
 * returned outcome tells success or the faulty line. Pointer, clock and clip positions belong to
 * the stage and live on between scripts, so later checks in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <sstream>

#include "SoundFiles.h"
#include "platform/Debug.h"
#include "platform/InstancePath.h"
#include "platform/ScriptPlayer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// The rectangle starts at the clip's own origin, so the centre of the drawing is the position plus
// half the size: a default box at (400, 0) is pressed at (450, 50). The parent takes the clip
// over, and the reference returned points into the tree.
Clip& Box(Clip& parent, const std::string& name, double x, double y, double w = 100, double h = 100,
          std::uint32_t color = 0x3366CC) {
    auto clip = Make<Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    auto shape = Make<Shape>();
    shape->BeginFill(color);
    shape->DrawRect(0, 0, w, h);
    shape->EndFill();
    clip->AddChild(std::move(shape));
    return parent.Add(std::move(clip));
}

// Draws nothing itself, so there is nothing to press until a child with a drawing is added. It
// stays at its parent's origin, which lets the tests read children's positions as stage
// coordinates.
Clip& Group(Clip& parent, const std::string& name) {
    auto clip = Make<Clip>();
    clip->SetName(name);
    return parent.Add(std::move(clip));
}

// Walks up and puts each name in front: "btn2", then "panelHost.btn2", then
// "screenA.panelHost.btn2". The walk stops at the node without a parent, so the root's name is
// left out and the root itself gives an empty string, unlike "(none)" for null.
std::string PathOf(const DisplayObject* object) {
    if (!object) return "(none)";
    std::string path;
    for (const DisplayObject* node = object; node && node->Parent(); node = node->Parent())
        path = node->Name() + (path.empty() ? "" : "." + path);
    return path;
}

// Two screens, the second in front; each has a btn0 and an intro panel.
struct TwoScreens {
    // Must stay the first member: the references below are initialised in declaration order and
    // hang their clips on this stage's root. The same order puts screenB in front of screenA.
    Stage stage;
    Clip& back = Group(stage.Root(), "screenA");
    Clip& front = Group(stage.Root(), "screenB");
    Clip& backBtn = Box(back, "btn0", 0, 0);
    Clip& host = Group(back, "panelHost");
    Clip& hostBtn = Box(host, "btn2", 200, 0);
    Clip& backIntro = Group(back, "mcIntro");
    Clip& backIntroBtn = Box(backIntro, "btn", 400, 0);
    // Placed at y 200 so that it shares a name with screenA's btn0 but does not cover it; a click
    // on either one reaches it.
    Clip& frontBtn = Box(front, "btn0", 0, 200);
    Clip& frontIntro = Group(front, "mcIntro");  // no btn inside
};

}  // namespace

TEST(InstancePath, ANameIsTheTopmostShownChainInDisplayOrder) {
    TwoScreens t;
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* path;
        const char* expected;
    };
    // The hidden cases differ in what is hidden: the match itself, or a clip above it while the
    // match keeps its own visible flag. Both must rule the match out.
    const Case cases[] = {
        {"the screen in front wins", [] {}, "btn0", "screenB.btn0"},
        {"a hidden match is skipped", [&] { t.frontBtn.SetVisible(false); }, "btn0", "screenA.btn0"},
        {"inside a hidden clip nothing matches", [&] { t.front.SetVisible(false); }, "btn0", "screenA.btn0"},
        {"a dotted path walks down the children", [] {}, "panelHost.btn2", "screenA.panelHost.btn2"},
        {"the last name alone finds it too", [] {}, "btn2", "screenA.panelHost.btn2"},
        {"a chain that breaks tries the next match below", [] {}, "mcIntro.btn", "screenA.mcIntro.btn"},
        {"the path may start at a screen", [] {}, "screenA.btn0", "screenA.btn0"},
        {"no such child", [] {}, "panelHost.btn9", "(none)"},
        {"hidden on the way", [&] { t.host.SetVisible(false); }, "panelHost.btn2", "(none)"},
        {"an empty part", [] {}, "panelHost..btn2", "(none)"},
        {"nothing at all", [] {}, "", "(none)"},
    };
    for (const Case& c : cases) {
        // Undoes the change of the case before, so the cases do not depend on their order. A new
        // case that hides another clip needs that clip in this list.
        for (DisplayObject* o : std::initializer_list<DisplayObject*>{&t.front, &t.frontBtn, &t.host}) o->SetVisible(true);
        c.change();
        EXPECT_EQ(PathOf(FindShownByPath(t.stage.Root(), c.path)), c.expected) << c.what;
    }
}

TEST(ScriptPlayer, NamedClicksAndDragsArriveThroughPointerRouting) {
    TwoScreens t;
    Clip& piece = Box(t.front, "piece", 500, 500, 40, 40);
    std::vector<std::string> log;
    // Listening on the root catches events from anywhere in the tree, and the target still names
    // the clip that was hit. The type is captured by value because the loop variable changes with
    // each listener.
    for (const char* type : {EventType::Press, EventType::Release, EventType::Click})
        t.stage.Root().AddListener(type, [&log, type](Event& e) { log.push_back(std::string(type) + " " + PathOf(e.Target())); });
    // The script only moves and presses the pointer. That the piece follows is the work of these
    // two listeners, as in a program that lets its clips be dragged.
    piece.AddListener(EventType::Press, [&](Event&) { t.stage.StartDrag(piece); });
    piece.AddListener(EventType::Release, [&](Event&) { t.stage.StopDrag(); });
    int ticks = 0;
    t.stage.Root().AddListener(EventType::FrameTick, [&](Event&) { ++ticks; });

    ScriptPlayer player(t.stage);
    // The point (450, 50) lies in screenA's mcIntro button, which spans 400 to 500 across and 0 to
    // 100 down. screenB is in front but draws nothing there, so the press falls through to it.
    const auto outcome = player.RunText(
        "# a click by name, a click by point, a drag onto a point\n"
        "click btn0\n"
        "click 450 50\n"
        "drag piece 820 620\n");
    ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.message;
    EXPECT_EQ(log, (std::vector<std::string>{"press screenB.btn0", "release screenB.btn0", "click screenB.btn0",
                                             "press screenA.mcIntro.btn", "release screenA.mcIntro.btn",
                                             "click screenA.mcIntro.btn", "press screenB.piece", "release screenB.piece",
                                             "click screenB.piece"}));
    // Pressed at its centre (520, 520) and let go at (820, 620): moved by the offset kept.
    EXPECT_DOUBLE_EQ(piece.X(), 800);
    EXPECT_DOUBLE_EQ(piece.Y(), 600);
    // The count covers the whole script, so it also shows that the two clicks ran no tick of their
    // own.
    EXPECT_EQ(ticks, ScriptPlayer::kDragSteps + 2) << "a tick before and after the press and after each step";

    // Onto another clip: let go over its centre, so the piece lies on it.
    ASSERT_TRUE(player.RunText("drag piece btn2").ok);
    // Adding half the piece's size of 40 gives its centre. btn2 lies at (200, 0) and is 100 wide
    // and high, so the centre to meet is (250, 50) and the piece ends at (230, 30).
    EXPECT_DOUBLE_EQ(piece.X() + 20, 250);
    EXPECT_DOUBLE_EQ(piece.Y() + 20, 50);
    ASSERT_TRUE(t.stage.DropTarget());
    // The drop target is the shape that was hit, not the clip around it, hence the step up to its
    // parent.
    EXPECT_EQ(t.stage.DropTarget()->Parent(), &t.hostBtn);
}

// What each frame tick of a drag sees: the pointer over the press point
// before the press, then the way in even steps to the end point itself, and
// the release there.
TEST(ScriptPlayer, ADragTicksAtThePressPointFirstAndMovesTheWholeWay) {
    TwoScreens t;
    Box(t.front, "piece", 500, 500, 40, 40);  // pressed at its centre (520, 520)
    std::vector<std::string> seen;
    // Writes one line per event with the pointer's place at that moment, adding "down" while the
    // button is held. Whole coordinates print without decimals, which the expected strings rely
    // on.
    const auto at = [&](const char* what) {
        const Point p = t.stage.PointerPosition();
        std::ostringstream line;
        line << what << " " << p.x << "," << p.y << (t.stage.PointerIsDown() ? " down" : "");
        seen.push_back(line.str());
    };
    t.stage.Root().AddListener(EventType::FrameTick, [&](Event&) { at("tick"); });
    t.stage.Root().AddListener(EventType::Press, [&](Event&) { at("press"); });
    t.stage.Root().AddListener(EventType::Release, [&](Event&) { at("release"); });
    // Starting away from the piece makes the first expected tick telling: it can show 520,520 only
    // if the pointer was moved there before the press.
    t.stage.PointerMove({10, 10});  // where the last command left the pointer

    ScriptPlayer player(t.stage);
    ASSERT_TRUE(player.RunText("drag piece 600 440\n").ok);
    std::vector<std::string> expected = {"tick 520,520", "press 520,520 down", "tick 520,520 down"};
    // The way is 80 across and 80 up, so steps of 10 end at 600,440 only with kDragSteps at 8.
    // Changing that constant means changing the end point or the step here as well.
    for (int step = 1; step <= ScriptPlayer::kDragSteps; ++step)
        expected.push_back("tick " + std::to_string(520 + 10 * step) + "," + std::to_string(520 - 10 * step) + " down");
    // No "down" here: the button already counts as up when the release listeners run.
    expected.push_back("release 600,440");
    EXPECT_EQ(seen, expected);
}

TEST(ScriptPlayer, TheScriptEndsWhereTheProgramAsksToExit) {
    TwoScreens t;
    Clip& quit = Box(t.front, "quit", 1000, 500);
    quit.AddListener(EventType::Click, [&](Event&) { t.stage.RequestExit(); });
    int backClicks = 0;
    t.backBtn.AddListener(EventType::Click, [&](Event&) { ++backClicks; });
    ScriptPlayer player(t.stage);
    std::vector<std::string> said;
    player.SetReporter([&](const std::string& line) { said.push_back(line); });
    // The last line would raise backClicks to 2 if the script went on after the exit request.
    // Ending early this way still counts as success.
    const auto outcome = player.RunText("click screenA.btn0\nclick quit\nclick screenA.btn0\n");
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(said, std::vector<std::string>{"exit"});
}

TEST(ScriptPlayer, WaitAndTickRunTheVirtualClock) {
    // At 24 frames a second, 1000 ms of waiting is 24 ticks and the clock reads exactly 1000. It
    // is virtual time, moved on by ticks and not by real waiting.
    Stage stage(1280, 720, 24);
    ScriptPlayer player(stage);
    ASSERT_TRUE(player.RunText("wait 1000\n").ok);
    EXPECT_EQ(stage.TickCount(), 24);
    EXPECT_DOUBLE_EQ(stage.Now(), 1000);
    // One tick, three more and none for the zero wait make 4, on top of the 24 already counted by
    // the stage: 28. Zero is a valid wait, while a negative one is refused.
    ASSERT_TRUE(player.RunText("tick\ntick 3\nwait 0\n").ok);
    EXPECT_EQ(stage.TickCount(), 28);
}

TEST(ScriptPlayer, AFaultyLineStopsTheScriptWithItsNumberAndWhatIsWrong) {
    TwoScreens t;
    DebugCapture debug;  // the unwritable picture explains itself there
    int clicks = 0;
    t.stage.Root().AddListener(EventType::Click, [&](Event&) { ++clicks; });
    struct Case {
        const char* line;
        const char* says;
    };
    // Each text is only a part of the message, so the wording around it may change. The last case
    // finds screenB's mcIntro, which is in front and empty, although screenA's has a button to
    // press.
    const Case cases[] = {
        {"click btn9", "unknown name \"btn9\""},
        {"drag btn0 nowhere", "unknown name \"nowhere\""},
        {"click panelHost..btn2", "not a name"},
        {"jump 10 10", "unknown command \"jump\""},
        {"press 10", "press needs two numbers"},
        {"move 10 ten", "move needs two numbers"},
        {"click 10 20 30", "click needs a name or two numbers"},
        {"drag btn0", "drag needs a name and a place"},
        {"drag btn0 10 y", "drag needs a name and a place"},
        {"wait -5", "wait needs a time"},
        {"wait soon", "wait needs a time"},
        {"wait 1e12", "longer than an hour"},
        {"tick 0", "whole number from 1"},
        {"tick 1.5", "whole number from 1"},
        {"shot", "shot needs one file name"},
        {"shot /no/such/folder/x.png", "cannot write the picture"},
        {"click mcIntro", "draws nothing to press on"},
    };
    for (const Case& c : cases) {
        // The player is new for each case but the stage is shared, so the clicks add up over all
        // the cases and are compared once at the end.
        ScriptPlayer player(t.stage);
        // The comment and the blank line are counted too, which puts the faulty line at 4 and not
        // at 2.
        const auto outcome = player.RunText(std::string("# setup\n\nclick btn0\n") + c.line + "\nclick btn0\n");
        EXPECT_FALSE(outcome.ok) << c.line;
        EXPECT_EQ(outcome.line, 4) << c.line;
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << c.line << " -> " << outcome.message;
    }
    // Each script ran its first click and stopped before the last.
    EXPECT_EQ(clicks, static_cast<int>(std::size(cases)));
}

TEST(ScriptPlayer, APressOnANameThatReachesSomethingElseIsNoted) {
    TwoScreens t;
    // Spans 0 to 150 both ways, so it hides the centre of screenA's btn0 at (50, 50) but not that
    // of btn2 at (250, 50). Only the first click is therefore noted.
    Box(t.front, "cover", 0, 0, 150, 150, 0x000000);  // lies over screenA's btn0
    ScriptPlayer player(t.stage);
    std::vector<std::string> notes;
    player.SetReporter([&](const std::string& line) { notes.push_back(line); });
    // A press that lands elsewhere is reported but does not fail the script, since the press did
    // happen.
    ASSERT_TRUE(player.RunText("click screenA.btn0\nclick btn2\n").ok);
    ASSERT_EQ(notes.size(), 1u);
    // The note gives the clip's name as the script wrote it, but the one reached by its full path,
    // root included.
    EXPECT_EQ(notes[0], "note line 1: the press on screenA.btn0 at (50, 50) reaches root.screenB.cover");
}

TEST(ScriptPlayer, APressLandsOnTheDrawingWhenTheCentreIsEmpty) {
    Stage stage;
    Clip& ring = Group(stage.Root(), "ring");
    auto shape = Make<Shape>();
    // A stroke 10 wide without a fill leaves the middle empty: only points 95 to 105 from (300,
    // 300) belong to the drawing, so the centre of the bounds will not do as a press point.
    shape->SetLineStyle(10, 0xFF0000);
    shape->DrawCircle(300, 300, 100);
    ring.AddChild(std::move(shape));
    const auto p = ScriptPlayer::PressPoint(ring);
    ASSERT_TRUE(p);
    EXPECT_TRUE(ring.HitTestShape(*p));
    // Half the stroke is 5; the tolerance of 6 leaves one more for the edge.
    EXPECT_NEAR(std::hypot(p->x - 300, p->y - 300), 100, 6);
    EXPECT_FALSE(ScriptPlayer::PressPoint(Group(stage.Root(), "empty")));
}

TEST(ScriptPlayer, AShotIsThePictureOfTheStage) {
    Stage stage;
    Box(stage.Root(), "red", 100, 100, 200, 100, 0xFF0000);
    soundfiles::ScratchFolder folder{"shot"};
    const std::string file = (folder / "stage.png").string();
    ScriptPlayer player(stage);
    std::vector<std::string> said;
    player.SetReporter([&](const std::string& line) { said.push_back(line); });
    // RunLine runs a single command and takes its line number from the caller.
    ASSERT_TRUE(player.RunLine("shot " + file, 1).ok);
    EXPECT_EQ(said, std::vector<std::string>{"shot " + file});

    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(png), 720);
    // The stride is in bytes and may exceed the width times four, so the row is found on the byte
    // pointer before the cast to 32-bit pixels. The mask drops the top byte, which holds alpha or
    // nothing of use.
    auto pixel = [&](int x, int y) {
        const auto* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    };
    // The box covers 100 to 300 across and 100 to 200 down. This point is its middle; the next two
    // lie outside it and show the white of the stage.
    EXPECT_EQ(pixel(200, 150), 0xFF0000u);
    EXPECT_EQ(pixel(50, 50), 0xFFFFFFu);
    EXPECT_EQ(pixel(350, 150), 0xFFFFFFu);
    cairo_surface_destroy(png);
}
