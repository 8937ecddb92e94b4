// Points, rectangles and 2D affine matrices shared by the whole display tree.
// Matrix follows the usual display-list convention:
//   x' = a*x + c*y + tx,   y' = b*x + d*y + ty.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Left() const { return x; }
    double Top() const { return y; }
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Edges count as inside, so a point on a slot's border hits it; an empty
    // rectangle (a clip that draws nothing) contains no point.
    bool Contains(Point p) const {
        return !IsEmpty() && p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom();
    }
    bool Intersects(const Rect& o) const {
        return !IsEmpty() && !o.IsEmpty() && x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    // The union of two rectangles; an empty rectangle adds nothing.
    Rect United(const Rect& o) const;
    Rect Inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // The common part of two rectangles; empty when they do not meet.
    Rect Intersected(const Rect& o) const;
    // The whole pixels that cover the rectangle.
    Rect RoundedOut() const;
    static Rect FromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle after a transform: four corners in order around it.
struct Quad {
    Point corners[4];
    // The axis-aligned box around it.
    Rect Bounds() const;
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and sizes).
    Point ApplyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned box around the transformed rectangle.
    Rect ApplyBounds(const Rect& r) const;
    // The transformed rectangle itself, corner by corner.
    Quad ApplyQuad(const Rect& r) const {
        return {{Apply({r.x, r.y}), Apply({r.Right(), r.y}), Apply({r.Right(), r.Bottom()}), Apply({r.x, r.Bottom()})}};
    }
    double Determinant() const { return a * d - b * c; }
    // Whether it only moves (no scale, turn or skew).
    bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    // None when the matrix is singular (a clip scaled to 0).
    std::optional<Matrix> Inverted() const;
    // (outer * inner) applies inner first: child-to-stage = parentToStage * childToParent.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace platform
