/*
 * Records drawing calls as a list of styled paths, then measures, hit-tests and paints them
 * through cairo. Calls append segments to the last path while its fill and line equal the current
 * ones, and open a new path when they differ; the pen links one call to the next. The paths are
 * the shape's own or a read-only drawing shared with other shapes, which is copied at the first
 * edit. Edits go through EditPaths, which warns DrawingCache and drops the kept print and opaque
 * box, while calls that can enlarge the drawing drop the kept bounds themselves. The second half
 * finds a rectangle certain to be covered by an opaque fill.
 */
#include "platform/Shape.h"

#include "platform/CairoState.h"
#include "platform/DrawingCache.h"
#include "platform/PathReader.h"
#include "platform/PictureCompositor.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
constexpr double kKappa = 0.5522847498307936;  // cubic approximation of a quarter circle

void ApplyLine(cairo_t* cr, const LineStyle& line) {
    SetCairoColor(cr, line.color, line.alpha);
    // A thickness of 0 becomes 0.1, since cairo draws nothing for a line of width 0.
    cairo_set_line_width(cr, std::max(line.thickness, 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A scratch cairo context for geometric hit tests (no pixels involved).
cairo_t* ScratchContext() {
    // Made once and kept for the whole run, so path and line settings carry over between calls: a
    // user must clear the path first. Two threads must not test hits at the same time. One pixel
    // is enough, as cairo's fill and stroke tests ignore the surface's size.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}
}  // namespace

// Adds to whatever path cr already holds, so callers start with cairo_new_path.
void AppendCairoPath(cairo_t* cr, const VectorPath& path) {
    for (const PathSegment& s : path.segments) {
        switch (s.kind) {
            case PathSegment::Kind::MoveTo: cairo_move_to(cr, s.p.x, s.p.y); break;
            case PathSegment::Kind::LineTo: cairo_line_to(cr, s.p.x, s.p.y); break;
            case PathSegment::Kind::CubicTo: cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y); break;
            case PathSegment::Kind::Close: cairo_close_path(cr); break;
        }
    }
}

Shape::~Shape() {
    // The body runs before the members are destroyed, so the paths and styles are still whole
    // here.
    DrawingCache::BeforeChange(*this);
    DrawingCache::NoteDestroyed();
}

// The one way to change the paths: a shared drawing is const and is first copied into paths. The
// kept bounds are not dropped here, so a caller that adds something with extent must reset
// cachedBounds itself.
std::vector<VectorPath>& Shape::EditPaths() {
    DrawingCache::BeforeChange(*this);
    cachedPrint.reset();
    cachedOpaque.reset();
    if (shared) {
        // Other shapes still show the shared drawing: this one draws on a copy.
        paths = shared->paths;
        shared.reset();
    }
    return paths;
}

void Shape::DrawShared(std::shared_ptr<const PathDrawing> drawing) {
    if (!drawing) return Clear();
    Changed();
    DrawingCache::BeforeChange(*this);
    // The shape's own list stays empty while shared is set, so code that reads paths directly must
    // call EditPaths first.
    paths.clear();
    shared = std::move(drawing);
    // Styles and pen come along, so drawing can continue where the shared drawing stopped. The
    // copied measures spare this shape from working them out again.
    fill = shared->fill;
    line = shared->line;
    pen = shared->pen;
    cachedPrint = shared->print;
    cachedBounds = shared->bounds;
    cachedOpaque = shared->opaque;
}

std::shared_ptr<const PathDrawing> Shape::ShareDrawing() const {
    // ClearLineStyle changes a style without touching the paths, so shared being set is not
    // enough: the styles and the pen must still match as well.
    if (shared && shared->fill == fill && shared->line == line && shared->pen == pen) return shared;
    auto drawing = std::make_shared<PathDrawing>();
    drawing->paths = Paths();
    drawing->fill = fill;
    drawing->line = line;
    drawing->pen = pen;
    drawing->print = PathsPrint();
    // The qualified names call this class's own versions even if a derived class overrides them,
    // so the values describe these paths alone.
    drawing->bounds = Shape::ContentBounds();
    drawing->opaque = Shape::OpaqueContent();
    return drawing;
}

std::uint64_t Shape::PathsPrint() const {
    if (cachedPrint) return *cachedPrint;
    std::uint64_t value = 14695981039346656037ull;
    auto add = [&value](double v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char c : bytes) value = (value ^ c) * 1099511628211ull;
    };
    for (const VectorPath& path : Paths()) {
        // The 1 added keeps black apart from no fill: black gives 1, a missing fill gives 0.
        add(path.fill ? path.fill->color + 1.0 : 0.0);
        if (path.fill) add(path.fill->alpha);
        add(path.line ? path.line->color + 1.0 : 0.0);
        if (path.line) add(path.line->thickness), add(path.line->alpha);
        // The count marks where each path ends, so the same segments divided differently between
        // paths give other input to the hash.
        add(static_cast<double>(path.segments.size()));
        for (const PathSegment& segment : path.segments) {
            add(static_cast<double>(segment.kind));
            add(segment.p.x), add(segment.p.y);
            if (segment.kind == PathSegment::Kind::CubicTo) add(segment.c1.x), add(segment.c1.y), add(segment.c2.x), add(segment.c2.y);
        }
    }
    cachedPrint = value;
    return value;
}

void Shape::Clear() {
    Changed();
    // EditPaths makes this call again, but only after the reset below has let go of the shared
    // drawing; this one comes while the old picture is still whole.
    DrawingCache::BeforeChange(*this);
    shared.reset();  // nothing of it is kept, so it is not copied
    EditPaths().clear();
    fill.reset();
    line.reset();
    pen = {};
    cachedBounds.reset();
}

// Opens a path even when the styles have not changed. The path holds copies of them, so later
// style calls do not recolour what is already drawn.
void Shape::StartPath() {
    VectorPath path;
    path.fill = fill;
    path.line = line;
    EditPaths().push_back(std::move(path));
}

VectorPath& Shape::Current() {
    // Needed before paths is read: with a shared drawing the own list is empty until this copies
    // it. The reference returned below lasts only until another path is added.
    EditPaths();
    if (paths.empty() || paths.back().fill != fill || paths.back().line != line) StartPath();
    return paths.back();
}

void Shape::SetLineStyle(double thickness, std::uint32_t color, double alpha) {
    // Only the low 24 bits are kept: 0xFF336699 becomes 0x336699.
    line = LineStyle{thickness, color & 0xFFFFFF, alpha};
    // A new style starts a new path, beginning where the pen is.
    StartPath();
    // A bare move has no extent in ContentBounds, so the kept bounds stay valid. Using paths
    // directly is right here because StartPath has just gone through EditPaths.
    paths.back().segments.push_back({PathSegment::Kind::MoveTo, pen, {}, {}});
}

// Adds no path: the next drawing call finds the styles differ and Current opens one then.
void Shape::ClearLineStyle() { line.reset(); }

void Shape::BeginFill(std::uint32_t color, double alpha) {
    fill = FillStyle{color & 0xFFFFFF, alpha};
    // The new path has no segments yet; if a line or curve comes first, it adds a move to the
    // pen's place.
    StartPath();
}

void Shape::EndFill() {
    // The test uses Paths(), so a shared drawing counts as well, and EditPaths then copies it
    // before the close is added. Bounds skip closes and need no reset.
    if (fill && !Paths().empty()) EditPaths().back().segments.push_back({PathSegment::Kind::Close, pen, {}, {}});
    fill.reset();
}

void Shape::MoveTo(double x, double y) {
    Changed();
    pen = {x, y};
    Current().segments.push_back({PathSegment::Kind::MoveTo, pen, {}, {}});
    cachedBounds.reset();
}

void Shape::LineTo(double x, double y) {
    Changed();
    VectorPath& path = Current();
    // Must run before the pen moves, since the line starts at the old pen. After LineTo(10, 0) and
    // BeginFill, a LineTo(10, 10) opens the new path with a move to (10, 0).
    if (path.segments.empty()) path.segments.push_back({PathSegment::Kind::MoveTo, pen, {}, {}});
    pen = {x, y};
    path.segments.push_back({PathSegment::Kind::LineTo, pen, {}, {}});
    cachedBounds.reset();
}

void Shape::CurveTo(double cx, double cy, double x, double y) {
    // A quadratic curve as the equivalent cubic.
    const Point p0 = pen;
    // Each control point lies two thirds of the way from an end to the quadratic's control point.
    // From (0, 0) by (30, 60) to (60, 0) they are (20, 40) and (40, 40).
    CubicTo(p0.x + 2.0 / 3.0 * (cx - p0.x), p0.y + 2.0 / 3.0 * (cy - p0.y), x + 2.0 / 3.0 * (cx - x),
            y + 2.0 / 3.0 * (cy - y), x, y);
}

void Shape::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    Changed();
    VectorPath& path = Current();
    if (path.segments.empty()) path.segments.push_back({PathSegment::Kind::MoveTo, pen, {}, {}});
    pen = {x, y};
    path.segments.push_back({PathSegment::Kind::CubicTo, pen, {c1x, c1y}, {c2x, c2y}});
    cachedBounds.reset();
}

