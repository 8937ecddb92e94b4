/*
 * Turns a shape value into a figure, and draws five ready-made pictures straight into a clip.
 * Region holds the geometry and leaves it unpainted; Draw, Symbol and Outline build on it, so a
 * piece and the hole it belongs to come from the same numbers. The functions keep no state of
 * their own: what Symbol and Outline have made is remembered by the movie under an id built from
 * the arguments. Coordinates are centre-based, with y growing downwards.
 */
#include "art/Set13Shapes.h"

#include <algorithm>
#include <cmath>

#include "art/Colours.h"
#include "art/Draw.h"
#include "art/Pictures.h"

namespace art {

// The text goes into symbol ids as well as hints, so two shapes with the same name would end up
// sharing one symbol.
std::string Shapes::Name(Shape shape) {
    switch (shape) {
    case Shape::Circle: return "circle";
    case Shape::Square: return "square";
    case Shape::Triangle: return "triangle";
    case Shape::Rectangle: return "rectangle";
    case Shape::Star: return "star";
    case Shape::Heart: return "heart";
    case Shape::Diamond: return "diamond";
    case Shape::HalfCircle: return "half circle";
    case Shape::Oval: return "oval";
    case Shape::Hexagon: return "hexagon";
    }
    // Reached only by a value outside the enumerators; Region ends likewise, with a plain circle.
    return "shape";
}

Drawing Shapes::Region(Shape shape, double cx, double cy, double size) {
    const double h = size / 2;
    switch (shape) {
    case Shape::Circle: return Draw::Circle(cx, cy, h * 0.92);
    case Shape::Square: return Draw::Box(cx, cy, size * 0.82, size * 0.82, size * 0.04);
    case Shape::Triangle: return Draw::Polygon({{cx, cy - h * 0.9}, {cx + h * 0.95, cy + h * 0.75}, {cx - h * 0.95, cy + h * 0.75}});
    case Shape::Rectangle: return Draw::Box(cx, cy, size * 0.95, size * 0.5, size * 0.04);
    case Shape::Star: return Draw::Star(cx, cy + h * 0.06, h * 0.98, h * 0.44);
    case Shape::Heart: return Draw::Heart(cx, cy, size * 0.9);
    case Shape::Diamond: return Draw::Polygon({{cx, cy - h * 0.95}, {cx + h * 0.68, cy}, {cx, cy + h * 0.95}, {cx - h * 0.68, cy}});
    case Shape::HalfCircle: {
        // The flat side down, the middle of the figure at (cx, cy).
        const double r = h * 0.95, base = cy + r * 0.42;
        auto n = [](double v) { return Draw::Number(v); };
        // The last arc flag, 1, sweeps from the left end over the top to the right; 0 would hang
        // the bow below the base.
        return Draw::Path("M " + n(cx - r) + " " + n(base) + " A " + n(r) + " " + n(r) + " 0 0 1 " + n(cx + r) + " " +
                          n(base) + " Z");
    }
    case Shape::Oval: return Draw::Ellipse(cx, cy, h * 0.95, h * 0.6);
    case Shape::Hexagon: return Draw::RegularPolygon(cx, cy, h * 0.92, 6, 30);
    }
    return Draw::Circle(cx, cy, h);
}

void Shapes::Draw(ClipDraft& clip, Shape shape, double cx, double cy, double size, std::uint32_t colour) {
    // The line scales with the figure but stops thinning at 2.5, so small shapes keep a visible
    // edge.
    const double line = std::max(2.5, Pictures::outline * size / 100);
    clip.Draw(Region(shape, cx, cy, size).Fill(colour).Stroke(line, Colours::ink));
}

ClipDraft& Shapes::Symbol(MovieDraft& movie, Shape shape, double size, std::uint32_t colour) {
    // Whatever changes the look must be in the id, or a call would get a figure of another size or
    // colour.
    const std::string id = "Shape_" + Name(shape) + "_" + art::Draw::Number(size) + "_" + std::to_string(colour);
    // Returning here keeps a repeated call from drawing the figure a second time into the same
    // clip.
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    Draw(clip, shape, 0, 0, size, colour);
    return clip;
}

ClipDraft& Shapes::Outline(MovieDraft& movie, Shape shape, double size) {
    const std::string id = "Outline_" + Name(shape) + "_" + art::Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    // The shadow, 2 right and 3 down, goes first so that the sand figure covers all but its edge.
    clip.Draw(Region(shape, 2, 3, size).Fill(Colours::ink, 0.12));
    clip.Draw(Region(shape, 0, 0, size).Fill(Colours::sand).Stroke(5, Colours::inkSoft));
    return clip;
}

void Shapes::Clock(ClipDraft& clip, double cx, double cy, double size) {
    const double r = size * 0.46;
    clip.Draw(art::Draw::Circle(cx, cy, r).Fill(Colours::sky).Stroke(4, Colours::ink));
    clip.Draw(art::Draw::Circle(cx, cy, r * 0.8).Fill(Colours::paper).Stroke(3, Colours::ink));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265 / 6;
        // Sine for x and minus cosine for y start at the top and go clockwise: i = 3 lands
        // directly right of the centre.
        clip.Draw(art::Draw::Circle(cx + std::sin(a) * r * 0.66, cy - std::cos(a) * r * 0.66, size * 0.02).Fill(Colours::ink));
    }
    clip.Draw(art::Draw::Line(cx, cy, cx, cy - r * 0.5).Stroke(5, Colours::ink));
    clip.Draw(art::Draw::Line(cx, cy, cx + r * 0.38, cy + r * 0.1).Stroke(5, Colours::ink));
}

