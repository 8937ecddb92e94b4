/*
 * Turns centres, sizes and angles into shape items, each wrapped in a Drawing for the caller to
 * colour. Rectangles and ellipses are stored as boxes. Regular polygons, stars and arrows work out
 * their corners and pass them to Polygon, while hearts, clouds, wedges, arcs and lines are written
 * as SVG path text and passed to Path. OnCircle gives the angled figures one common sense of
 * direction, and Number writes the coordinates of the paths.
 */
#include "art/Draw.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace art {

using platform::movie::ShapeItem;
using platform::Point;

namespace {

constexpr double degreesToRadians = std::numbers::pi / 180.0;

// A point on a circle, the angle clockwise from 12 o'clock.
Point OnCircle(double cx, double cy, double radius, double degrees) {
    // Stage y grows downwards, so the cosine is subtracted: 0 degrees gives (cx, cy - radius) and
    // 90 degrees gives (cx + radius, cy).
    double a = degrees * degreesToRadians;
    return {cx + radius * std::sin(a), cy - radius * std::cos(a)};
}

std::string Pt(Point p) { return Draw::Number(p.x) + " " + Draw::Number(p.y); }

}  // namespace

std::string Draw::Number(double value) {
    char text[32];
    // 12.3456 becomes "12.35" and 7 stays "7". The %g format keeps six significant digits, so
    // 12345.67 comes out as "12345.7" and values from a million up turn to exponent form.
    double rounded = std::round(value * 100) / 100;
    // A value such as -0.001 rounds to negative zero, which compares equal to 0 and is replaced by
    // the positive one.
    if (rounded == 0) rounded = 0;  // no "-0"
    std::snprintf(text, sizeof text, "%g", rounded);
    return text;
}

Drawing Draw::Rect(double x, double y, double width, double height) {
    ShapeItem item;
    item.kind = ShapeItem::Kind::Rect;
    item.rect = {x, y, width, height};
    return Drawing(item);
}

Drawing Draw::RoundRect(double x, double y, double width, double height, double radius) {
    ShapeItem item;
    item.kind = ShapeItem::Kind::RoundRect;
    item.rect = {x, y, width, height};
    item.radius = radius;
    return Drawing(item);
}

Drawing Draw::Box(double cx, double cy, double width, double height, double radius) {
    // Without a positive radius the box is a plain rectangle. A 100 x 40 box around (0, 0) starts
    // at (-50, -20).
    if (radius <= 0) return Rect(cx - width / 2, cy - height / 2, width, height);
    return RoundRect(cx - width / 2, cy - height / 2, width, height, radius);
}

Drawing Draw::Circle(double cx, double cy, double radius) { return Ellipse(cx, cy, radius, radius); }

Drawing Draw::Ellipse(double cx, double cy, double rx, double ry) {
    ShapeItem item;
    item.kind = ShapeItem::Kind::Ellipse;
    // The item holds the bounding box, not the radii: rx 30 around x 100 gives a left edge of 70
    // and a width of 60.
    item.rect = {cx - rx, cy - ry, 2 * rx, 2 * ry};
    return Drawing(item);
}

Drawing Draw::Polygon(std::vector<Point> points) {
    ShapeItem item;
    item.kind = ShapeItem::Kind::Polygon;
    item.points = std::move(points);
    return Drawing(item);
}

Drawing Draw::Path(std::string svgPathData) {
    ShapeItem item;
    item.kind = ShapeItem::Kind::Path;
    item.path = std::move(svgPathData);
    return Drawing(item);
}

Drawing Draw::RegularPolygon(double cx, double cy, double radius, int corners, double turnDegrees) {
    std::vector<Point> points;
    // Corners run clockwise from turnDegrees. Four corners without a turn make a diamond, and a
    // turn of 45 makes an upright square.
    for (int i = 0; i < corners; ++i) points.push_back(OnCircle(cx, cy, radius, turnDegrees + 360.0 * i / corners));
    return Polygon(std::move(points));
}

Drawing Draw::Star(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> corners;
    // Even corners lie on the outer circle and odd ones on the inner, so the first tip points up.
    // Five points give ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(OnCircle(cx, cy, i % 2 == 0 ? outer : inner, 180.0 * i / points));
    return Polygon(std::move(corners));
}

Drawing Draw::Heart(double cx, double cy, double size) {
    // For size 100 around (0, 0), the path starts at the lower tip (0, 50), curves over the left
    // lobe to the notch at (0, -22.5) and returns over the mirrored right lobe. The control points
    // reach 60 to each side, but a cubic curve stays short of them and so inside the box.
    double s = size / 2;
    // Two lobes and a point, drawn with cubic curves inside a size x size box.
    std::string d = "M " + Pt({cx, cy + s}) +
                    " C " + Pt({cx - s * 1.2, cy + s * 0.1}) + " " + Pt({cx - s * 0.9, cy - s * 1.1}) + " " + Pt({cx, cy - s * 0.45}) +
                    " C " + Pt({cx + s * 0.9, cy - s * 1.1}) + " " + Pt({cx + s * 1.2, cy + s * 0.1}) + " " + Pt({cx, cy + s}) + " Z";
    return Path(d);
}

