// Content set 13 (lesson folder 13, "Squares and Circles"): finding shapes.
// A ball rolls and blocks stack in the scene; round things and square
// things appear from two buttons; the child builds with shapes, joins four
// dots into a square, colours shapes, draws circles and squares on a board
// and marks every square.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set13Shapes.h"

namespace art::Set13 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 13;

// A round button showing a shape: "tap for circles", "tap for squares".
ClipDraft& ShapeButton(MovieDraft& movie, Shape shape, std::uint32_t hue) {
    const std::string id = "ShapeButton_" + Shapes::Name(shape);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& button = movie.Symbol(id);
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, 60, hue);
    Shapes::Draw(button, shape, 0, 2, 62, Colours::white);
    return button;
}

// A patch's "any colour you like" sign: a dot of the four crayons.
void AnyColourDot(ContentScreen& screen, Point at, const std::vector<std::uint32_t>& colours) {
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Circle(at.x + 1.5, at.y + 2.5, 19).Fill(Colours::ink, 0.15));
    const double step = 360.0 / static_cast<double>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        root.Draw(Draw::Wedge(at.x, at.y, 19, step * static_cast<double>(i), step * static_cast<double>(i + 1)).Fill(colours[i]));
    root.Draw(Draw::Circle(at.x, at.y, 19).NoFill().Stroke(3, Colours::ink));
}

// A ball rolls across the mat and a tower of three blocks stacks up; each
// waits on its frame 1 for its button.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Tap the round button, then the square one. Watch!", {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    ClipDraft& roundButton = ShapeButton(movie, Shape::Circle, Colours::coral);
    ClipDraft& squareButton = ShapeButton(movie, Shape::Square, Colours::sky);
    root.Put(roundButton, "b1").At(140, 270);
    root.Put(squareButton, "b2").At(140, 470);

    // The round mat: a ball rolling from left to right, turning as it goes.
    screen.GroupMat(480, 420, Colours::coral, {500, 370});
    root.Draw(Draw::Rect(270, 470, 460, 10).Fill(Colours::cocoa));
    ClipDraft& roll = movie.Symbol("BallRoll");
    constexpr int rollFrames = 60;
    roll.Frames(rollFrames).Stop(1).StopAtEnd();
    ClipDraft& ball = movie.Symbol("RollingBall");
    Pictures::Ball(ball, 0, 0, 110, Colours::coral);
    roll.Put(ball).At(-150, 0).Hold(2).At(-150, 0).Tween(30).At(150, 0).Rotate(170).Tween(rollFrames).At(-150, 0).Rotate(0);
    root.Put(roll, "mc1").At(500, 419);
    // Each mat wears, small, the face of the button that plays it.
    root.Put(roundButton).At(310, 210).Scale(0.45).Alpha(0.8);

    // The square mat: three blocks jump onto each other into a tower.
    screen.GroupMat(480, 420, Colours::sky, {1000, 370});
    root.Draw(Draw::Rect(770, 540, 460, 10).Fill(Colours::cocoa));
    ClipDraft& stack = movie.Symbol("BlockTower");
    constexpr int stackFrames = 48;
    stack.Frames(stackFrames).Stop(1).StopAtEnd();
    const std::uint32_t hues[] = {Colours::sky, Colours::sun, Colours::leaf};
    for (int i = 0; i < 3; ++i) {
        ClipDraft& block = movie.Symbol(Name("TowerBlock", i));
        Pictures::Block(block, 0, 0, 96, hues[i]);
        const double startX = -130 + i * 130, topY = -i * 96.0;
        const int jump = 2 + i * 14;
        stack.Put(block).At(startX, 0).Hold(jump).At(startX, 0).Tween(jump + 7).At(startX / 2, topY - 60).Tween(jump + 14).At(0, topY);
    }
    root.Put(stack, "mc2").At(1000, 497);
    root.Put(squareButton).At(810, 210).Scale(0.45).Alpha(0.8);
    return screen;
}