void Shapes::Plate(ClipDraft& clip, double cx, double cy, double size) {
    const double r = size * 0.46;
    clip.Draw(art::Draw::Circle(cx, cy, r).Fill(Colours::white).Stroke(4, Colours::ink));
    clip.Draw(art::Draw::Circle(cx, cy, r * 0.68).Fill(Colours::mist).Stroke(3, Colours::sky));
    Pictures::Apple(clip, cx, cy, size * 0.4);
}

void Shapes::Window(ClipDraft& clip, double cx, double cy, double size) {
    const double s = size * 0.86;
    clip.Draw(art::Draw::Box(cx, cy, s, s, 6).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    clip.Draw(art::Draw::Box(cx, cy, s * 0.82, s * 0.82, 2).Fill(Colours::mist).Stroke(3, Colours::ink));
    // 0.41 is half the pane's 0.82, so the bars run exactly from edge to edge.
    clip.Draw(art::Draw::Line(cx, cy - s * 0.41, cx, cy + s * 0.41).Stroke(6, Colours::cocoa));
    clip.Draw(art::Draw::Line(cx - s * 0.41, cy, cx + s * 0.41, cy).Stroke(6, Colours::cocoa));
}

void Shapes::Gift(ClipDraft& clip, double cx, double cy, double size) {
    const double s = size * 0.8;
    // Lowering the box by 0.06 of the size makes room for the bow, whose top reaches about 0.476
    // above cy, still inside the square.
    clip.Draw(art::Draw::Box(cx, cy + size * 0.06, s, s, 4).Fill(Colours::lilac).Stroke(4, Colours::ink));
    clip.Draw(art::Draw::Rect(cx - s * 0.09, cy + size * 0.06 - s / 2, s * 0.18, s).Fill(Colours::sun));
    clip.Draw(art::Draw::Rect(cx - s / 2, cy + size * 0.06 - s * 0.09, s, s * 0.18).Fill(Colours::sun));
    for (double side : {-1.0, 1.0})
        clip.Draw(art::Draw::Ellipse(cx + side * s * 0.16, cy + size * 0.06 - s / 2 - s * 0.08, s * 0.16, s * 0.09)
                      .Fill(Colours::sun)
                      .Stroke(3, Colours::ink));
}

void Shapes::Cracker(ClipDraft& clip, double cx, double cy, double size) {
    const double s = size * 0.8;
    clip.Draw(art::Draw::Box(cx, cy, s, s, s * 0.08).Fill(Colours::sun).Stroke(4, Colours::ink));
    clip.Draw(art::Draw::Box(cx, cy, s * 0.84, s * 0.84, s * 0.06).NoFill().Stroke(3, Colours::orange));
    // With size 100 the dots stand 20.8 apart, well within the inner line at 33.6 from the centre.
    for (int row = -1; row <= 1; ++row)
        for (int col = -1; col <= 1; ++col)
            clip.Draw(art::Draw::Circle(cx + col * s * 0.26, cy + row * s * 0.26, size * 0.03).Fill(Colours::cocoa));
}

}  // namespace art
