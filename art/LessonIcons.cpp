/*
 * Draws small pictures for lessons and menu entries straight into a clip that the caller supplies.
 * Draw and DrawEntry wrap the clip, centre and size in a Grid, and a switch passes it to one free
 * function per picture. Those functions give positions and lengths in grid units, which Grid turns
 * into clip coordinates, so a picture keeps its proportions at different sizes. Shapes are laid
 * down from back to front, so the order of calls inside a function is part of the picture.
 */
#include "art/LessonIcons.h"

#include "art/Colours.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/SharedArt.h"

namespace art {

namespace {

// Each icon is drawn on a 100 x 100 grid around (0, 0) and scaled by s.
struct Grid {
    // Held by reference, so even a const Grid draws into the caller's clip, and it must not
    // outlive that clip.
    ClipDraft& clip;
    double cx, cy, s;
    // X and Y shift and scale, for positions; L only scales, for widths, radii and letter sizes.
    // With cx 200 and a size of 50, s is 0.5, so X(-20) gives 190 and L(20) gives 10.
    double X(double x) const { return cx + x * s; }
    double Y(double y) const { return cy + y * s; }
    double L(double length) const { return length * s; }
    // The floor keeps outlines visible on small icons: it takes over once s falls below 0.5, while
    // a size of 100 gives 3.
    double Line() const { return std::max(1.5, 3 * s); }
};

// x and y are the middle of the mat, not its corner: the left mat in Groups, at -25 and 46 wide,
// runs from -48 to -2.
void Mat(const Grid& g, double x, double y, double w, double h, std::uint32_t hue) {
    g.clip.Draw(Draw::Box(g.X(x), g.Y(y), g.L(w), g.L(h), g.L(10)).Fill(hue, 0.3).Stroke(g.Line(), hue));
}

void Numeral(const Grid& g, const std::string& text, double x, double y, double size, std::uint32_t colour) {
    g.clip.WriteCentred(text, Lettering::Coloured(Lettering::Numeral(g.L(size)), colour), g.X(x), g.Y(y), g.L(size * 1.4));
}

// The outline is thinner than that of the larger shapes; the factor applies after the floor in
// Line, so it can go down to 1.05.
void Dot(const Grid& g, double x, double y, double r, std::uint32_t colour) {
    g.clip.Draw(Draw::Circle(g.X(x), g.Y(y), g.L(r)).Fill(colour).Stroke(g.Line() * 0.7, Colours::ink));
}

void Groups(const Grid& g) {
    Mat(g, -25, 5, 46, 70, Colours::coral);
    Mat(g, 25, 5, 46, 70, Colours::sky);
    // Rows fall at y -20, 4 and 28, inside mats that reach from -30 to 40.
    for (int i = 0; i < 3; ++i) {
        Pictures::Apple(g.clip, g.X(-25), g.Y(-20 + i * 24), g.L(20));
        Pictures::Fish(g.clip, g.X(25), g.Y(-20 + i * 24), g.L(26));
    }
}

void FindOne(const Grid& g) {
    // The halo goes down first so that the middle ball lies on top of it and leaves a bright ring
    // around it.
    g.clip.Draw(Draw::Circle(g.X(0), g.Y(0), g.L(22)).Fill(Colours::butter).Stroke(g.Line() * 1.5, Colours::sun));
    Pictures::Ball(g.clip, g.X(-34), g.Y(0), g.L(28), Colours::sky);
    Pictures::Ball(g.clip, g.X(0), g.Y(0), g.L(30), Colours::coral);
    Pictures::Ball(g.clip, g.X(34), g.Y(0), g.L(28), Colours::sky);
}

void Numerals(const Grid& g) {
    Numeral(g, "1", -30, 4, 40, Colours::coral);
    Numeral(g, "2", 0, -8, 40, Colours::leaf);
    Numeral(g, "3", 30, 4, 40, Colours::sky);
}

void HowMany(const Grid& g) {
    g.clip.Draw(Draw::Box(g.X(-12), g.Y(4), g.L(62), g.L(62), g.L(12)).Fill(Colours::paper).Stroke(g.Line(), Colours::ink));
    SharedArt::Dots(g.clip, 5, g.X(-12), g.Y(4), g.L(6), Colours::coral);
    Numeral(g, "?", 34, -24, 40, Colours::lilac);
}

void Stones(const Grid& g) {
    // y grows downwards, so taking 22 off each time makes the stones climb to the right: (-30,
    // 24), (0, 2), (30, -20).
    for (int i = 0; i < 3; ++i) {
        double x = -30 + i * 30, y = 24 - i * 22;
        g.clip.Draw(Draw::Ellipse(g.X(x), g.Y(y), g.L(17), g.L(12)).Fill(0xD8CBB8).Stroke(g.Line(), Colours::ink));
        Numeral(g, std::to_string(i + 1), x, y, 18, Colours::ink);
    }
}

void Order(const Grid& g) {
    const std::uint32_t hues[] = {Colours::coral, Colours::sun, Colours::leaf};
    for (int i = 0; i < 3; ++i) {
        // The top edge is 36 - h, so the bars share a base at y 36 while their heights grow: 24,
        // 44, 64, with tops at 12, -8 and -28.
        double h = 24 + i * 20;
        g.clip.Draw(Draw::RoundRect(g.X(-38 + i * 27), g.Y(36 - h), g.L(22), g.L(h), g.L(5)).Fill(hues[i]).Stroke(g.Line(), Colours::ink));
    }
}

void NumberBoxes(const Grid& g) {
    for (int i = 0; i < 2; ++i)
        g.clip.Draw(Draw::Box(g.X(-22 + i * 44), g.Y(0), g.L(40), g.L(48), g.L(8)).Fill(Colours::sand).Stroke(g.Line(), Colours::inkSoft));
    // The numeral and the dot count beside it show the same amount, so change both together.
    Numeral(g, "4", -22, 0, 30, Colours::blue);
    SharedArt::Dots(g.clip, 4, g.X(22), g.Y(0), g.L(5), Colours::blue);
}

void Pairs(const Grid& g) {
    Pictures::Heart(g.clip, g.X(-22), g.Y(0), g.L(40), Colours::berry);
    Pictures::Heart(g.clip, g.X(22), g.Y(0), g.L(40), Colours::berry);
}

void CountColour(const Grid& g) {
    for (int i = 0; i < 4; ++i) {
        double x = -33 + i * 22;
        // Three stars are coloured and the last is left white; this limit has to agree with the
        // "3" written below the row.
        if (i < 3)
            Pictures::Star(g.clip, g.X(x), g.Y(0), g.L(26), Colours::sun);
        else
            g.clip.Draw(Draw::Star(g.X(x), g.Y(1), g.L(13), g.L(6)).Fill(Colours::white).Stroke(g.Line(), Colours::ink));
    }
    Numeral(g, "3", 0, 30, 22, Colours::ink);
}

void JoinLines(const Grid& g) {
    // The path is text, so each coordinate is scaled by the grid before it is formatted. Both
    // control points lie at x 0, level with the end nearest to them, which makes the line leave
    // and arrive horizontally in an S. It is drawn before the dots so that they cover its ends.
    g.clip.Draw(Draw::Path("M " + Draw::Number(g.X(-28)) + " " + Draw::Number(g.Y(-20)) + " C " + Draw::Number(g.X(0)) +
                           " " + Draw::Number(g.Y(-20)) + " " + Draw::Number(g.X(0)) + " " + Draw::Number(g.Y(20)) + " " +
                           Draw::Number(g.X(28)) + " " + Draw::Number(g.Y(20)))
                    .Stroke(g.Line() * 1.6, Colours::berry));
    // The two butter dots sit on the ends of the line, at (-28, -20) and (28, 20); the mist ones
    // stay unjoined.
    Dot(g, -28, -20, 12, Colours::butter);
    Dot(g, 28, 20, 12, Colours::butter);
    Dot(g, -28, 20, 12, Colours::mist);
    Dot(g, 28, -20, 12, Colours::mist);
}

void Paints(const Grid& g) {
    g.clip.Draw(Draw::Ellipse(g.X(0), g.Y(2), g.L(44), g.L(34)).Fill(Colours::peach).Stroke(g.Line(), Colours::ink));
    // The thumb hole is a cream disc painted on the palette, not a real opening, so it stays cream
    // whatever lies behind the icon.
    g.clip.Draw(Draw::Circle(g.X(18), g.Y(16), g.L(7)).Fill(Colours::cream).Stroke(g.Line() * 0.7, Colours::ink));
    const std::uint32_t paints[] = {Colours::red, Colours::yellow, Colours::blue, Colours::green};
    const double spots[][2] = {{-24, -4}, {-8, -18}, {12, -14}, {-14, 16}};
    // paints and spots are read with the same index, so both need an entry for each pass of the
    // loop.
    for (int i = 0; i < 4; ++i) Dot(g, spots[i][0], spots[i][1], 8, paints[i]);
}

void LinkSort(const Grid& g) {
    Mat(g, 22, 10, 40, 56, Colours::leaf);
    // Drawn after the mat but before the dot and the flower: the line runs onto the mat, whose
    // left edge is at x 2, and its start is hidden under the dot.
    g.clip.Draw(Draw::Line(g.X(-30), g.Y(-16), g.X(16), g.Y(0)).Stroke(g.Line() * 1.5, Colours::berry));
    Dot(g, -30, -16, 10, Colours::butter);
    Pictures::Flower(g.clip, g.X(22), g.Y(12), g.L(32), Colours::rose);
}

void Shapes(const Grid& g) {
    g.clip.Draw(Draw::Circle(g.X(-28), g.Y(14), g.L(16)).Fill(Colours::coral).Stroke(g.Line(), Colours::ink));
    g.clip.Draw(Draw::Box(g.X(4), g.Y(14), g.L(30), g.L(30)).Fill(Colours::sky).Stroke(g.Line(), Colours::ink));
    g.clip.Draw(Draw::RegularPolygon(g.X(34), g.Y(18), g.L(18), 3).Fill(Colours::sun).Stroke(g.Line(), Colours::ink));
    g.clip.Draw(Draw::RegularPolygon(g.X(-8), g.Y(-24), g.L(14), 6).Fill(Colours::leaf).Stroke(g.Line(), Colours::ink));
}

void Fit(const Grid& g) {
    g.clip.Draw(Draw::Box(g.X(0), g.Y(18), g.L(80), g.L(40), g.L(8)).Fill(Colours::cocoa).Stroke(g.Line(), Colours::ink));
    // Translucent ink over the board reads as two holes. The loose triangle below shares x -20
    // with its hole, and the arrow between them points the way.
    g.clip.Draw(Draw::RegularPolygon(g.X(-20), g.Y(22), g.L(13), 3).Fill(Colours::ink, 0.45));
    g.clip.Draw(Draw::Circle(g.X(20), g.Y(18), g.L(11)).Fill(Colours::ink, 0.45));
    g.clip.Draw(Draw::RegularPolygon(g.X(-20), g.Y(-24), g.L(15), 3).Fill(Colours::sun).Stroke(g.Line(), Colours::ink));
    g.clip.Draw(Draw::Arrow(g.X(-20), g.Y(-4), g.L(14), g.L(12)).Fill(Colours::ink, 0.4));
}

void Listen(const Grid& g) {
    SharedArt::ButtonFace(g.clip, g.X(-16), g.Y(0), g.L(26), Colours::sky);
    g.clip.Draw(Draw::Polygon({{g.X(-26), g.Y(-6)}, {g.X(-20), g.Y(-6)}, {g.X(-10), g.Y(-14)}, {g.X(-10), g.Y(14)},
                               {g.X(-20), g.Y(6)}, {g.X(-26), g.Y(6)}})
                    .Fill(Colours::white));
    // The sound waves share one centre and have radii 10, 19 and 28. Angles count from straight
    // up, so 50 to 130 opens to the right, away from the speaker.
    for (int i = 0; i < 3; ++i)
        g.clip.Draw(Draw::Arc(g.X(12), g.Y(0), g.L(10 + i * 9), 50, 130).Stroke(g.Line() * 1.3, Colours::sky));
}

void Puzzle(const Grid& g) {
    const std::uint32_t hues[] = {Colours::coral, Colours::sun, Colours::leaf};
    // i % 2 is the column and i / 2 the row, so three tiles fill (-36, -30), (0, -30) and (-36,
    // 6). The fourth place, (0, 6), is left for the sand-coloured slot.
    for (int i = 0; i < 3; ++i)
        g.clip.Draw(Draw::Rect(g.X(-36 + (i % 2) * 36), g.Y(-30 + (i / 2) * 36), g.L(34), g.L(34)).Fill(hues[i]).Stroke(g.Line(), Colours::ink));
    g.clip.Draw(Draw::Rect(g.X(0), g.Y(6), g.L(34), g.L(34)).Fill(Colours::sand).Stroke(g.Line(), Colours::inkSoft));
    // The tilted piece is given by its corners and comes after the slot, so it lies partly across
    // it.
    g.clip.Draw(Draw::Polygon({{g.X(20), g.Y(10)}, {g.X(46), g.Y(18)}, {g.X(38), g.Y(44)}, {g.X(12), g.Y(36)}})
                    .Fill(Colours::sky)
                    .Stroke(g.Line(), Colours::ink));
}

void Build(const Grid& g) {
    Pictures::Block(g.clip, g.X(-16), g.Y(22), g.L(34), Colours::sky);
    Pictures::Block(g.clip, g.X(16), g.Y(22), g.L(34), Colours::leaf);
    // The roof's base runs from -34 to 34, across both blocks, and its peak is centred at x 0
    // between them.
    g.clip.Draw(Draw::Polygon({{g.X(-34), g.Y(6)}, {g.X(0), g.Y(-26)}, {g.X(34), g.Y(6)}}).Fill(Colours::coral).Stroke(g.Line(), Colours::ink));
    Pictures::Star(g.clip, g.X(30), g.Y(-32), g.L(22), Colours::sun);
}

void Row(const Grid& g) {
    const std::uint32_t hues[] = {Colours::coral, Colours::sun, Colours::leaf, Colours::sky};
    g.clip.Draw(Draw::Line(g.X(-44), g.Y(16), g.X(44), g.Y(16)).Stroke(g.Line(), Colours::inkSoft));
    // The spacing equals the ball size, 22, and the centres -33, -11, 11 and 33 keep the row
    // balanced around x 0.
    for (int i = 0; i < 4; ++i) Pictures::Ball(g.clip, g.X(-33 + i * 22), g.Y(4), g.L(22), hues[i]);
}

void CountCheck(const Grid& g) {
    SharedArt::Dots(g.clip, 4, g.X(-16), g.Y(0), g.L(8), Colours::lilac);
    g.clip.Draw(Draw::Circle(g.X(28), g.Y(10), g.L(18)).Fill(Colours::leaf).Stroke(g.Line(), Colours::white));
    // The tick is one filled outline of six points, so its thickness scales with the grid and does
    // not depend on the floor in Line.
    g.clip.Draw(Draw::Polygon({{g.X(18), g.Y(10)}, {g.X(22), g.Y(6)}, {g.X(26), g.Y(10)}, {g.X(35), g.Y(1)},
                               {g.X(39), g.Y(5)}, {g.X(26), g.Y(18)}})
                    .Fill(Colours::white));
}

void LeftRight(const Grid& g) {
    // The radii grow 6, 10, 14 from left to right, the same way as the arrow below.
    for (int i = 0; i < 3; ++i) Dot(g, -32 + i * 30, -12, 6 + i * 4, Colours::sun);
    g.clip.Draw(Draw::Arrow(g.X(0), g.Y(26), g.L(76), g.L(22)).Fill(Colours::coral).Stroke(g.Line() * 0.7, Colours::ink));
}

void Friends(const Grid& g) {
    Pictures::Face(g.clip, g.X(-22), g.Y(4), g.L(42), Mood::Happy, Colours::butter);
    Pictures::Face(g.clip, g.X(22), g.Y(4), g.L(42), Mood::Happy, Colours::peach);
    Pictures::Heart(g.clip, g.X(0), g.Y(-30), g.L(20), Colours::berry);
}

void Pattern(const Grid& g) {
    // The string goes first so that the beads cover it.
    g.clip.Draw(Draw::Line(g.X(-46), g.Y(0), g.X(46), g.Y(0)).Stroke(g.Line(), Colours::cocoa));
    for (int i = 0; i < 5; ++i) {
        double x = -36 + i * 18;
        // Even places get a dot and odd ones a box, so the five beads both begin and end with a
        // red dot.
        if (i % 2 == 0)
            Dot(g, x, 0, 8, Colours::red);
        else
            g.clip.Draw(Draw::Box(g.X(x), g.Y(0), g.L(14), g.L(14), g.L(3)).Fill(Colours::blue).Stroke(g.Line() * 0.7, Colours::ink));
    }
    Numeral(g, "?", 36, -26, 26, Colours::lilac);
}

void Rainbow(const Grid& g) {
    const std::uint32_t bands[] = {Colours::red, Colours::orange, Colours::yellow, Colours::green,
                                   Colours::sky, Colours::blue, Colours::purple};
    // Radii shrink by 5 from 44 to 14 and each stroke is 5 wide, so neighbouring bands just touch.
    // The stroke uses L and not Line, because a minimum width would make the bands overlap on
    // small icons.
    for (int i = 0; i < 7; ++i)
        g.clip.Draw(Draw::Arc(g.X(0), g.Y(24), g.L(44 - i * 5), -90, 90).Stroke(g.L(5), bands[i]));
    // The clouds come after the bands to cover their feet, which end at y 24.
    Pictures::Cloud(g.clip, g.X(-34), g.Y(26), g.L(30));
    Pictures::Cloud(g.clip, g.X(34), g.Y(26), g.L(30));
}

void Party(const Grid& g) {
    Pictures::Balloon(g.clip, g.X(-26), g.Y(0), g.L(44), Colours::coral);
    Pictures::Balloon(g.clip, g.X(26), g.Y(2), g.L(44), Colours::sky);
    // The middle balloon is drawn last so that it stands in front of the other two.
    Pictures::Balloon(g.clip, g.X(0), g.Y(-10), g.L(48), Colours::sun);
}

}  // namespace

void LessonIcons::Draw(ClipDraft& clip, LessonIcon icon, double cx, double cy, double size) {
    // The grid is 100 units wide, so a size of 104 gives a scale of 1.04 around (cx, cy).
    Grid g{clip, cx, cy, size / 100};
    // There is no default case: a value without its own case draws nothing, so a new icon needs
    // both a function and a case here.
    switch (icon) {
    case LessonIcon::Groups: Groups(g); break;
    case LessonIcon::FindOne: FindOne(g); break;
    case LessonIcon::Numerals: Numerals(g); break;
    case LessonIcon::HowMany: HowMany(g); break;
    case LessonIcon::Stones: Stones(g); break;
    case LessonIcon::Order: Order(g); break;
    case LessonIcon::NumberBoxes: NumberBoxes(g); break;
    case LessonIcon::Pairs: Pairs(g); break;
    case LessonIcon::CountColour: CountColour(g); break;
    case LessonIcon::JoinLines: JoinLines(g); break;
    case LessonIcon::Paints: Paints(g); break;
    case LessonIcon::LinkSort: LinkSort(g); break;
    case LessonIcon::Shapes: Shapes(g); break;
    case LessonIcon::Fit: Fit(g); break;
    case LessonIcon::Listen: Listen(g); break;
    case LessonIcon::Puzzle: Puzzle(g); break;
    case LessonIcon::Build: Build(g); break;
    case LessonIcon::Row: Row(g); break;
    case LessonIcon::CountCheck: CountCheck(g); break;
    case LessonIcon::LeftRight: LeftRight(g); break;
    case LessonIcon::Friends: Friends(g); break;
    case LessonIcon::Pattern: Pattern(g); break;
    case LessonIcon::Rainbow: Rainbow(g); break;
    case LessonIcon::Party: Party(g); break;
    }
}

namespace {

void Book(const Grid& g) {
    // The left page starts at the top of the spine, curves out to x -46, drops down the outer edge
    // and curves back to the spine at y 34.
    g.clip.Draw(Draw::Path("M " + Draw::Number(g.X(0)) + " " + Draw::Number(g.Y(-22)) + " Q " + Draw::Number(g.X(-24)) +
                           " " + Draw::Number(g.Y(-34)) + " " + Draw::Number(g.X(-46)) + " " + Draw::Number(g.Y(-26)) +
                           " L " + Draw::Number(g.X(-46)) + " " + Draw::Number(g.Y(30)) + " Q " + Draw::Number(g.X(-24)) +
                           " " + Draw::Number(g.Y(22)) + " " + Draw::Number(g.X(0)) + " " + Draw::Number(g.Y(34)) + " Z")
                    .Fill(Colours::paper)
                    .Stroke(g.Line(), Colours::ink));
    // The right page mirrors the left: the same y values with the sign of x turned. Change both
    // together, or the pages no longer meet along x 0.
    g.clip.Draw(Draw::Path("M " + Draw::Number(g.X(0)) + " " + Draw::Number(g.Y(-22)) + " Q " + Draw::Number(g.X(24)) +
                           " " + Draw::Number(g.Y(-34)) + " " + Draw::Number(g.X(46)) + " " + Draw::Number(g.Y(-26)) +
                           " L " + Draw::Number(g.X(46)) + " " + Draw::Number(g.Y(30)) + " Q " + Draw::Number(g.X(24)) +
                           " " + Draw::Number(g.Y(22)) + " " + Draw::Number(g.X(0)) + " " + Draw::Number(g.Y(34)) + " Z")
                    .Fill(Colours::paper)
                    .Stroke(g.Line(), Colours::ink));
    Pictures::Sun(g.clip, g.X(-23), g.Y(-2), g.L(30));
    Pictures::House(g.clip, g.X(23), g.Y(2), g.L(32), Colours::coral);
}

void Magnifier(const Grid& g) {
    // The handle comes before the lens so that the rim covers its inner end. Its nearest corners
    // are about 33 units from the lens centre, and the rim reaches 33.5, so the two just meet.
    g.clip.Draw(Draw::Polygon({{g.X(14), g.Y(20)}, {g.X(22), g.Y(12)}, {g.X(44), g.Y(34)}, {g.X(36), g.Y(42)}})
                    .Fill(Colours::cocoa)
                    .Stroke(g.Line(), Colours::ink));
    g.clip.Draw(Draw::Circle(g.X(-6), g.Y(-6), g.L(30)).Fill(Colours::mist).Stroke(g.L(7), Colours::lilac));
    Pictures::Flower(g.clip, g.X(-6), g.Y(-2), g.L(34), Colours::coral);
    // The glint follows the lens at radius 22, inside the rim's inner edge at 26.5, and is drawn
    // last so that the flower does not hide it.
    g.clip.Draw(Draw::Arc(g.X(-6), g.Y(-6), g.L(22), -70, -20).Stroke(g.L(4), Colours::white));
}

void GamesIcon(const Grid& g) {
    g.clip.Draw(Draw::Box(g.X(-14), g.Y(4), g.L(54), g.L(54), g.L(10)).Fill(Colours::paper).Stroke(g.Line(), Colours::ink));
    SharedArt::Dots(g.clip, 5, g.X(-14), g.Y(4), g.L(5.5), Colours::berry);
    Pictures::Ball(g.clip, g.X(26), g.Y(22), g.L(36), Colours::sky);
    Pictures::Star(g.clip, g.X(26), g.Y(-26), g.L(28), Colours::sun);
}

void Teddy(const Grid& g) {
    // Shares the outline and scaling of the ears and head; the muzzle, nose and eyes below are
    // drawn without it because they have no outline.
    auto circle = [&](double x, double y, double r, std::uint32_t colour) {
        g.clip.Draw(Draw::Circle(g.X(x), g.Y(y), g.L(r)).Fill(colour).Stroke(g.Line(), Colours::ink));
    };
    circle(-26, -26, 13, Colours::cocoa);
    circle(26, -26, 13, Colours::cocoa);
    circle(-26, -26, 6, Colours::peach);
    circle(26, -26, 6, Colours::peach);
    // The head follows both layers of the ears and hides their lower parts: the ear centres lie
    // about 38 units from its own, just beyond its radius of 36.
    circle(0, 2, 36, Colours::cocoa);
    g.clip.Draw(Draw::Ellipse(g.X(0), g.Y(14), g.L(16), g.L(12)).Fill(Colours::peach));
    g.clip.Draw(Draw::Ellipse(g.X(0), g.Y(8), g.L(6), g.L(4)).Fill(Colours::ink));
    g.clip.Draw(Draw::Circle(g.X(-13), g.Y(-6), g.L(4)).Fill(Colours::ink));
    g.clip.Draw(Draw::Circle(g.X(13), g.Y(-6), g.L(4)).Fill(Colours::ink));
    g.clip.Draw(Draw::Smile(g.X(0), g.Y(12), g.L(7)).Stroke(g.Line() * 0.8, Colours::ink));
}

}  // namespace

void LessonIcons::DrawEntry(ClipDraft& clip, Entry entry, double cx, double cy, double size) {
    // The same grid and scale rule as for the lesson icons, so both kinds of picture match in line
    // weight at equal sizes.
    Grid g{clip, cx, cy, size / 100};
    switch (entry) {
    case Entry::Story: Book(g); break;
    case Entry::Explore: Magnifier(g); break;
    case Entry::Games: GamesIcon(g); break;
    case Entry::LittleOne: Teddy(g); break;
    }
}

}  // namespace art
