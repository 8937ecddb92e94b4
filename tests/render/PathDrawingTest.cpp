// Shapes that show one shared drawing: they draw, measure and hit test as a
// shape that drew the same itself, and drawing on one leaves the others be.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/Shape.h"

using namespace platform;
using namespace fixture;

namespace {

// A fill, a stroke and curves, so every cached figure has something to say.
void DrawBadge(Shape& shape) {
    shape.MoveTo(10, 40);
    shape.BeginFill(0x3366CC);
    shape.SetLineStyle(3, 0x222222);
    // ASSERT_FALSE leaves only this helper when the path fails to parse; the calling test runs on
    // with a half-drawn badge and reports its own mismatches.
    ASSERT_FALSE(shape.DrawSvgPath("M 10 40 C 10 10 70 10 70 40 L 75 70 Q 40 90 5 70 Z"));
    shape.EndFill();
    shape.BeginFill(0xFFCC00);
    shape.DrawRect(20, 45, 40, 20);
    shape.EndFill();
}

void Paint(const Shape& shape, Picture& picture) {
    picture.Fill(0xFFFFFF);
    cairo_t* cr = cairo_create(picture.Surface());
    shape.PaintContent(cr);
    cairo_destroy(cr);
}

// The paint print, bounds and opaque area are compared first, then hits and pixels. A differing
// path count returns early, before anything is painted.
void ExpectSameDrawing(const Shape& actual, const Shape& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.PathsPrint(), expected.PathsPrint());
    EXPECT_EQ(actual.ContentBounds(), expected.ContentBounds());
    EXPECT_EQ(actual.OpaqueContent(), expected.OpaqueContent());
    ASSERT_EQ(actual.Paths().size(), expected.Paths().size());
    // Inside the curved fill, inside the yellow rectangle on top of it, outside everything, and on
    // the point where the curve ends.
    for (Point p : {Point{40, 30}, Point{40, 55}, Point{2, 2}, Point{70, 40}})
        EXPECT_EQ(actual.HitsContent(p), expected.HitsContent(p)) << p.x << ", " << p.y;
    Picture a(100, 100), b(100, 100);
    Paint(actual, a);
    Paint(expected, b);
    // Tolerance 0 replaces the helper's default of 2, since both sides run the same drawing steps
    // and should agree exactly.
    EXPECT_EQ(DifferentPixels(a, b, 0), 0);
}

TEST(PathDrawing, ASharedDrawingLooksAndMeasuresAsTheShapeThatDrewIt) {
    Shape drawn;
    DrawBadge(drawn);
    auto drawing = drawn.ShareDrawing();
    Shape first, second;
    first.DrawShared(drawing);
    second.DrawShared(drawing);
    ExpectSameDrawing(first, drawn, "first");
    ExpectSameDrawing(second, drawn, "second");
    EXPECT_EQ(&first.Paths(), &second.Paths()) << "one copy of the paths";
    EXPECT_EQ(first.ShareDrawing(), drawing) << "shared on as it is";
}

TEST(PathDrawing, DrawingOnASharingShapeChangesOnlyThatShape) {
    Shape drawn;
    DrawBadge(drawn);
    auto drawing = drawn.ShareDrawing();
    // Each way of drawing on, and what a shape that drew it all itself shows.
    struct Case {
        const char* what;
        void (*more)(Shape&);
    };
    const Case cases[] = {
        {"a line from the pen", [](Shape& s) { s.LineTo(95, 95); }},
        {"a new fill", [](Shape& s) { s.BeginFill(0xFF0000), s.DrawCircle(80, 20, 10), s.EndFill(); }},
        {"a new line style", [](Shape& s) { s.SetLineStyle(5, 0x00FF00), s.LineTo(0, 0); }},
        {"svg path data", [](Shape& s) { ASSERT_FALSE(s.DrawSvgPath("M 0 0 h 90 v 5 z")); }},
    };
    for (const Case& c : cases) {
        Shape sharing, other, expected;
        sharing.DrawShared(drawing);
        other.DrawShared(drawing);
        DrawBadge(expected);
        // The same step goes to both shapes. LineTo without MoveTo starts at the pen, so the
        // sharing shape must have taken over the badge's pen position and line style to match.
        c.more(sharing);
        c.more(expected);
        ExpectSameDrawing(sharing, expected, c.what);
        // Were the shared drawing altered in place, other would differ from drawn here, or, if
        // drawn changed along with it, the next check would find sharing and drawn alike.
        ExpectSameDrawing(other, drawn, c.what);
        EXPECT_NE(sharing.PathsPrint(), drawn.PathsPrint()) << c.what;
    }
}

TEST(PathDrawing, ClearAndAnEmptyDrawingLeaveNothingDrawn) {
    Shape drawn;
    DrawBadge(drawn);
    Shape cleared, empty, fresh;
    cleared.DrawShared(drawn.ShareDrawing());
    cleared.Clear();
    empty.DrawShared(drawn.ShareDrawing());
    // A null drawing is a valid argument: it replaces the shown one and leaves the shape as if
    // never drawn on, down to the print of a fresh shape.
    empty.DrawShared(nullptr);
    for (Shape* shape : {&cleared, &empty}) {
        EXPECT_TRUE(shape->Paths().empty());
        EXPECT_TRUE(shape->ContentBounds().IsEmpty());
        EXPECT_EQ(shape->PathsPrint(), fresh.PathsPrint());
    }
}

}  // namespace
