/*
 * Builds pictures from simple shapes added to the caller's clip, each placed at fractions of size
 * from (cx, cy), with y growing downwards. Order matters: a later shape covers an earlier one, so
 * stems, rays and tails come first and highlights last. No state is kept between calls, so several
 * pictures can share a clip. The smiling pictures share the Eyes helper, and outline widths go
 * through Line, which follows the size down to a fixed minimum.
 */
#include "art/Pictures.h"

#include <cmath>
#include <numbers>

#include "art/Draw.h"

namespace art {

namespace {

// Outline width for a picture of this size: thin lines on small pictures.
double Line(double size) { return std::max(1.5, Pictures::outline * size / 100); }

// The distance apart runs from the middle to one eye, so the eyes stand twice that from each
// other: size 100 with apart 15 puts them at cx - 15 and cx + 15. The size is that of the whole
// picture, not of the eye.
void Eyes(ClipDraft& clip, double cx, double cy, double size, double apart) {
    clip.Draw(Draw::Ellipse(cx - apart, cy, size * 0.045, size * 0.06).Fill(Colours::ink));
    clip.Draw(Draw::Ellipse(cx + apart, cy, size * 0.045, size * 0.06).Fill(Colours::ink));
    // A light dot in each eye makes the face look at you.
    clip.Draw(Draw::Circle(cx - apart + size * 0.015, cy - size * 0.02, size * 0.015).Fill(Colours::white));
    // Both dots shift to the right, not mirrored, as if one light fell on the two eyes.
    clip.Draw(Draw::Circle(cx + apart + size * 0.015, cy - size * 0.02, size * 0.015).Fill(Colours::white));
}

// As in Eyes, apart is half the gap. The fill is partly clear, so the face colour tints the cheeks
// and they suit a face of another colour.
void Cheeks(ClipDraft& clip, double cx, double cy, double size, double apart) {
    clip.Draw(Draw::Ellipse(cx - apart, cy, size * 0.07, size * 0.045).Fill(Colours::rose, 0.7));
    clip.Draw(Draw::Ellipse(cx + apart, cy, size * 0.07, size * 0.045).Fill(Colours::rose, 0.7));
}

}  // namespace

void Pictures::Star(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour, bool face) {
    // Line gives 3 at size 100, but 1.5 at size 40, where the plain proportion would be 1.2.
    clip.Draw(Draw::Star(cx, cy + size * 0.04, size * 0.5, size * 0.24).Fill(colour).Stroke(Line(size), Colours::ink));
    if (!face) return;
    Eyes(clip, cx, cy + size * 0.02, size, size * 0.09);
    clip.Draw(Draw::Smile(cx, cy + size * 0.06, size * 0.09).Stroke(Line(size), Colours::ink));
}

void Pictures::Sun(ClipDraft& clip, double cx, double cy, double size) {
    for (int i = 0; i < 12; ++i) {
        double from = i * 30.0 - 6, to = i * 30.0 + 6;
        // Twelve rays, 12 degrees wide and 30 apart, leave gaps of 18 degrees. The first runs from
        // -6 to 6, so it is centred on angle 0.
        clip.Draw(Draw::Wedge(cx, cy, size * 0.5, from, to).Fill(Colours::orange, 0.85));
    }
    // Drawn after the rays to hide where they meet: they reach 0.5 of the size and the disc 0.33,
    // so 0.17 of each shows.
    clip.Draw(Draw::Circle(cx, cy, size * 0.33).Fill(Colours::sun).Stroke(Line(size), Colours::ink));
    Eyes(clip, cx, cy - size * 0.05, size, size * 0.11);
    Cheeks(clip, cx, cy + size * 0.07, size, size * 0.18);
    clip.Draw(Draw::Smile(cx, cy + size * 0.02, size * 0.13).Stroke(Line(size) * 1.3, Colours::ink));
}

void Pictures::Balloon(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    double top = cy - size * 0.5;
    // The string, a single bent curve, starts at 0.22 below the centre, inside the knot's 0.17 to
    // 0.24, so the knot drawn later hides its end.
    clip.Draw(Draw::Path("M " + Draw::Number(cx) + " " + Draw::Number(cy + size * 0.22) + " Q " +
                         Draw::Number(cx - size * 0.08) + " " + Draw::Number(cy + size * 0.36) + " " +
                         Draw::Number(cx + size * 0.02) + " " + Draw::Number(cy + size * 0.5))
                  .Stroke(Line(size), Colours::inkSoft));
    // Measured from top, the body spans cy - 0.5 to cy + 0.18 of the size; the knot's tip at 0.17
    // just overlaps it, leaving no gap.
    clip.Draw(Draw::Ellipse(cx, top + size * 0.34, size * 0.28, size * 0.34).Fill(colour).Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Polygon({{cx - size * 0.05, cy + size * 0.24}, {cx + size * 0.05, cy + size * 0.24}, {cx, cy + size * 0.17}})
                  .Fill(colour)
                  .Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Ellipse(cx - size * 0.1, top + size * 0.22, size * 0.06, size * 0.1).Fill(Colours::white, 0.6));
}

void Pictures::Flower(ClipDraft& clip, double cx, double cy, double size, std::uint32_t petals) {
    clip.Draw(Draw::Rect(cx - size * 0.03, cy, size * 0.06, size * 0.5).Fill(Colours::green));
    clip.Draw(Draw::Ellipse(cx + size * 0.12, cy + size * 0.3, size * 0.12, size * 0.06).Fill(Colours::leaf));
    // Six petals sit 60 degrees apart on a ring around a point 0.12 above the centre. Sine for x
    // and minus cosine for y put the first one straight up. Neighbouring centres are 0.2 apart and
    // the radius is 0.15, so petals overlap, the later on top.
    for (int i = 0; i < 6; ++i) {
        double a = i * std::numbers::pi / 3;
        clip.Draw(Draw::Circle(cx + std::sin(a) * size * 0.2, cy - size * 0.12 - std::cos(a) * size * 0.2, size * 0.15)
                      .Fill(petals)
                      .Stroke(Line(size), Colours::ink));
    }
    // Petals come within 0.05 of the ring's middle; this disc of radius 0.13 covers their inner
    // edges, so it has to follow them.
    clip.Draw(Draw::Circle(cx, cy - size * 0.12, size * 0.13).Fill(Colours::sun).Stroke(Line(size), Colours::ink));
}

void Pictures::Apple(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    clip.Draw(Draw::Path("M " + Draw::Number(cx) + " " + Draw::Number(cy - size * 0.28) + " Q " +
                         Draw::Number(cx + size * 0.02) + " " + Draw::Number(cy - size * 0.42) + " " +
                         Draw::Number(cx + size * 0.1) + " " + Draw::Number(cy - size * 0.48))
                  .Stroke(Line(size) * 1.5, Colours::cocoa));
    clip.Draw(Draw::Ellipse(cx + size * 0.15, cy - size * 0.38, size * 0.12, size * 0.06).Fill(Colours::leaf));
    // Two curves with mirrored control points run from the dip at the top to the base and back.
    // The controls only pull the line: they lie up to 0.55 to the side, yet the apple reaches only
    // about 0.39, or 39 at size 100.
    clip.Draw(Draw::Path("M " + Draw::Number(cx) + " " + Draw::Number(cy - size * 0.25) + " C " +
                         Draw::Number(cx + size * 0.55) + " " + Draw::Number(cy - size * 0.5) + " " +
                         Draw::Number(cx + size * 0.5) + " " + Draw::Number(cy + size * 0.5) + " " + Draw::Number(cx) +
                         " " + Draw::Number(cy + size * 0.4) + " C " + Draw::Number(cx - size * 0.5) + " " +
                         Draw::Number(cy + size * 0.5) + " " + Draw::Number(cx - size * 0.55) + " " +
                         Draw::Number(cy - size * 0.5) + " " + Draw::Number(cx) + " " + Draw::Number(cy - size * 0.25) +
                         " Z")
                  .Fill(colour)
                  .Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Ellipse(cx - size * 0.17, cy - size * 0.08, size * 0.05, size * 0.1).Fill(Colours::white, 0.55));
}

void Pictures::Fish(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    // The fish faces left. The tail starts at 0.22 and the body, drawn next, ends at 0.31, so the
    // body hides the joint.
    clip.Draw(Draw::Polygon({{cx + size * 0.22, cy}, {cx + size * 0.5, cy - size * 0.2}, {cx + size * 0.5, cy + size * 0.2}})
                  .Fill(colour)
                  .Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Ellipse(cx - size * 0.05, cy, size * 0.36, size * 0.24).Fill(colour).Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Circle(cx - size * 0.22, cy - size * 0.05, size * 0.05).Fill(Colours::ink));
    clip.Draw(Draw::Arc(cx - size * 0.05, cy, size * 0.14, 30, 150).Stroke(Line(size), Colours::ink, 0.5));
}

void Pictures::Heart(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    clip.Draw(Draw::Heart(cx, cy, size * 0.9).Fill(colour).Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Ellipse(cx - size * 0.2, cy - size * 0.18, size * 0.06, size * 0.09).Fill(Colours::white, 0.55));
}

void Pictures::Cloud(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    // The edge is sky blue rather than ink, which keeps the default white cloud soft but still
    // visible on white. The height follows the width: 62 for a size of 100.
    clip.Draw(Draw::Cloud(cx, cy, size, size * 0.62).Fill(colour).Stroke(Line(size), Colours::sky, 0.8));
}

void Pictures::Face(ClipDraft& clip, double cx, double cy, double size, Mood mood, std::uint32_t colour) {
    // A radius of 48 at size 100 leaves 2 on each side for the thicker outline.
    clip.Draw(Draw::Circle(cx, cy, size * 0.48).Fill(colour).Stroke(Line(size) * 1.2, Colours::ink));
    Cheeks(clip, cx, cy + size * 0.12, size, size * 0.27);
    // The moods share the head and cheeks only; each case draws its own eyes and mouth. There is
    // no default, so a new mood without a case would give a face with cheeks alone.
    switch (mood) {
    case Mood::Happy:
        Eyes(clip, cx, cy - size * 0.08, size, size * 0.15);
        // The half disc from 90 to 270 degrees is the lower half, flat side up: an open, laughing
        // mouth.
        clip.Draw(Draw::Wedge(cx, cy + size * 0.06, size * 0.2, 90, 270).Fill(Colours::berry).Stroke(Line(size), Colours::ink));
        break;
    case Mood::Kind:
        // Raised brows and a small, gentle smile: "nearly, try again".
        Eyes(clip, cx, cy - size * 0.06, size, size * 0.15);
        clip.Draw(Draw::Arc(cx - size * 0.15, cy - size * 0.12, size * 0.08, -60, 60).Stroke(Line(size), Colours::ink));
        clip.Draw(Draw::Arc(cx + size * 0.15, cy - size * 0.12, size * 0.08, -60, 60).Stroke(Line(size), Colours::ink));
        clip.Draw(Draw::Smile(cx, cy + size * 0.08, size * 0.1).Stroke(Line(size) * 1.3, Colours::ink));
        break;
    case Mood::Wondering:
        Eyes(clip, cx, cy - size * 0.06, size, size * 0.15);
        // A small round mouth, set slightly off the middle.
        clip.Draw(Draw::Circle(cx + size * 0.02, cy + size * 0.2, size * 0.06).Fill(Colours::berry).Stroke(Line(size), Colours::ink));
        break;
    }
}

void Pictures::Ball(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    clip.Draw(Draw::Circle(cx, cy, size * 0.45).Fill(colour).Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Wedge(cx, cy, size * 0.45, -30, 30).Fill(Colours::white));
    clip.Draw(Draw::Wedge(cx, cy, size * 0.45, 150, 210).Fill(Colours::white));
    // The white wedges have the ball's full radius and so paint over the inner part of its first
    // outline; this stroke restores it.
    clip.Draw(Draw::Circle(cx, cy, size * 0.45).Stroke(Line(size), Colours::ink));
    clip.Draw(Draw::Ellipse(cx - size * 0.18, cy - size * 0.2, size * 0.06, size * 0.09).Fill(Colours::white, 0.5));
}

void Pictures::Block(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    clip.Draw(Draw::Box(cx, cy, size * 0.9, size * 0.9, size * 0.12).Fill(colour).Stroke(Line(size), Colours::ink));
    // A clear white layer lightens whatever colour the block has, so no second shade need be
    // passed in. It leaves a border of 0.14 of the size.
    clip.Draw(Draw::Box(cx, cy, size * 0.62, size * 0.62, size * 0.08).Fill(Colours::white, 0.3));
}

void Pictures::House(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    clip.Draw(Draw::Rect(cx - size * 0.32, cy - size * 0.05, size * 0.64, size * 0.5).Fill(Colours::paper).Stroke(Line(size), Colours::ink));
    // The roof overlaps the wall's top edge by 0.03 and juts out 0.13 on either side, so it must
    // follow the wall.
    clip.Draw(Draw::Polygon({{cx - size * 0.45, cy - size * 0.02}, {cx, cy - size * 0.45}, {cx + size * 0.45, cy - size * 0.02}})
                  .Fill(colour)
                  .Stroke(Line(size), Colours::ink));
    // The door ends at 0.17 + 0.28 = 0.45, exactly the foot of the wall.
    clip.Draw(Draw::RoundRect(cx - size * 0.09, cy + size * 0.17, size * 0.18, size * 0.28, size * 0.05).Fill(Colours::cocoa));
    clip.Draw(Draw::Rect(cx + size * 0.14, cy + size * 0.05, size * 0.12, size * 0.12).Fill(Colours::mist).Stroke(Line(size) * 0.7, Colours::ink));
}

void Pictures::Pinwheel(ClipDraft& clip, double cx, double cy, double size, bool stick) {
    double r = size * 0.42;
    if (stick)
        clip.Draw(Draw::RoundRect(cx - size * 0.03, cy, size * 0.06, size * 0.55, size * 0.03).Fill(Colours::cocoa));
    // One colour for each quarter turn below; as y grows downwards, they go right, down, left and
    // up.
    const std::uint32_t blades[] = {Colours::coral, Colours::sun, Colours::leaf, Colours::sky};
    for (int i = 0; i < 4; ++i) {
        // A blade: from the hub out along one arm, curling back to the next arm's middle.
        double a = i * std::numbers::pi / 2;
        // Gives a path point as text, in polar form around the hub; turn is in radians from this
        // blade's arm.
        auto at = [&](double radius, double turn) {
            return Draw::Number(cx + radius * std::cos(a + turn)) + " " + Draw::Number(cy + radius * std::sin(a + turn));
        };
        // At size 100 the arm is 42 long, and the curve ends 21 from the hub at 1.2 radians, about
        // 69 degrees, short of the next arm at 90.
        clip.Draw(Draw::Path("M " + at(0, 0) + " L " + at(r, 0) + " Q " + at(r * 0.9, 0.9) + " " + at(r * 0.5, 1.2) + " Z")
                      .Fill(blades[i])
                      .Stroke(Line(size), Colours::ink));
    }
    // The hub comes last, to cover the point where the four blades meet.
    clip.Draw(Draw::Circle(cx, cy, size * 0.06).Fill(Colours::white).Stroke(Line(size), Colours::ink));
}

}  // namespace art
