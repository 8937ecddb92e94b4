#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/Debug.h"

using namespace platform;

namespace {
// Records "type:name" for every pointer notice reaching the root.
struct Recorder {
    std::vector<std::string> log;
    void Listen(DisplayObject& object, const char* type) {
        object.AddListener(type, [this, type](Event& e) {
            log.push_back(std::string(type) + ":" + (e.Target() ? e.Target()->Name() : "?"));
        });
    }
};
}  // namespace

TEST(PointerTarget, InnermostTopmostObjectWithItsFlags) {
    Stage stage;
    Clip& lower = fixture::AddBox(stage.Root(), "lower", 0, 0, 200, 200);
    Clip& upper = fixture::AddBox(stage.Root(), "upper", 50, 50, 100, 100);
    Clip& inner = fixture::AddBox(upper, "inner", 0, 0, 20, 20);
    struct Case {
        const char* what;
        std::function<void()> setup;
        Point p;
        const char* expected;
    };
    const Case cases[] = {
        {"innermost clip", [] {}, {55, 55}, "inner"},
        {"upper's own drawing", [] {}, {120, 120}, "upper"},
        {"lower outside upper", [] {}, {10, 10}, "lower"},
        {"nothing drawn: root", [] {}, {500, 500}, "root"},
        {"children flag off: the clip takes it", [&] { upper.SetChildrenPointerEnabled(false); }, {55, 55}, "upper"},
        {"pointer flag off: passes to the clip below", [&] { upper.SetPointerEnabled(false), inner.SetPointerEnabled(false); }, {55, 55}, "lower"},
        {"disabled child inside an enabled clip: the clip's drawing below", [&] { inner.SetPointerEnabled(false); }, {55, 55}, "upper"},
        {"hidden objects take nothing", [&] { upper.SetVisible(false); }, {55, 55}, "lower"},
    };
    for (const Case& c : cases) {
        for (Clip* clip : {&lower, &upper, &inner}) {
            clip->SetVisible(true);
            clip->SetPointerEnabled(true);
            clip->SetChildrenPointerEnabled(true);
        }
        c.setup();
        EXPECT_EQ(stage.PointerTargetAt(c.p).Name(), c.expected) << c.what;
    }
}

TEST(PointerNotices, ClickNeedsPressAndReleaseOnOneTargetAndLeaveFollowsThePointer) {
    Stage stage;
    Clip& a = fixture::AddBox(stage.Root(), "a", 0, 0, 100, 100);
    Clip& b = fixture::AddBox(stage.Root(), "b", 200, 0, 100, 100);
    Recorder rec;
    for (const char* type : {EventType::Press, EventType::Release, EventType::Click}) rec.Listen(stage.Root(), type);
    a.AddListener(EventType::Leave, [&](Event&) { rec.log.push_back("leave:a"); });
    b.AddListener(EventType::Enter, [&](Event&) { rec.log.push_back("enter:b"); });

    fixture::Click(stage, {10, 10});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"press:a", "release:a", "click:a"}));
    rec.log.clear();
    stage.PointerDown({10, 10});
    stage.PointerMove({210, 10});
    stage.PointerUp({210, 10});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"press:a", "leave:a", "enter:b", "release:b"}));
}

TEST(Drag, KeepOffsetCentreAndBounds) {
    Stage stage;
    Clip& piece = fixture::AddBox(stage.Root(), "piece", 100, 100, 50, 50);
    stage.PointerMove({110, 120});
    stage.PointerDown({110, 120});
    stage.StartDrag(piece);
    stage.PointerMove({310, 220});
    EXPECT_EQ(piece.X(), 300);
    EXPECT_EQ(piece.Y(), 200);
    stage.StopDrag();
    stage.PointerMove({0, 0});
    EXPECT_EQ(piece.X(), 300);  // no longer dragged

    stage.StartDrag(piece, DragAnchor::Centre);
    EXPECT_EQ(piece.X(), 0);  // jumps under the pointer at once
    stage.PointerMove({40, 60});
    EXPECT_EQ(piece.X(), 40);
    EXPECT_EQ(piece.Y(), 60);
    stage.StopDrag();

    // Bounds: x may move by at most one unit, y between -200 and 0 (negative height given).
    stage.PointerMove({40, 60});
    piece.SetPosition({40, 0});
    stage.StartDrag(piece, DragAnchor::KeepOffset, Rect{40, 0, 1, -200});
    stage.PointerMove({100, -500});
    EXPECT_EQ(piece.X(), 41);
    EXPECT_EQ(piece.Y(), -200);
    stage.PointerMove({0, 500});
    EXPECT_EQ(piece.X(), 40);
    EXPECT_EQ(piece.Y(), 0);
    stage.StopDrag();
}

TEST(Drag, StartingASecondDragEndsTheFirst) {
    Stage stage;
    Clip& a = fixture::AddBox(stage.Root(), "a", 0, 0);
    Clip& b = fixture::AddBox(stage.Root(), "b", 300, 0);
    stage.StartDrag(a);
    stage.StartDrag(b);
    stage.PointerMove({50, 50});
    EXPECT_EQ(a.X(), 0);
    EXPECT_EQ(stage.Dragged(), &b);
}