void Shape::ClosePath() {
    Changed();
    // Adds no point, only an edge between points already counted, so the bounds are kept.
    Current().segments.push_back({PathSegment::Kind::Close, pen, {}, {}});
}

// Goes along the top and then down the right side, the same way round as the rounded rectangle and
// the ellipse. Under the winding rule, overlapping figures of positive size in one path therefore
// merge and cut no holes.
void Shape::DrawRect(double x, double y, double w, double h) {
    MoveTo(x, y);
    LineTo(x + w, y);
    LineTo(x + w, y + h);
    LineTo(x, y + h);
    ClosePath();
}

void Shape::DrawRoundRect(double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side: 100 x 40 with radius 30 gets 20. The absolute
    // values keep the upper limit from falling below 0 for negative sizes, as std::clamp requires.
    const double r = std::clamp(radius, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
    if (r <= 0) return DrawRect(x, y, w, h);
    // The distance of a control point from the box's corner, about 4.48 for a radius of 10.
    const double k = r * (1 - kKappa);
    MoveTo(x + r, y);
    LineTo(x + w - r, y);
    CubicTo(x + w - k, y, x + w, y + k, x + w, y + r);
    LineTo(x + w, y + h - r);
    CubicTo(x + w, y + h - k, x + w - k, y + h, x + w - r, y + h);
    LineTo(x + r, y + h);
    CubicTo(x + k, y + h, x, y + h - k, x, y + h - r);
    LineTo(x, y + r);
    CubicTo(x, y + k, x + k, y, x + r, y);
    ClosePath();
}

void Shape::DrawEllipse(double x, double y, double w, double h) {
    // x and y are the corner of the surrounding box, not the centre: (0, 0, 100, 50) gives centre
    // (50, 25) and radii 50 and 25, and the outline starts at (100, 25).
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const double kx = rx * kKappa, ky = ry * kKappa;
    MoveTo(cx + rx, cy);
    CubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    CubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    CubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    CubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    ClosePath();
}

void Shape::DrawCircle(double cx, double cy, double r) { DrawEllipse(cx - r, cy - r, 2 * r, 2 * r); }

void Shape::DrawPolygon(const std::vector<Point>& points) {
    // Without points there is no points[0] to move to; the paths and the pen stay as they were.
    if (points.empty()) return;
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
    ClosePath();
}

std::optional<std::string> Shape::DrawSvgPath(std::string_view data) {
    std::vector<PathSegment> segments;
    // Read into a separate list first, so on an error the message is returned and the shape is
    // unchanged.
    if (auto error = ReadSvgPath(data, segments)) return error;
    if (segments.empty()) return std::nullopt;
    Changed();
    StartPath();
    // Taken after StartPath, since adding a path can move the others in memory.
    auto& target = paths.back().segments;
    target.insert(target.end(), segments.begin(), segments.end());
    pen = segments.back().p;
    cachedBounds.reset();
    return std::nullopt;
}

// Boxes end points and control points together. A cubic lies within the hull of its four points,
// so the box may be larger than the curve but does not cut it off.
Rect Shape::ContentBounds() const {
    if (cachedBounds) return *cachedBounds;
    Rect bounds;
    for (const VectorPath& path : Paths()) {
        if (!path.fill && !path.line) continue;
        bool any = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        auto add = [&](Point p) {
            if (!any) {
                left = right = p.x, top = bottom = p.y, any = true;
                return;
            }
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        };
        // A move counts only once something is drawn from it: a bare move
        // (such as where a line style was set) covers nothing.
        std::optional<Point> moveStart;
        for (const PathSegment& s : path.segments) {
            if (s.kind == PathSegment::Kind::Close) continue;
            if (s.kind == PathSegment::Kind::MoveTo) {
                moveStart = s.p;
                continue;
            }
            // The pending start is counted once, with the first line or curve drawn from it.
            if (moveStart) add(*moveStart), moveStart.reset();
            add(s.p);
            if (s.kind == PathSegment::Kind::CubicTo) add(s.c1), add(s.c2);
        }
        if (!any) continue;
        // A single point drawn with a round pen still covers its cap.
        const double half = path.line ? path.line->thickness / 2 : 0;
        // Round caps and joins reach half the thickness past the points: a line from (10, 10) to
        // (50, 10) of thickness 4 covers (8, 8) to (52, 12).
        Rect r = Rect::FromEdges(left - half, top - half, right + half, bottom + half);
        // A fill whose points all lie on one level or upright line has no area and is left out.
        if (r.width <= 0 || r.height <= 0) continue;
        bounds = bounds.United(r);
    }
    cachedBounds = bounds;
    return bounds;
}

// Tests the geometry alone: alpha is not looked at, so a fully transparent fill is hit too. Paths
// are tried from the last drawn, but any hit answers true, so that order affects only the time
// taken.
bool Shape::HitsContent(Point local) const {
    if (!ContentBounds().Contains(local)) return false;
    cairo_t* cr = ScratchContext();
    const std::vector<VectorPath>& drawn = Paths();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const VectorPath& path = *it;
        if (!path.fill && !path.line) continue;
        cairo_new_path(cr);
        AppendCairoPath(cr, path);
        bool hit = false;
        if (path.fill) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            hit = cairo_in_fill(cr, local.x, local.y);
        }
        if (!hit && path.line) {
            // cairo_in_stroke measures with the context's current width, caps and joins, so they
            // must be set for each path; the colour has no effect here.
            ApplyLine(cr, *path.line);
            hit = cairo_in_stroke(cr, local.x, local.y);
        }
        cairo_new_path(cr);
        if (hit) return true;
    }
    return false;
}

