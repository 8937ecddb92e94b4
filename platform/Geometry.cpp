/*
 * Does the rectangle and matrix arithmetic that works on edges and corners rather than on origin
 * and size. The rectangle operations settle empty input or an empty result explicitly, so a
 * negative width never stretches a box.
 */
#include "platform/Geometry.h"

namespace platform {

Rect Rect::United(const Rect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return FromEdges(std::min(x, o.x), std::min(y, o.y), std::max(Right(), o.Right()),
                     std::max(Bottom(), o.Bottom()));
}

Rect Rect::Intersected(const Rect& o) const {
    const Rect r = FromEdges(std::max(x, o.x), std::max(y, o.y), std::min(Right(), o.Right()),
                             std::min(Bottom(), o.Bottom()));
    // Rectangles that do not meet give crossed edges: spans 0..10 and 20..30 make left 20, right
    // 10, width -10. The position is dropped too.
    return r.IsEmpty() ? Rect{} : r;
}

Rect Rect::RoundedOut() const {
    if (IsEmpty()) return {};
    // A span of 1.2..3.2 becomes 1..4.
    return FromEdges(std::floor(x), std::floor(y), std::ceil(Right()), std::ceil(Bottom()));
}

Rect Quad::Bounds() const {
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return Rect::FromEdges(left, top, right, bottom);
}

Rect Matrix::ApplyBounds(const Rect& r) const {
    if (r.IsEmpty()) return {};
    // All four corners are needed, since a turn or skew can make any of them the outermost.
    const Point corners[4] = {Apply({r.x, r.y}), Apply({r.Right(), r.y}), Apply({r.x, r.Bottom()}),
                              Apply({r.Right(), r.Bottom()})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return Rect::FromEdges(left, top, right, bottom);
}

std::optional<Matrix> Matrix::Inverted() const {
    const double det = Determinant();
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    Matrix m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // Needs the inverted a to d set above: scale 2 with tx 10 gives m.a 0.5 and m.tx -5.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Matrix operator*(const Matrix& o, const Matrix& i) {
    Matrix m;
    m.a = o.a * i.a + o.c * i.b;
    m.b = o.b * i.a + o.d * i.b;
    m.c = o.a * i.c + o.c * i.d;
    m.d = o.b * i.c + o.d * i.d;
    // The inner offset goes through the outer's linear part: outer scale 2 and tx 3 with inner tx
    // 5 give 13.
    m.tx = o.a * i.tx + o.c * i.ty + o.tx;
    m.ty = o.b * i.tx + o.d * i.ty + o.ty;
    return m;
}

}  // namespace platform