// Four hidden pictures: the round button shows round things (frame 1), the
// square button square things (frame 2).
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a button to find round things or square things.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Put(ShapeButton(movie, Shape::Square, Colours::sky), "b1").At(140, 470);
    root.Put(ShapeButton(movie, Shape::Circle, Colours::coral), "b2").At(140, 270);

    using DrawThing = void (*)(ClipDraft&, double, double, double);
    const DrawThing round[] = {[](ClipDraft& c, double x, double y, double s) { Pictures::Ball(c, x, y, s, Colours::coral); },
                               Shapes::Clock, Shapes::Plate, [](ClipDraft& c, double x, double y, double s) { Pictures::Sun(c, x, y, s); }};
    const DrawThing square[] = {[](ClipDraft& c, double x, double y, double s) { Pictures::Block(c, x, y, s, Colours::sun); },
                                Shapes::Window, Shapes::Gift, Shapes::Cracker};
    for (int i = 0; i < 4; ++i) {
        const Point at{430.0 + i * 230, 370};
        // The empty card shows where a picture will appear.
        root.Draw(Draw::Box(at.x, at.y, 200, 240, 28).Fill(Colours::paper, 0.8).Stroke(4, Colours::sand));
        ClipDraft& picture = movie.Symbol(Name("Picture", i + 1));
        picture.Frames(2).Stop(1).Stop(2);
        ClipDraft& roundFace = movie.Symbol(Name("Round", i + 1));
        round[i](roundFace, 0, 0, 150);
        ClipDraft& squareFace = movie.Symbol(Name("Square", i + 1));
        square[i](squareFace, 0, 0, 150);
        picture.Put(roundFace).Span(1, 1);
        picture.Put(squareFace).Span(2, 2);
        root.Put(picture, Name("a", i + 1)).At(at.x, at.y);
    }
    return screen;
}

// A box of thirteen shapes, copied twice their size onto the table.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Build a picture with shapes.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 900, 450, Colours::leaf, {505, 365}, Hint::Board());
    // A faint example in the board's corner: a house of a square and a triangle.
    ClipDraft& example = movie.Symbol("Example");
    Shapes::Draw(example, Shape::Square, 0, 30, 80, Colours::sky);
    Shapes::Draw(example, Shape::Triangle, 0, -38, 84, Colours::coral);
    screen.Root().Put(example).At(130, 230).Alpha(0.6);

    struct Kind {
        Shape shape;
        std::uint32_t colour;
    };
    // btn4 (yellow circles), btn7 (green triangles) and btn8 (blue squares) give two each.
    const Kind kinds[] = {{Shape::Circle, Colours::coral},    {Shape::Square, Colours::sun},      {Shape::Triangle, Colours::sky},
                          {Shape::Rectangle, Colours::leaf},  {Shape::Circle, Colours::yellow},   {Shape::Star, Colours::sun},
                          {Shape::Heart, Colours::berry},     {Shape::Triangle, Colours::green},  {Shape::Square, Colours::blue},
                          {Shape::HalfCircle, Colours::lilac}, {Shape::Oval, Colours::rose},      {Shape::Diamond, Colours::orange},
                          {Shape::Hexagon, Colours::mint}};
    CopyTray tray({1000, 196, 240, 404}, 3, 76, {1185, 150}, {1075, 150});
    for (const Kind& kind : kinds)
        tray.Add(Shapes::Symbol(movie, kind.shape, 68, kind.colour), Hint::Piece(Shapes::Name(kind.shape)));
    tray.Place(screen);
    return screen;
}

// One corner of the square: a big dot (frame 2 ringed in crayon) whose two
// halves face its two sides; each half says which side it starts.
ClipDraft& Corner(MovieDraft& movie, int k, const std::string& sideA, double towardsA, const std::string& sideB,
                  double towardsB) {
    constexpr double radius = 40;
    ClipDraft& corner = movie.Symbol(Name("Corner", k));
    corner.Frames(2).Stop(1).Stop(2);
    corner.Draw(Draw::Circle(0, 0, radius + 14).Fill(Colours::butter).Stroke(6, Colours::coral)).Span(2, 2);
    corner.Draw(Draw::Circle(2, 4, radius).Fill(Colours::ink, 0.15));
    corner.Draw(Draw::Circle(0, 0, radius).Fill(Colours::sun).Stroke(4, Colours::ink));
    auto half = [&](const std::string& side, double towards, const char* id, bool hub) {
        ClipDraft& clip = movie.Symbol(Name(id, k));
        clip.Draw(Draw::Wedge(0, 0, radius - 8, towards - 60, towards + 60).Fill(Colours::yellow));
        corner.Put(clip).Hint(hub ? Hint::LinkHub(side) : Hint::Link(side));
    };
    // The first corner, where the square starts (it wears a flag), takes
    // the top side from its neighbour.
    half(sideA, towardsA, "CornerHalfA", k == 0);
    half(sideB, towardsB, "CornerHalfB", false);
    if (k == 0) {
        corner.Draw(Draw::Line(-30, -30, -30, -84).Stroke(5, Colours::cocoa));
        corner.Draw(Draw::Polygon({{-30, -84}, {8, -72}, {-30, -60}}).Fill(Colours::coral).Stroke(3, Colours::ink));
    }
    corner.Draw(Draw::Circle(0, 0, 9).Fill(Colours::ink));
    return corner;
}