Drawing Draw::Cloud(double cx, double cy, double width, double height) {
    // The outline runs clockwise from the lower left, so sweep flag 1 bulges each arc outwards. A
    // cloud of 200 x 100 starts with radius 25 over a gap of about 55; SVG rules enlarge a radius
    // that is too short, so the bumps still join.
    double w = width / 2, h = height / 2;
    double bottom = cy + h;
    // Five bumps over a flat bottom.
    std::string d = "M " + Pt({cx - w, bottom - h * 0.35}) +
                    " A " + Number(h * 0.5) + " " + Number(h * 0.5) + " 0 0 1 " + Pt({cx - w * 0.62, cy - h * 0.15}) +
                    " A " + Number(h * 0.62) + " " + Number(h * 0.62) + " 0 0 1 " + Pt({cx - w * 0.05, cy - h * 0.72}) +
                    " A " + Number(h * 0.7) + " " + Number(h * 0.7) + " 0 0 1 " + Pt({cx + w * 0.62, cy - h * 0.3}) +
                    " A " + Number(h * 0.55) + " " + Number(h * 0.55) + " 0 0 1 " + Pt({cx + w, bottom - h * 0.35}) +
                    " A " + Number(h * 0.35) + " " + Number(h * 0.35) + " 0 0 1 " + Pt({cx + w * 0.8, bottom}) +
                    " L " + Pt({cx - w * 0.8, bottom}) +
                    " A " + Number(h * 0.35) + " " + Number(h * 0.35) + " 0 0 1 " + Pt({cx - w, bottom - h * 0.35}) + " Z";
    return Path(d);
}

Drawing Draw::Wedge(double cx, double cy, double radius, double fromDegrees, double toDegrees) {
    Point a = OnCircle(cx, cy, radius, fromDegrees), b = OnCircle(cx, cy, radius, toDegrees);
    // The flag picks the longer of the two possible arcs: 0 to 270 sets it, 0 to 90 does not. The
    // sweep is fixed clockwise, so toDegrees must be the greater angle. The span must stay below
    // 360, as SVG drops an arc whose ends coincide.
    int large = std::fabs(toDegrees - fromDegrees) > 180 ? 1 : 0;
    std::string d = "M " + Pt({cx, cy}) + " L " + Pt(a) + " A " + Number(radius) + " " + Number(radius) + " 0 " +
                    std::to_string(large) + " 1 " + Pt(b) + " Z";
    return Path(d);
}

Drawing Draw::Arc(double cx, double cy, double radius, double fromDegrees, double toDegrees) {
    Point a = OnCircle(cx, cy, radius, fromDegrees), b = OnCircle(cx, cy, radius, toDegrees);
    int large = std::fabs(toDegrees - fromDegrees) > 180 ? 1 : 0;
    // Unlike a wedge, an arc may run backwards: 240 to 120 is drawn counterclockwise.
    int sweep = toDegrees >= fromDegrees ? 1 : 0;
    std::string d = "M " + Pt(a) + " A " + Number(radius) + " " + Number(radius) + " 0 " + std::to_string(large) + " " +
                    std::to_string(sweep) + " " + Pt(b);
    return Path(d);
}

Drawing Draw::Line(double x1, double y1, double x2, double y2) {
    return Path("M " + Pt({x1, y1}) + " L " + Pt({x2, y2}));
}

Drawing Draw::Arrow(double cx, double cy, double length, double height, bool pointsLeft) {
    // `shaft` is half the shaft's thickness. A 100 x 40 arrow has a shaft 17.6 thick and a head
    // that starts at x 28. The length must exceed 0.55 of the height, or no shaft is left.
    double half = length / 2, shaft = height * 0.22, headStart = half - height * 0.55;
    std::vector<Point> points = {{-half, -shaft}, {headStart, -shaft}, {headStart, -height / 2}, {half, 0},
                                 {headStart, height / 2}, {headStart, shaft}, {-half, shaft}};
    // The corners are laid out around 0 pointing right. The figure is the same above and below its
    // axis, so negating x is enough to turn it left.
    for (Point& p : points) p = {cx + (pointsLeft ? -p.x : p.x), cy + p.y};
    return Polygon(std::move(points));
}

// The arc passes 180 degrees, the lowest point, so the whole stroke lies below (cx, cy), from half
// a radius down to a full one.
Drawing Draw::Smile(double cx, double cy, double radius) { return Arc(cx, cy, radius, 120, 240); }

}  // namespace art