void Shape::PaintContent(cairo_t* cr) const {
    PictureCompositor::BeforeDrawing();  // copies of pictures below it land first
    for (const VectorPath& path : Paths()) {
        if (!path.fill && !path.line) continue;
        cairo_new_path(cr);
        AppendCairoPath(cr, path);
        if (path.fill) {
            SetCairoColor(cr, path.fill->color, path.fill->alpha);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // cairo_fill would use up the path, so it is preserved when a line is still to be
            // stroked. The stroke comes second and covers the fill's edge by half its thickness.
            if (path.line)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (path.line) {
            ApplyLine(cr, *path.line);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
}

}  // namespace platform

namespace platform {
namespace {
// The corners and straight edges of one closed outline, with runs of the
// same point taken once; empty unless the path is one outline of lines and
// curves that ends where it starts.
struct Outline {
    std::vector<PathSegment> steps;  // each from the end point of the one before
    Point start;
};

// Reads the path as a fill would: an outline left open still counts, as its last edge is supplied
// at the end. Anything drawn after a close, or a move after the first edge, gives none.
std::optional<Outline> SingleOutline(const VectorPath& path) {
    Outline outline;
    bool started = false, closed = false;
    for (const PathSegment& s : path.segments) {
        switch (s.kind) {
            case PathSegment::Kind::MoveTo:
                // Moves before the first edge only replace the start. That is usual: SetLineStyle
                // leaves a move at the pen, and DrawRect then adds its own.
                if (!outline.steps.empty()) return std::nullopt;  // a second outline
                outline.start = s.p;
                started = true;
                break;
            case PathSegment::Kind::LineTo:
            case PathSegment::Kind::CubicTo: {
                if (!started || closed) return std::nullopt;
                const Point from = outline.steps.empty() ? outline.start : outline.steps.back().p;
                // An edge of no length would upset the step counts that the two rectangle tests
                // rely on.
                if (s.kind == PathSegment::Kind::LineTo && s.p == from) break;
                outline.steps.push_back(s);
                break;
            }
            // Closing twice is fine, as when EndFill follows DrawRect.
            case PathSegment::Kind::Close: closed = true; break;
        }
    }
    if (outline.steps.empty()) return std::nullopt;
    // The close draws the last edge back to the start.
    if (outline.steps.back().p != outline.start)
        outline.steps.push_back({PathSegment::Kind::LineTo, outline.start, {}, {}});
    return outline;
}

Point StepStart(const Outline& outline, std::size_t i) { return i == 0 ? outline.start : outline.steps[i - 1].p; }

// Four straight edges, each along an axis, turning at every corner.
std::optional<Rect> PlainRectangle(const Outline& outline) {
    if (outline.steps.size() != 4) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point from = StepStart(outline, i), to = outline.steps[i].p;
        const bool across = from.y == to.y, down = from.x == to.x;
        // across equals down for a slanted edge, where both are false, and for one of no length,
        // where both are true.
        if (outline.steps[i].kind != PathSegment::Kind::LineTo || across == down) return std::nullopt;
        const bool firstAcross = outline.start.y == outline.steps[0].p.y;
        // Edges 0 and 2 must run one way, and 1 and 3 the other. As the last edge returns to the
        // start, the fourth corner is then forced.
        if (across != (firstAcross == (i % 2 == 0))) return std::nullopt;
    }
    // The start and the end of the second edge are opposite corners: a 30 x 40 box at (10, 20)
    // gives (10, 20) and (40, 60).
    const Point a = outline.start, c = outline.steps[1].p;
    return Rect::FromEdges(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y));
}

// Four straight edges along the sides of a box and four quarter-circle
// corners of one radius between them, as DrawRoundRect makes them: what is
// certain to be filled is the box less a part of the radius at every side
// (a corner's curve passes outside the point 0.35 r in from both sides).
// Equal but for rounding in the sums that placed the points.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)}); }

std::optional<Rect> RoundedRectangle(const Outline& outline) {
    // Four edges and four corners. When the radius is half a side, the edges between those corners
    // have no length and were dropped, so such a pill gives none.
    if (outline.steps.size() != 8) return std::nullopt;
    double left = outline.start.x, right = left, top = outline.start.y, bottom = top;
    for (const PathSegment& s : outline.steps) {
        left = std::min(left, s.p.x), right = std::max(right, s.p.x);
        top = std::min(top, s.p.y), bottom = std::max(bottom, s.p.y);
    }
    // The outline may start with an edge or with a corner; from there the two kinds must
    // alternate.
    const std::size_t firstCurve = outline.steps[0].kind == PathSegment::Kind::CubicTo ? 0 : 1;
    // Taken from the first corner; every edge and corner below is held to it.
    const double radius = std::abs(outline.steps[firstCurve].p.x - StepStart(outline, firstCurve).x);
    // Whether a straight edge runs the whole side between the corners.
    auto spans = [radius](double a, double b, double low, double high) {
        return Near(std::min(a, b), low + radius) && Near(std::max(a, b), high - radius);
    };
    int sides = 0;  // a bit for each side a straight edge runs along
    for (std::size_t i = 0; i < 8; ++i) {
        const PathSegment& s = outline.steps[i];
        const Point from = StepStart(outline, i), to = s.p;
        if (s.kind != (i % 2 == firstCurve ? PathSegment::Kind::CubicTo : PathSegment::Kind::LineTo))
            return std::nullopt;
        if (s.kind == PathSegment::Kind::LineTo) {
            if (from.y == to.y && (to.y == top || to.y == bottom) && spans(from.x, to.x, left, right))
                sides |= to.y == top ? 1 : 2;
            else if (from.x == to.x && (to.x == left || to.x == right) && spans(from.y, to.y, top, bottom))
                sides |= to.x == left ? 4 : 8;
            else
                return std::nullopt;
            continue;
        }
        // A corner: from one side to the next, its control points inside
        // the square between them.
        const double dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
        if (!Near(dx, radius) || !Near(dy, radius)) return std::nullopt;
        const Rect square = Rect::FromEdges(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                                            std::max(from.y, to.y));
        auto inSquare = [&](Point p) {
            return p.x >= square.Left() && p.x <= square.Right() && p.y >= square.Top() && p.y <= square.Bottom();
        };
        // With its end and control points in the square, the whole curve stays inside it.
        if (!inSquare(s.c1) || !inSquare(s.c2)) return std::nullopt;
        const bool touchesSideX = from.x == left || from.x == right || to.x == left || to.x == right;
        const bool touchesSideY = from.y == top || from.y == bottom || to.y == top || to.y == bottom;
        if (!touchesSideX || !touchesSideY) return std::nullopt;
    }
    // 15 is 1 + 2 + 4 + 8, one edge found along each of the four sides. Writing !(radius > 0) also
    // turns away a NaN radius.
    if (sides != 15 || !(radius > 0) || right - left < 2 * radius || bottom - top < 2 * radius) return std::nullopt;
    // Small corners are flattened with an error near their own size: the
    // straight edges alone are then taken as certain.
    const double inset = radius < 8 ? radius : 0.35 * radius;
    return Rect::FromEdges(left + inset, top + inset, right - inset, bottom - inset);
}

double AreaOf(const Rect& r) { return r.IsEmpty() ? 0 : r.width * r.height; }
}  // namespace

// Gives the largest single rectangle, not a union: of two opaque boxes side by side only the
// bigger is returned, and it is empty when no path qualifies. Lines are ignored, and a later
// translucent path takes nothing away, since painting over opaque pixels leaves them opaque.
Rect Shape::OpaqueContent() const {
    if (cachedOpaque) return *cachedOpaque;
    Rect best;
    for (const VectorPath& path : Paths()) {
        // Written this way round so that a NaN alpha is refused too.
        if (!path.fill || !(path.fill->alpha >= 1)) continue;
        const std::optional<Outline> outline = SingleOutline(path);
        if (!outline) continue;
        std::optional<Rect> filled = PlainRectangle(*outline);
        if (!filled) filled = RoundedRectangle(*outline);
        if (filled && std::isfinite(filled->x) && std::isfinite(filled->y) && std::isfinite(filled->width) &&
            std::isfinite(filled->height) && AreaOf(*filled) > AreaOf(best))
            best = *filled;
    }
    cachedOpaque = best;
    return best;
}

}  // namespace platform