TEST(Drag, ReleaseOverUpperClipIsNoticedThereAndTheDragGoesOn) {
    Stage stage;
    Clip& piece = fixture::AddBox(stage.Root(), "piece", 0, 0, 50, 50);
    fixture::AddBox(stage.Root(), "cover", 300, 0, 200, 200);  // lies above the piece
    int releasesOnPiece = 0;
    auto press = [&] {
        piece.AddListener(EventType::Release, [&](Event&) {
            ++releasesOnPiece;
            stage.StopDrag();
        }, Once::Yes);
    };
    piece.AddListener(EventType::Press, [&](Event&) {
        stage.StartDrag(piece);
        press();
    });
    stage.PointerMove({10, 10});
    stage.PointerDown({10, 10});
    stage.PointerMove({310, 10});  // the piece is now under the cover
    stage.PointerUp({310, 10});
    EXPECT_EQ(releasesOnPiece, 0);
    EXPECT_EQ(stage.Dragged(), &piece);  // still dragging
    stage.PointerMove({100, 300});  // out from under the cover
    EXPECT_EQ(piece.X(), 90);
    stage.PointerDown({100, 300});  // a second press adds a second one-shot handler
    stage.PointerUp({100, 300});
    EXPECT_EQ(releasesOnPiece, 2);
    EXPECT_EQ(stage.Dragged(), nullptr);
    stage.PointerDown({100, 300});
    stage.PointerUp({100, 300});
    EXPECT_EQ(releasesOnPiece, 3);  // one-shot handlers are gone, a fresh one ran
}

TEST(Drag, DropTargetIsTheDrawingUnderThePointerOutsideTheDraggedClip) {
    Stage stage;
    Clip& area = fixture::AddBox(stage.Root(), "area3", 200, 200, 100, 100);
    Clip& nested = fixture::AddClip(stage.Root(), "nested", 400, 200);
    fixture::AddBox(nested, "inner", 0, 0, 100, 100);
    Clip& piece = fixture::AddBox(stage.Root(), "piece", 0, 0, 40, 40);
    (void)area;
    struct Case {
        Point drop;
        const char* parentName;  // "" when there is no drop target
    };
    const Case cases[] = {{{250, 250}, "area3"}, {{450, 250}, "inner"}, {{700, 700}, ""}};
    for (const Case& c : cases) {
        piece.SetPosition({0, 0});
        stage.PointerMove({5, 5});
        stage.PointerDown({5, 5});
        stage.StartDrag(piece);
        stage.PointerMove(c.drop);
        stage.StopDrag();
        stage.PointerUp(c.drop);
        DisplayObject* target = stage.DropTarget();
        if (std::string(c.parentName).empty()) {
            EXPECT_EQ(target, nullptr);
        } else {
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->Parent()->Name(), c.parentName);
        }
    }
}

// A scrolling panel: pressing its background drags it up and down within
// bounds, and the drag ends when the pointer leaves the background, whether
// sideways or past the end of the bounds.
TEST(Drag, BoundedDragThatStopsOnLeave) {
    struct Case {
        const char* what;
        Point leaveAt;   // the pointer's way out of the background
        Point expected;  // where the panel rests
    };
    const Case cases[] = {
        {"sideways", {400, 150}, {101, 50}},  // x may move by one unit
        {"past the bottom of the bounds", {150, 700}, {100, 100}},
    };
    for (const Case& c : cases) {
        Stage stage;
        Clip& panel = fixture::AddClip(stage.Root(), "panelHost", 100, 100);
        Clip& bg = fixture::AddBox(panel, "bg", 0, 0, 200, 400);
        int leaves = 0;
        bg.AddListener(EventType::Press, [&](Event&) {
            stage.StartDrag(panel, DragAnchor::KeepOffset, Rect{100, 100, 1, -300});
        });
        bg.AddListener(EventType::Leave, [&](Event&) {
            ++leaves;
            stage.StopDrag();
        });
        stage.PointerMove({150, 200});
        stage.PointerDown({150, 200});
        stage.PointerMove({150, 150});  // the panel follows: the pointer stays on the background
        EXPECT_EQ(panel.Y(), 50) << c.what;
        EXPECT_EQ(leaves, 0) << c.what;
        stage.PointerMove(c.leaveAt);
        EXPECT_EQ(leaves, 1) << c.what;
        EXPECT_EQ(stage.Dragged(), nullptr) << c.what;
        stage.PointerMove({150, 300});
        EXPECT_EQ(panel.X(), c.expected.x) << c.what;
        EXPECT_EQ(panel.Y(), c.expected.y) << c.what;
    }
}

// The quiet time after something new appeared: presses (and the releases
// that end them) are dropped, moves still arrive, and a touch that began
// before the quiet time still ends in its click.
TEST(PointerNotices, QuietTimeDropsPressesAndTheirReleasesOnly) {
    Stage stage;
    fixture::AddBox(stage.Root(), "a", 0, 0, 100, 100);
    Recorder rec;
    for (const char* type : {EventType::Press, EventType::Release, EventType::Click, EventType::Move})
        rec.Listen(stage.Root(), type);
    DebugCapture debug;

    stage.PointerDown({10, 10});  // a touch begun before the new screen
    stage.IgnorePressesFor(300, "screen x");
    stage.PointerUp({10, 10});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"press:a", "release:a", "click:a"}));

    rec.log.clear();
    stage.Advance(299);
    stage.PointerDown({20, 20});
    stage.PointerMove({30, 30});
    stage.Advance(10);  // the quiet time ends during the touch: its release stays dropped
    stage.PointerUp({30, 30});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"move:a", "move:a", "move:a"}));
    EXPECT_TRUE(debug.Contains("tap dropped: screen x appeared"));

    rec.log.clear();
    stage.PointerDown({10, 10});
    stage.PointerUp({10, 10});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"press:a", "release:a", "click:a"}));

    rec.log.clear();
    stage.IgnorePressesFor(0, "nothing");
    stage.PointerDown({10, 10});
    EXPECT_EQ(rec.log, std::vector<std::string>{"press:a"}) << "a quiet time of 0 drops nothing";
}
