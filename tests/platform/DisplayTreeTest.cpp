/*
 * Exercises the display object tree without frame ticks: rotation and matrix reads, child order,
 * event dispatch, typed extra values, instance names, bounds, hit tests and coordinate conversion.
 * Clips stand on a Stage where ancestors or the pointer matter, and loose otherwise. An owner from
 * Make is moved into a parent, which then keeps the child alive, so references to the child are
 * good only while it stays owned; a Ref is used where the object may die. A DebugCapture has to
 * exist before the call whose message it is to hold.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/Debug.h"
#include "platform/InstanceName.h"

using namespace platform;

// The comparison is exact, so a rotation rebuilt from a rounded sine and cosine would fail.
// Readings fold into -180 to 180 and both ends occur: 90 + 90 reads 180, while -90 - 90 reads
// -180.
TEST(Rotation, WholeDegreeStepsReadBackExactly) {
    struct Case {
        double step;
        // Must not exceed the length of expected, which the loop indexes by step.
        int steps;
        std::vector<double> expected;  // rotation after each step
    };
    const Case cases[] = {
        {60, 7, {60, 120, 180, -120, -60, 0, 60}},
        {90, 5, {90, 180, -90, 0, 90}},
        {45, 9, {45, 90, 135, 180, -135, -90, -45, 0, 45}},
        {30, 7, {30, 60, 90, 120, 150, 180, -150}},
        {-90, 3, {-90, -180, 90}},
    };
    for (const Case& c : cases) {
        Clip clip;
        for (int i = 0; i < c.steps; ++i) {
            // Each step starts from the value read back, so a fold feeds the next step: 180 + 60 =
            // 240 reads -120, then -120 + 60 reads -60.
            clip.SetRotation(clip.Rotation() + c.step);
            EXPECT_EQ(clip.Rotation(), c.expected[static_cast<std::size_t>(i)]) << "step " << c.step << " #" << i;
        }
    }
    Clip ones;
    for (int i = 0; i < 360; ++i) ones.SetRotation(ones.Rotation() + 1);
    EXPECT_EQ(ones.Rotation(), 0);
    // More than one turn is taken off: 725 - 2 * 360 = 5.
    ones.SetRotation(725);
    EXPECT_EQ(ones.Rotation(), 5);
}

TEST(Rotation, MatrixCopiesKeepWholeDegreesAndScale) {
    for (double degrees : {0.0, 30.0, 45.0, 60.0, 90.0, 120.0, 180.0, -60.0, -135.0}) {
        Clip source, copy;
        source.SetPosition({12.5, -7});
        source.SetRotation(degrees);
        source.SetScaleX(1.5);
        source.SetScaleY(0.5);
        // Only the matrix passes to the copy. The rotation must come back exactly, while the
        // scales may differ in their last bits. The unequal scales 1.5 and 0.5 would show up axes
        // that got swapped.
        copy.SetMatrix(source.GetMatrix());
        EXPECT_EQ(copy.Rotation(), source.Rotation()) << degrees;
        EXPECT_DOUBLE_EQ(copy.ScaleX(), 1.5);
        EXPECT_DOUBLE_EQ(copy.ScaleY(), 0.5);
        EXPECT_EQ(copy.X(), 12.5);
        EXPECT_EQ(copy.Y(), -7);
    }
}

TEST(ChildOrder, OperationsKeepTheOrderTheyPromise) {
    Clip parent;
    for (const char* name : {"a", "b", "c"}) fixture::AddClip(parent, name);
    // Reads from index 0, the bottom, to the top, so one string shows the whole order.
    auto names = [&] {
        std::string out;
        for (int i = 0; i < parent.NumChildren(); ++i) out += parent.ChildAt(i)->Name();
        return out;
    };
    EXPECT_EQ(names(), "abc");
    auto d = Make<Clip>();
    d->SetName("d");
    parent.AddChildAt(std::move(d), 1);
    EXPECT_EQ(names(), "adbc");
    parent.BringToTop(*parent.ChildByName("a"));
    EXPECT_EQ(names(), "dbca");
    parent.SetChildIndex(*parent.ChildByName("c"), 0);
    EXPECT_EQ(names(), "cdba");
    parent.SetChildIndex(*parent.ChildByName("c"), 99);  // clamped
    EXPECT_EQ(names(), "dbac");
    EXPECT_EQ(parent.ChildIndex(*parent.ChildByName("b")), 1);
    parent.RemoveChild(*parent.ChildByName("b"));
    EXPECT_EQ(names(), "dac");
    EXPECT_EQ(parent.ChildAt(7), nullptr);
    EXPECT_EQ(parent.ChildAt(-1), nullptr);
    // First match wins for duplicate names.
    Clip& second = fixture::AddClip(parent, "a");
    // The list is now d, a, c, a, and the lookup gives the a at index 1.
    EXPECT_NE(parent.ChildByName("a"), &second);
    // Moving an object between parents keeps it alive and unique.
    Clip other;
    // Adopting also takes the clip out of its old parent, so names() falls back to dac.
    other.Adopt(second);
    EXPECT_EQ(second.Parent(), &other);
    EXPECT_EQ(names(), "dac");
    parent.RemoveAllChildren();
    EXPECT_EQ(parent.NumChildren(), 0);
}

TEST(ChildOrder, ClipCannotBeAddedIntoItsOwnChild) {
    Stage stage;
    Clip& outer = fixture::AddClip(stage.Root(), "outer");
    Clip& inner = fixture::AddClip(outer, "inner");
    DebugCapture debug;
    // Accepting this would make outer its own ancestor and cut both clips off from the root. The
    // refusal leaves outer where it was.
    inner.Adopt(outer);
    EXPECT_EQ(outer.Parent(), &stage.Root());
    EXPECT_TRUE(debug.Contains("cannot add a clip into itself"));
}

TEST(Events, BubbleFromTargetThroughEachAncestorNearestFirst) {
    Stage stage;
    Clip& a = fixture::AddClip(stage.Root(), "a");
    Clip& b = fixture::AddClip(a, "b");
    Clip& c = fixture::AddClip(b, "c");
    std::string order;
    for (Clip* clip : {&a, &b, &c}) {
        // The clip pointer is captured by value because the loop variable is gone when the event
        // comes.
        clip->AddListener("ping", [&order, clip](Event&) { order += clip->Name(); });
    }
    stage.Root().AddListener("ping", [&](Event&) { order += "R"; });
    c.Dispatch("ping", Bubbles::Yes);
    EXPECT_EQ(order, "cbaR");
    order.clear();
    c.Dispatch("ping", Bubbles::No);
    EXPECT_EQ(order, "c");
    order.clear();
    // Added after b's naming listener, which has already written its letter when this one runs.
    // The result is cb, and neither a nor the root is reached.
    b.AddListener("ping", [](Event& e) { e.StopPropagation(); });
    c.Dispatch("ping", Bubbles::Yes);
    EXPECT_EQ(order, "cb");
}

TEST(Events, ListenersChangedDuringDispatchAreHandledSafely) {
    Clip clip;
    std::string order;
    // Declared first because the lambda reads it by reference at dispatch time, after AddListener
    // has filled it in.
    ListenerId self = 0;
    self = clip.AddListener("e", [&](Event&) {
        order += "1";
        clip.RemoveListener(self);                               // removes itself
        clip.AddListener("e", [&](Event&) { order += "N"; });  // waits for the next event
    });
    ListenerId second = clip.AddListener("e", [&](Event&) { order += "2"; });
    clip.AddListener("e", [&](Event&) {
        order += "3";
        // Listener 2 has already run in the first dispatch, so its removal shows only in the
        // second, where removing it again changes nothing.
        clip.RemoveListener(second);
    });
    clip.AddListener("e", [&](Event&) { order += "O"; }, Once::Yes);
    clip.Dispatch("e");
    EXPECT_EQ(order, "123O");
    order.clear();
    // Only 3 and the N added during the first dispatch are left: 1 and 2 were removed and O was
    // used up.
    clip.Dispatch("e");
    EXPECT_EQ(order, "3N");
}

TEST(Events, ClipRemovedAndDroppedInsideItsOwnHandlerStaysValidUntilItReturns) {
    Stage stage;
    Clip& parent = fixture::AddClip(stage.Root(), "parent");
    Clip& child = fixture::AddBox(parent, "child", 0, 0);
    // A Ref does not keep the child alive, so it can tell afterwards that the child is gone.
    Ref<Clip> ref(child);
    bool afterRemoval = false;
    child.AddListener(EventType::Press, [&](Event& e) {
        // The returned owner is not kept, so the running dispatch has to hold the child until its
        // handlers have returned.
        parent.RemoveChild(child);        // dropped at once
        afterRemoval = child.Name() == "child";  // still a valid object here
    });
    parent.AddListener(EventType::Press, [&](Event& e) { EXPECT_EQ(e.Target(), ref.Get()); });
    stage.PointerDown({10, 10});
    EXPECT_TRUE(afterRemoval);
    EXPECT_FALSE(ref);  // destroyed once the dispatch ended
}

TEST(Events, NothingListeningHasNoEffect) {
    Stage stage;
    Clip& clip = fixture::AddClip(stage.Root(), "lonely");
    clip.Dispatch("ReturnToIndexEvent", Bubbles::Yes);
    SUCCEED();
}

TEST(Values, TypedReadsAreSafe) {
    Clip clip;
    clip.Extra().Set<Point>("pos", {3, 4});
    clip.Extra().Set<int>("index", 2);
    ASSERT_NE(clip.Extra().Get<Point>("pos"), nullptr);
    EXPECT_EQ(clip.Extra().Get<Point>("pos")->x, 3);
    // Reads do not convert: the int 2 is not found as a double, and the caller gets null.
    EXPECT_EQ(clip.Extra().Get<double>("index"), nullptr);  // other type
    EXPECT_EQ(clip.Extra().Get<int>("missing"), nullptr);
    EXPECT_EQ(clip.Extra().GetOr<int>("index", -1), 2);
    Ref<Clip> link;
    {
        // The sole owner, so the clip dies at the closing brace while link and the stored Ref live
        // on.
        auto other = Make<Clip>();
        link = Ref<Clip>(other.get());
        clip.Extra().Set<Ref<Clip>>("link", link);
        EXPECT_TRUE(*clip.Extra().Get<Ref<Clip>>("link"));
    }
    EXPECT_FALSE(*clip.Extra().Get<Ref<Clip>>("link"));  // never dangles
}

TEST(InstanceNames, IndexFromName) {
    struct Case {
        const char* name;
        // Count of leading characters to skip; what remains must be digits alone.
        std::size_t prefix;
        std::optional<int> expected;
    };
    // btnC2 less 4 characters leaves 2. btn leaves nothing, btn1x leaves 1x, and b is shorter than
    // its prefix, so these give no index.
    const Case cases[] = {{"btn12", 3, 12}, {"btnC2", 4, 2}, {"area0", 4, 0}, {"btn", 3, std::nullopt},
                          {"btnx", 3, std::nullopt}, {"btn1x", 3, std::nullopt}, {"b", 3, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(IndexFromName(c.name, c.prefix), c.expected) << c.name;
    EXPECT_EQ(IndexedName("mc", 13), "mc13");
}

TEST(Bounds, BoundsAndHeightFollowTransformsAndChildren) {
    Stage stage;
    Clip& holder = fixture::AddClip(stage.Root(), "holder", 100, 50);
    Clip& box = fixture::AddBox(holder, "box", 10, 20, 40, 30);
    // Null measures on the stage: 100 + 10 = 110 and 50 + 20 = 70. Passing an object measures in
    // that object's space.
    EXPECT_EQ(box.Bounds(nullptr), (Rect{110, 70, 40, 30}));
    EXPECT_EQ(box.Bounds(&holder), (Rect{10, 20, 40, 30}));
    EXPECT_EQ(box.Bounds(&box), (Rect{0, 0, 40, 30}));
    box.SetRotation(90);
    // Sizes are those of the upright box around the turned drawing, so 40 x 30 becomes 30 x 40.
    EXPECT_DOUBLE_EQ(box.Height(), 40);
    EXPECT_DOUBLE_EQ(box.Width(), 30);
    holder.SetScale(2);
    EXPECT_DOUBLE_EQ(box.Bounds(nullptr).height, 80);
    EXPECT_DOUBLE_EQ(holder.Height(), 80);

    // A copy not yet added measures as it will once added.
    auto loose = Make<Clip>();
    Clip& drawn = fixture::AddBox(*loose, "drawn", 0, 0, 40, 30);
    (void)drawn;
    loose->SetScaleX(2);
    loose->SetScaleY(0.5);
    EXPECT_DOUBLE_EQ(loose->Width(), 80);
    EXPECT_DOUBLE_EQ(loose->Height(), 15);
    loose->SetRotation(90);
    EXPECT_DOUBLE_EQ(loose->Width(), 15);
    Clip& added = holder.Add(std::move(loose));
    // Width is measured in the parent's space, so the holder's scale of 2 leaves the 15 unchanged.
    EXPECT_DOUBLE_EQ(added.Width(), 15);
    EXPECT_DOUBLE_EQ(added.Height(), 80);
}

TEST(HitTests, BoxAndShapeDifferOnRotatedAndHollowDrawings) {
    Stage stage;
    Clip& diamond = fixture::AddBox(stage.Root(), "diamond", 200, 200, 100, 100);
    diamond.SetRotation(45);  // a diamond whose box is about 141 wide
    auto& ring = fixture::AddClip(stage.Root(), "ring", 500, 300);
    auto line = Make<Shape>();
    // No fill is begun, so only the stroke counts as drawn.
    line->SetLineStyle(10, 0xFF0000);
    line->DrawCircle(0, 0, 50);
    ring.AddChild(std::move(line));
    struct Case {
        const DisplayObject* object;
        Point p;
        bool box, shape;
    };
    // The diamond's box spans about 129 to 271 across and 200 to 341 down, but at y 210 the
    // drawing covers only x 190 to 210, so (140, 210) hits the box alone. The ring's stroke covers
    // distances 45 to 55 from its centre: 553 hits, 558 misses.
    const Case cases[] = {
        {&diamond, {200, 250}, true, true},    // inside the diamond
        {&diamond, {140, 210}, true, false},   // box corner, outside the drawing
        {&diamond, {400, 400}, false, false},  // far away
        {&ring, {500, 300}, true, false},      // hollow middle of a stroked circle
        {&ring, {550, 300}, true, true},       // on the stroke
        {&ring, {553, 300}, true, true},       // within half the stroke width
        {&ring, {558, 300}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->HitTestBox(c.p), c.box) << c.object->Name() << " " << c.p.x << "," << c.p.y;
        EXPECT_EQ(c.object->HitTestShape(c.p), c.shape) << c.object->Name() << " " << c.p.x << "," << c.p.y;
    }
}

TEST(Coordinates, StageAndLocalConvertBothWays) {
    Stage stage;
    Clip& a = fixture::AddClip(stage.Root(), "a", 100, 100);
    a.SetRotation(90);
    Clip& b = fixture::AddClip(a, "b", 10, 0);
    b.SetScale(2);
    // In a's space the point lies 10 + 5 * 2 = 20 along x; a's quarter turn makes that 20
    // downwards, giving (100, 120).
    const Point stagePoint = b.LocalToStage({5, 0});
    EXPECT_NEAR(stagePoint.x, 100, 1e-9);
    EXPECT_NEAR(stagePoint.y, 120, 1e-9);
    const Point back = b.StageToLocal(stagePoint);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    stage.PointerMove({100, 120});
    EXPECT_NEAR(b.PointerLocal().x, 5, 1e-9);
}