// Four dots; each pair of neighbours gets its side once both are tapped.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Pick up the crayon. Join the dots to make a square.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Point corners[] = {{470, 190}, {830, 190}, {830, 550}, {470, 550}};
    root.Draw(Draw::Box(650, 370, 520, 480, 40).Fill(Colours::paper, 0.7).Stroke(4, Colours::sand));
    // The square to make, dotted faintly from corner to corner.
    for (int side = 0; side < 4; ++side) {
        const Point a = corners[side], b = corners[(side + 1) % 4];
        for (int d = 1; d < 12; ++d) {
            const double t = d / 12.0;
            root.Draw(Draw::Circle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 5).Fill(Colours::inkSoft, 0.45));
        }
    }
    // line k joins corners k and k + 1 (line3 closes the square).
    for (int side = 0; side < 4; ++side) {
        const Point a = corners[side], b = corners[(side + 1) % 4];
        ClipDraft& line = movie.Symbol(Name("Side", side));
        line.Draw(Draw::Line(a.x, a.y, b.x, b.y).Stroke(16, Colours::coral));
        root.Put(line, Name("line", side));
    }
    // Which way each side leaves a corner, in degrees clockwise from up.
    const std::string top = "top side", right = "right side", bottom = "bottom side", left = "left side";
    root.Put(Corner(movie, 0, top, 90, left, 180), "btn0").At(corners[0].x, corners[0].y);
    root.Put(Corner(movie, 1, top, 270, right, 180), "btn1").At(corners[1].x, corners[1].y);
    root.Put(Corner(movie, 2, right, 0, bottom, 270), "btn2").At(corners[2].x, corners[2].y);
    root.Put(Corner(movie, 3, bottom, 90, left, 0), "btn3").At(corners[3].x, corners[3].y);

    // The example: a square to copy, and the crayon.
    ClipDraft& example = movie.Symbol("ExampleSquare");
    SharedArt::PieceCard(example, 150, 150, Colours::butter);
    Shapes::Draw(example, Shape::Square, 0, 0, 110, Colours::white);
    root.Put(example).At(1080, 260);
    screen.Marker({1080, 470});
    return screen;
}

// A house of four shapes, to be coloured in any colours: no part shows a
// colour it wants, each has a dot of all four crayons beside it.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Colour every shape. You can pick any colour.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const std::vector<std::uint32_t> colours = {0xE60027, 0xFFFF00, 0x94DD2F, 0xFC9812};  // the screen's palette
    screen.PaletteColumn({110, 362}, colours);
    struct Part {
        Shape shape;
        Point at;
        double size;
    };
    const Part parts[] = {{Shape::Square, {620, 440}, 300}, {Shape::Triangle, {620, 225}, 300},
                          {Shape::Rectangle, {620, 470}, 110}, {Shape::Circle, {1010, 240}, 160}};
    for (int i = 0; i < 4; ++i) {
        const Part& p = parts[i];
        screen.Patch(Name("btn", i), Shapes::Region(p.shape, 0, 0, p.size), p.at, Hint::AnyColour());
    }
    const Point dots[] = {{790, 540}, {790, 200}, {700, 470}, {1120, 330}};
    for (Point dot : dots) AnyColourDot(screen, dot, colours);
    return screen;
}

