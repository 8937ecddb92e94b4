/*
 * Turns SVG path text into move, line, cubic and close segments in one pass. Read finds the
 * command letter, or repeats the last one, and Command reads its numbers and hands them to Line,
 * Cubic, Quad or Arc. Quadratics and arcs both end up in Cubic. These share the pen and the
 * remembered control points, so the order in which they update them matters.
 */
#include "platform/PathReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {
namespace {
constexpr double kPi = 3.14159265358979323846;

class SvgPathReader {
public:
    explicit SvgPathReader(std::string_view data) : data(data) {}

    std::optional<std::string> Read(std::vector<PathSegment>& out) {
        // Kept between rounds, so numbers without a letter repeat the last command: "L1 1 2 2"
        // gives two lines.
        char command = 0;
        while (true) {
            SkipSeparators();
            if (at >= data.size()) break;
            const char c = data[at];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                command = c;
                ++at;
            } else if (command == 0) {
                return Error("path data must start with a command");
            } else if (command == 'M') {
                command = 'L';  // further pairs after a move are lines
            } else if (command == 'm') {
                command = 'l';
            }
            if (auto error = Command(command, out)) return error;
            // Counts what the caller already had in `out` as well.
            if (out.size() > 1000000) return Error("path data is too long");
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> Error(const std::string& what) const {
        // `at` counts from 0 and is where reading stopped, which for an unknown command is just
        // past its letter.
        return "svg path, character " + std::to_string(at) + ": " + what;
    }
    void SkipSeparators() {
        while (at < data.size() && (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == ',')) ++at;
    }
    bool Number(double& value) {
        SkipSeparators();
        if (at >= data.size()) return false;
        const char* begin = data.data() + at;
        if (*begin == '+') ++begin;  // from_chars takes no plus sign
        // Parsing stops where the number does, so no separator is needed: "10-5" reads as 10 and
        // then -5.
        const auto [end, error] = std::from_chars(begin, data.data() + data.size(), value);
        // from_chars also accepts "inf" and "nan", which must not reach the coordinates. On
        // failure `at` stays at the number, so the error points to it.
        if (error != std::errc() || !std::isfinite(value)) return false;
        at = static_cast<std::size_t>(end - data.data());
        return true;
    }
    // Takes a single character, since arc flags may be packed: "0110" is flag 0, flag 1 and then
    // the number 10. Number would swallow it whole.
    bool Flag(bool& value) {
        SkipSeparators();
        if (at >= data.size() || (data[at] != '0' && data[at] != '1')) return false;
        value = data[at++] == '1';
        return true;
    }

    std::optional<std::string> Command(char command, std::vector<PathSegment>& out) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Absolute commands add a zero origin, so one formula serves both forms.
        const Point origin = relative ? pen : Point{};
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!Number(v[i])) return false;
            return true;
        };
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                if (!read(2)) return Error("M needs two numbers");
                pen = {origin.x + v[0], origin.y + v[1]};
                start = pen;
                out.push_back({PathSegment::Kind::MoveTo, pen, {}, {}});
                lastControl = pen;
                return std::nullopt;
            case 'L':
                if (!read(2)) return Error("L needs two numbers");
                return Line({origin.x + v[0], origin.y + v[1]}, out);
            case 'H':
                if (!read(1)) return Error("H needs a number");
                // A zero origin would lose the other coordinate, so H and V take it from the pen
                // in both forms.
                return Line({(relative ? pen.x : 0) + v[0], pen.y}, out);
            case 'V':
                if (!read(1)) return Error("V needs a number");
                return Line({pen.x, (relative ? pen.y : 0) + v[0]}, out);
            case 'C':
                if (!read(6)) return Error("C needs six numbers");
                return Cubic({origin.x + v[0], origin.y + v[1]}, {origin.x + v[2], origin.y + v[3]},
                             {origin.x + v[4], origin.y + v[5]}, out);
            case 'S': {
                if (!read(4)) return Error("S needs four numbers");
                // The mirror of the last control point about the pen: after a C with control (8,
                // 3) ending at (10, 0) it is (12, -3). After a line both points are the pen, so
                // the curve starts with no handle.
                const Point c1{2 * pen.x - lastControl.x, 2 * pen.y - lastControl.y};
                return Cubic(c1, {origin.x + v[0], origin.y + v[1]}, {origin.x + v[2], origin.y + v[3]}, out);
            }
            case 'Q':
                if (!read(4)) return Error("Q needs four numbers");
                return Quad({origin.x + v[0], origin.y + v[1]}, {origin.x + v[2], origin.y + v[3]}, out);
            case 'T': {
                if (!read(2)) return Error("T needs two numbers");
                // Mirrors the quadratic's own control point, not that of the cubic it was turned
                // into.
                const Point c{2 * pen.x - lastQuad.x, 2 * pen.y - lastQuad.y};
                return Quad(c, {origin.x + v[0], origin.y + v[1]}, out);
            }
            case 'A': {
                bool large = false, sweep = false;
                if (!Number(v[0]) || !Number(v[1]) || !Number(v[2]) || !Flag(large) || !Flag(sweep) || !Number(v[3]) ||
                    !Number(v[4]))
                    return Error("A needs rx ry angle large-arc sweep x y");
                return Arc(v[0], v[1], v[2], large, sweep, {origin.x + v[3], origin.y + v[4]}, out);
            }
            case 'Z':
                out.push_back({PathSegment::Kind::Close, start, {}, {}});
                // A relative command after Z counts from the start of the subpath: "M10 10 l5 0 z
                // l0 5" ends at (10, 15).
                pen = start;
                lastControl = lastQuad = pen;
                return std::nullopt;
            default: return Error(std::string("unknown command '") + command + "'");
        }
    }

    std::optional<std::string> Line(Point p, std::vector<PathSegment>& out) {
        pen = p;
        out.push_back({PathSegment::Kind::LineTo, p, {}, {}});
        lastControl = lastQuad = p;
        return std::nullopt;
    }
    std::optional<std::string> Cubic(Point c1, Point c2, Point p, std::vector<PathSegment>& out) {
        out.push_back({PathSegment::Kind::CubicTo, p, c1, c2});
        pen = p;
        lastControl = c2;
        lastQuad = p;
        return std::nullopt;
    }
    std::optional<std::string> Quad(Point c, Point p, std::vector<PathSegment>& out) {
        // The same curve as a cubic, its controls two thirds of the way from each end to c: from
        // (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2). Both are worked out before Cubic
        // moves the pen.
        const Point c1{pen.x + 2.0 / 3.0 * (c.x - pen.x), pen.y + 2.0 / 3.0 * (c.y - pen.y)};
        const Point c2{p.x + 2.0 / 3.0 * (c.x - p.x), p.y + 2.0 / 3.0 * (c.y - p.y)};
        Cubic(c1, c2, p, out);
        // Must follow Cubic, which sets lastQuad to the end point.
        lastQuad = c;
        return std::nullopt;
    }
    // Endpoint arc to centre form, then up to four cubic pieces.
    std::optional<std::string> Arc(double rx, double ry, double angle, bool large, bool sweep, Point p,
                                   std::vector<PathSegment>& out) {
        rx = std::abs(rx);
        ry = std::abs(ry);
        // Zero radii or equal ends define no ellipse, and the divisions below need nonzero radii.
        if (rx == 0 || ry == 0 || (p.x == pen.x && p.y == pen.y)) return Line(p, out);
        const double phi = angle * kPi / 180, cp = std::cos(phi), sp = std::sin(phi);
        const double dx = (pen.x - p.x) / 2, dy = (pen.y - p.y) / 2;
        // Half the chord, turned into the ellipse's own axes.
        const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Radii too short to reach both ends grow just enough: for ends 10 apart and radius 2,
        // lambda is 6.25 and the radius becomes 5.
        if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
        const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // After such growth num is about zero, and rounding may make it negative, hence the max.
        double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
        // Two centres fit the ends and radii; the flags choose the side of the chord.
        if (large == sweep) coef = -coef;
        const double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
        const double cx = cp * cx1 - sp * cy1 + (pen.x + p.x) / 2, cy = sp * cx1 + cp * cy1 + (pen.y + p.y) / 2;
        auto angleOf = [](double ux, double uy, double vx, double vy) {
            // The signed angle from u to v, between -pi and pi; the vectors need not have unit
            // length.
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        const double theta = angleOf(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
        double delta = angleOf((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
        // Goes the other way round when the sign disagrees with sweep: -pi/2 with sweep set
        // becomes 3 pi/2.
        if (!sweep && delta > 0) delta -= 2 * kPi;
        if (sweep && delta < 0) delta += 2 * kPi;
        // Must come before the cast to int below, which is undefined for a NaN or infinite value.
        if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) return Line(p, out);
        // One piece for each started quarter turn, so 3 pi/2 takes three. The lower limit avoids
        // dividing by zero, the upper absorbs rounding past a full turn.
        const int pieces = std::clamp(static_cast<int>(std::ceil(std::abs(delta) / (kPi / 2))), 1, 4);
        // k scales the derivative to a control handle, about 0.552 for a quarter turn. It is
        // negative when step is, so handles still point along the travel.
        const double step = delta / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
        // A point on the ellipse; in this method it hides the reading position of the same name.
        auto at = [&](double t) {
            return Point{cx + rx * std::cos(t) * cp - ry * std::sin(t) * sp, cy + rx * std::cos(t) * sp + ry * std::sin(t) * cp};
        };
        auto derivative = [&](double t) {
            return Point{-rx * std::sin(t) * cp - ry * std::cos(t) * sp, -rx * std::sin(t) * sp + ry * std::cos(t) * cp};
        };
        double t = theta;
        for (int i = 0; i < pieces; ++i, t += step) {
            const Point a = at(t), b = at(t + step), da = derivative(t), db = derivative(t + step);
            Cubic({a.x + k * da.x, a.y + k * da.y}, {b.x - k * db.x, b.y - k * db.y}, b, out);
        }
        // The last piece ends at a computed point; the exact end goes to the pen so that rounding
        // does not carry into later relative commands.
        pen = p;
        return std::nullopt;
    }

    // Only a view: the text must outlive the reader.
    std::string_view data;
    std::size_t at = 0;
    // `start` is where Z returns to; S mirrors lastControl and T mirrors lastQuad.
    Point pen, start, lastControl, lastQuad;
};
}  // namespace


// A new reader for each call, so no pen or command carries over from an earlier one.
std::optional<std::string> ReadSvgPath(std::string_view data, std::vector<PathSegment>& out) {
    return SvgPathReader(data).Read(out);
}

}  // namespace platform
