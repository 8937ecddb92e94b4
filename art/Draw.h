// Shape helpers for recipes: the primitives of the movie format plus the few
// figures that the course draws again and again (stars, hearts, arrows,
// clouds). Every helper takes its size in stage pixels and is centred on the
// point it is given unless its name says otherwise; colours come afterwards
// through Drawing::Fill and Drawing::Stroke.
#pragma once

#include <string>
#include <vector>

#include "art/Drawing.h"

namespace art {

class Draw {
public:
    static Drawing Rect(double x, double y, double width, double height);
    static Drawing RoundRect(double x, double y, double width, double height, double radius);
    // Centred variants, for things placed by their middle.
    static Drawing Box(double cx, double cy, double width, double height, double radius = 0);
    static Drawing Circle(double cx, double cy, double radius);
    static Drawing Ellipse(double cx, double cy, double rx, double ry);
    static Drawing Polygon(std::vector<platform::Point> points);
    static Drawing Path(std::string svgPathData);

    // A regular polygon with a corner at the top.
    static Drawing RegularPolygon(double cx, double cy, double radius, int corners, double turnDegrees = 0);
    static Drawing Star(double cx, double cy, double outer, double inner, int points = 5);
    static Drawing Heart(double cx, double cy, double size);
    // A soft cloud whose box is width x height around the centre.
    static Drawing Cloud(double cx, double cy, double width, double height);
    // A wedge of a circle, angles in degrees clockwise from 12 o'clock.
    static Drawing Wedge(double cx, double cy, double radius, double fromDegrees, double toDegrees);
    // An open arc stroke (no fill): angles as for Wedge.
    static Drawing Arc(double cx, double cy, double radius, double fromDegrees, double toDegrees);
    // A straight line segment (stroke only).
    static Drawing Line(double x1, double y1, double x2, double y2);
    // A fat arrow pointing right (or left), centred, length x height.
    static Drawing Arrow(double cx, double cy, double length, double height, bool pointsLeft = false);
    // A smile: the lower arc of a circle of the given radius (stroke only).
    static Drawing Smile(double cx, double cy, double radius);

    // Numbers written as SVG path data stay precise and short.
    static std::string Number(double value);
};

}  // namespace art