// The drawing board: the paper on an easel (so that the drawing group,
// which takes the paper's place in the screen, sits at child index 10,
// above the page and below every tool), the colour board with the four
// crayons of the board's table, the thickness dots, and the pen.
void DrawingBoard(ContentScreen& screen, const std::function<void(ClipDraft&)>& guide) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    // Five parts of easel after the page's five: the paper is child 10.
    DrawingKit::Easel(root, {210, 150, 740, 420});

    ClipDraft& paper = movie.Symbol("Paper");
    paper.Draw(Draw::Box(0, 0, 740, 420, 12).Fill(Colours::white).Stroke(3, Colours::sand));
    guide(paper);
    root.Put(paper, "mcBoard").At(580, 360).Hint(Hint::Canvas());

    DrawingKit::ColourBoard(screen, {1090, 362}, {1, 0, 115});
    DrawingKit::ThicknessBoard(screen, {96, 362}, {1, 0, 90}, 32);
    DrawingKit::Pen(screen, {580, 360}, 1.35);
}

ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Pick a crayon. Draw round circles on the paper.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    DrawingBoard(screen, [](ClipDraft& paper) {
        // Dotted circles, big and small, to go round with the crayon.
        const Point centres[] = {{-200, -10}, {60, 20}, {250, -50}};
        const double radii[] = {120, 80, 55};
        for (int c = 0; c < 3; ++c)
            for (int d = 0; d < 36; ++d) {
                const double a = d * 3.14159265 / 18;
                paper.Draw(Draw::Circle(centres[c].x + std::sin(a) * radii[c], centres[c].y - std::cos(a) * radii[c], 4)
                               .Fill(Colours::inkSoft, 0.3));
            }
    });
    return screen;
}

ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Draw a big square, or any picture you like.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    DrawingBoard(screen, [](ClipDraft& paper) {
        // One dotted square to start from.
        const double half = 120;
        for (int side = 0; side < 4; ++side)
            for (int d = 0; d < 12; ++d) {
                const double t = -half + d * (2 * half / 12);
                const Point p = side == 0 ? Point{t, -half} : side == 1 ? Point{half, t} : side == 2 ? Point{-t, half} : Point{-half, -t};
                paper.Draw(Draw::Circle(p.x - 130, p.y, 4).Fill(Colours::inkSoft, 0.3));
            }
    });
    return screen;
}

// Five cards; the three squares are the ones to mark.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark every square.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({170, 260}, 160, 170, [](ClipDraft& card) { Shapes::Draw(card, Shape::Square, 0, 0, 110, Colours::white); });
    screen.Marker({170, 470});
    struct Card {
        Shape shape;
        std::uint32_t colour;
        double size;
    };
    // btn1 to btn3 are the squares.
    const Card cards[] = {{Shape::Circle, Colours::coral, 120}, {Shape::Square, Colours::sky, 120},
                          {Shape::Square, Colours::sun, 90},    {Shape::Square, Colours::leaf, 130},
                          {Shape::Triangle, Colours::lilac, 125}};
    for (int i = 0; i < 5; ++i) {
        const Card& c = cards[i];
        const std::string id = "Card_" + Shapes::Name(c.shape) + "_" + std::to_string(i);
        screen.Choice(Name("btn", i), id, 170, 200, 2,
                      [&](ClipDraft& card) { Shapes::Draw(card, c.shape, 0, 0, c.size, c.colour); },
                      {400.0 + i * 185, 370}, c.shape == Shape::Square);
    }
    return screen;
}

// Ten shapes: circles red, triangles yellow, squares blue, as their dots say.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Colour each shape like the dot beside it.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFE001, blue = 0x00A1E2;  // the screen's palette
    const std::uint32_t paletteColours[] = {red, yellow, blue};
    screen.PaletteColumn({110, 362}, paletteColours);
    struct Part {
        Shape shape;
        std::uint32_t colour;
        Point at;
    };
    // btn0-1 circles, btn2-3 triangles, btn4-9 squares, mixed over two rows.
    const Part parts[] = {{Shape::Circle, red, {320, 240}},     {Shape::Circle, red, {890, 480}},
                          {Shape::Triangle, yellow, {510, 480}}, {Shape::Triangle, yellow, {700, 240}},
                          {Shape::Square, blue, {1080, 240}},    {Shape::Square, blue, {510, 240}},
                          {Shape::Square, blue, {700, 480}},     {Shape::Square, blue, {890, 240}},
                          {Shape::Square, blue, {320, 480}},     {Shape::Square, blue, {1080, 480}}};
    for (int i = 0; i < 10; ++i) {
        const Part& p = parts[i];
        screen.Patch(Name("btn", i), Shapes::Region(p.shape, 0, 0, 130), p.at, Hint::Patch(p.colour));
        screen.Swatch({p.at.x + 70, p.at.y + 70}, p.colour, 16);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set13", "content", "content set 13: squares and circles (lesson 13)", Make}); }

}  // namespace art::Set13
