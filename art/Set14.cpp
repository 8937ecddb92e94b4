// Content set 14 (lesson folder 14, "Shapes That Fit"): each shape has its
// own place. Bear fills his shape box in the story; four shapes show the
// holes they fit; the child builds with shapes, colours them, moves and
// turns them into a picture, marks the shapes that fit a hole, and fits
// seven shapes into their outlines.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/FramePatch.h"
#include "art/Draw.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set13Shapes.h"

namespace art::Set14 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 14;

// The shape box: a lid with a hole for each shape, left to right.
void ShapeBox(ClipDraft& clip, double cx, double cy, const std::vector<Shape>& holes, double hole) {
    const double width = static_cast<double>(holes.size()) * hole * 1.3 + hole * 0.4;
    clip.Draw(Draw::Box(cx, cy + hole * 0.55, width, hole * 1.1, 16).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    clip.Draw(Draw::Box(cx, cy, width + 20, hole * 1.3, 20).Fill(Colours::sun).Stroke(4, Colours::ink));
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const double x = cx - width / 2 + hole * 0.85 + static_cast<double>(i) * hole * 1.3;
        clip.Draw(Shapes::Region(holes[i], x, cy, hole).Fill(Colours::ink, 0.75).Stroke(3, Colours::ink));
    }
}

// Bear and his shape box; tapping Bear tells the story.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear has a shape box. Tap Bear to hear the story.", {B::Return, B::Intro});
    screen.Sound(1, "Bear has a shape box. The circle goes in the round hole. The square goes in the square hole. "
                    "The triangle and the star find their holes too. Each shape fits its own place!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const std::vector<Shape> holes = {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Star};
    ShapeBox(root, 760, 400, holes, 110);
    // The shapes waiting beside the box, each in front of its hole.
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::leaf, Colours::sun};
    for (int i = 0; i < 4; ++i) Shapes::Draw(root, holes[static_cast<std::size_t>(i)], 545.0 + i * 143, 560, 90, hues[i]);

    root.Put(ContentSymbols::StoryTeller(movie, 230), "btn").At(220, 400).Hint(Hint::SoundButton());
    return screen;
}

// Four shape buttons over a board of four holes: each shows its shape in
// its hole (frames 2 to 5) and says so.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a shape to see where it fits.", {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "The circle fits in the round hole.");
    screen.Sound(2, "The square fits in the square hole.");
    screen.Sound(3, "The triangle fits in the triangle hole.");
    screen.Sound(4, "The star fits in the star hole.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Shape shapes[] = {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Star};
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::leaf, Colours::sun};

    ClipDraft& board = movie.Symbol("HoleBoard");
    board.Frames(5);
    board.Draw(Draw::Box(0, 0, 860, 260, 30).Fill(Colours::cocoa).Stroke(5, Colours::ink));
    for (int i = 0; i < 4; ++i) {
        const double x = -321 + i * 214;
        board.Draw(Shapes::Region(shapes[i], x, 0, 150).Fill(Colours::ink, 0.8).Stroke(4, Colours::ink));
        // Frame i + 2: the shape sits in its hole, with a glow around it.
        board.Draw(Draw::Circle(x, 0, 98).Fill(Colours::butter, 0.7)).Span(i + 2, i + 2);
        board.Put(Shapes::Symbol(movie, shapes[i], 150, hues[i])).At(x, 0).Span(i + 2, i + 2);
    }
    for (int frame = 1; frame <= 5; ++frame) board.Stop(frame);
    root.Put(board, "mc").At(640, 450);

    for (int i = 0; i < 4; ++i) {
        ClipDraft& button = movie.Symbol(Name("ShapeButton", i));
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 58, Colours::paper);
        Shapes::Draw(button, shapes[i], 0, 2, 70, hues[i]);
        root.Put(button, Name("btn", i)).At(319.0 + i * 214, 205).Hint(Hint::SoundButton());
    }
    return screen;
}

// A box of thirteen shapes to build with: two half circles, four small
// wheels and two green triangles, one of each other.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put shapes together to make a picture.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 900, 450, Colours::sky, {505, 365}, Hint::Board());
    // A faint example in the board's corner: a car of a rectangle and two wheels.
    ClipDraft& example = movie.Symbol("ExampleCar");
    Shapes::Draw(example, Shape::HalfCircle, 0, -34, 70, Colours::coral);
    Shapes::Draw(example, Shape::Rectangle, 0, 0, 130, Colours::coral);
    for (double side : {-38.0, 38.0}) Shapes::Draw(example, Shape::Circle, side, 36, 40, Colours::inkSoft);
    screen.Root().Put(example).At(140, 225).Alpha(0.6);

    struct Kind {
        Shape shape;
        std::uint32_t colour;
    };
    // btn6 (half circles) and btn12 (green triangles) give two, btn7 (wheels) four.
    const Kind kinds[] = {{Shape::Circle, Colours::coral},   {Shape::Square, Colours::sun},        {Shape::Triangle, Colours::sky},
                          {Shape::Rectangle, Colours::leaf}, {Shape::Star, Colours::sun},          {Shape::Heart, Colours::berry},
                          {Shape::HalfCircle, Colours::lilac}, {Shape::Circle, Colours::inkSoft},  {Shape::Diamond, Colours::orange},
                          {Shape::Oval, Colours::rose},      {Shape::Hexagon, Colours::mint},      {Shape::Square, Colours::blue},
                          {Shape::Triangle, Colours::green}};
    CopyTray tray({1000, 196, 240, 404}, 3, 76, {1185, 150}, {1075, 150});
    for (const Kind& kind : kinds)
        // The wheels small beside the rest, but still a fingertip wide.
        tray.Add(Shapes::Symbol(movie, kind.shape, &kind == &kinds[7] ? 60 : 72, kind.colour),
                 Hint::Piece(Shapes::Name(kind.shape)));
    tray.Place(screen);
    return screen;
}

// A shape coloured by frames, with the dot of the colour it wants (a
// triangle's lower, in its wide part).
Placed ShapePatch(ContentScreen& screen, const std::string& name, Shape shape, double size,
                  const std::vector<std::uint32_t>& colours, Point at, std::uint32_t wanted) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "Frames_" + Shapes::Name(shape) + "_" + Hint::Hex(wanted).substr(1);
    const FramePatch::Dot dot{0, shape == Shape::Triangle ? size * 0.12 : 0, size * 0.12};
    return FramePatch::Place(
        screen, name, id, colours,
        [&](std::uint32_t colour) -> ClipDraft& { return Shapes::Symbol(movie, shape, size, colour); }, dot, wanted,
        at, Hint::Patch(wanted));
}

// Nine shapes with the dot of their colour: circles red, stars yellow,
// squares blue.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Colour each shape like the dot on it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue};
    screen.PaletteColumn({110, 362}, colours);
    // btn0, btn6-8 colour 0; btn1, btn4, btn5 colour 1; btn2, btn3 colour 2.
    const int colourOf[] = {0, 1, 2, 2, 1, 1, 0, 0, 0};
    const Shape shapeOf[] = {Shape::Circle, Shape::Star, Shape::Square};
    // A three by three grid, the colours mixed.
    const Point places[] = {{440, 210}, {660, 210}, {880, 365}, {440, 520}, {660, 365},
                            {880, 520}, {880, 210}, {440, 365}, {660, 520}};
    screen.Root().Draw(Draw::Box(660, 365, 720, 480, 36).Fill(Colours::paper, 0.6).Stroke(4, Colours::sand));
    for (int i = 0; i < 9; ++i) {
        const int c = colourOf[i];
        ShapePatch(screen, Name("btn", i), shapeOf[c], 140, colours, places[i], colours[static_cast<std::size_t>(c)]);
    }
    return screen;
}

// Fourteen shapes beside the board, to move and turn into a picture.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Move the shapes to make a picture you like.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(640, 362, 700, 470, 30).Fill(Colours::mist, 0.7).Stroke(4, Colours::sky));
    // A faint example in the board's corner: a house with a sun.
    ClipDraft& example = movie.Symbol("ExampleHouse");
    Shapes::Draw(example, Shape::Square, 0, 30, 80, Colours::coral);
    Shapes::Draw(example, Shape::Triangle, 0, -38, 84, Colours::berry);
    Shapes::Draw(example, Shape::Circle, 70, -50, 40, Colours::yellow);
    root.Put(example).At(360, 220).Alpha(0.5);
    struct Kind {
        Shape shape;
        std::uint32_t colour;
        double size;
    };
    const Kind kinds[] = {{Shape::Square, Colours::coral, 100},  {Shape::Triangle, Colours::berry, 100},
                          {Shape::Rectangle, Colours::sun, 110}, {Shape::Circle, Colours::inkSoft, 70},
                          {Shape::Circle, Colours::inkSoft, 70}, {Shape::HalfCircle, Colours::sky, 100},
                          {Shape::Circle, Colours::yellow, 90},  {Shape::Triangle, Colours::leaf, 100},
                          {Shape::Triangle, Colours::leaf, 100}, {Shape::Rectangle, Colours::cocoa, 90},
                          {Shape::Square, Colours::sky, 70},     {Shape::Star, Colours::sun, 80},
                          {Shape::Heart, Colours::rose, 80},     {Shape::Oval, Colours::lilac, 90}};
    // Seven to the left of the board and seven to the right, in two columns each.
    for (int i = 0; i < 14; ++i) {
        const Kind& k = kinds[i];
        const int side = i < 7 ? 0 : 1, n = i % 7;
        const double x = side == 0 ? (n % 2 ? 210 : 95) : (n % 2 ? 1070 : 1185);
        const double y = 175 + n * 65.0;
        root.Put(Shapes::Symbol(movie, k.shape, k.size, k.colour), Name("btn", i)).At(x, y);
    }
    root.Put(ContentSymbols::RotateButton(movie), "btnRotate").At(1206, 648);
    return screen;
}

// A card of nine shapes; the three triangles fit the triangle hole.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Pick up the crayon. Mark the shapes that fit the hole.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({190, 260}, 170, 170, [](ClipDraft& card) {
        card.Draw(Shapes::Region(Shape::Triangle, 0, 0, 120).Fill(Colours::ink, 0.8).Stroke(4, Colours::ink));
    });
    screen.Marker({190, 480});
    struct Card {
        Shape shape;
        std::uint32_t colour;
    };
    // btn2, btn3 and btn6 are the triangles, the size of the hole.
    const Card cards[] = {{Shape::Circle, Colours::coral},  {Shape::Square, Colours::sky},   {Shape::Triangle, Colours::leaf},
                          {Shape::Triangle, Colours::sun},  {Shape::Star, Colours::sun},    {Shape::HalfCircle, Colours::lilac},
                          {Shape::Triangle, Colours::berry}, {Shape::Diamond, Colours::orange}, {Shape::Heart, Colours::rose}};
    for (int i = 0; i < 9; ++i) {
        const Card& c = cards[i];
        const std::string id = "Card_" + Shapes::Name(c.shape) + "_" + std::to_string(i);
        screen.Choice(Name("btn", i), id, 150, 150, 2, [&](ClipDraft& card) { Shapes::Draw(card, c.shape, 0, 0, 120, c.colour); },
                      {560.0 + (i % 3) * 190, 205.0 + (i / 3) * 160}, c.shape == Shape::Triangle);
    }
    return screen;
}

// Six shapes at the side give up to four copies each, to build on the board.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Tap a shape and drag it. Build what you like.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(700, 362, 900, 470, 30).Fill(Colours::mint, 0.7).Stroke(4, Colours::leaf));
    // A faint example in the board's corner: a tree of two triangles on a trunk.
    ClipDraft& example = movie.Symbol("ExampleTree");
    Shapes::Draw(example, Shape::Square, 0, 54, 36, Colours::cocoa);
    Shapes::Draw(example, Shape::Triangle, 0, 10, 74, Colours::leaf);
    Shapes::Draw(example, Shape::Triangle, 0, -36, 74, Colours::leaf);
    root.Put(example).At(320, 210).Alpha(0.5);
    ClipDraft& shelf = movie.Symbol("Shelf");
    SharedArt::Tray(shelf, 130, 500);
    root.Put(shelf).At(45, 112);
    const Shape shapes[] = {Shape::Square, Shape::Triangle, Shape::Circle, Shape::Rectangle, Shape::HalfCircle, Shape::Star};
    const std::uint32_t hues[] = {Colours::coral, Colours::leaf, Colours::sun, Colours::sky, Colours::lilac, Colours::berry};
    for (int i = 0; i < 6; ++i)
        root.Put(Shapes::Symbol(movie, shapes[i], 74, hues[i]), Name("btn", i)).At(110, 155.0 + i * 82);
    root.Put(ContentSymbols::RotateButton(movie), "btnRotate").At(1206, 648);
    root.Put(movie.Symbol("Host"), "host");
    return screen;
}

// Seven outlines above, seven shapes below, smaller and turned; each fits
// only its own outline.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put each shape in its own place.", {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Shape shapes[] = {Shape::Circle, Shape::Square, Shape::Triangle, Shape::Star, Shape::Heart, Shape::HalfCircle, Shape::Hexagon};
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::leaf, Colours::sun, Colours::berry, Colours::lilac, Colours::orange};
    constexpr double size = 120;
    root.Draw(Draw::Box(640, 250, 1160, 200, 36).Fill(Colours::cocoa, 0.25).Stroke(4, Colours::cocoa));
    for (int i = 0; i < 7; ++i)
        root.Put(Shapes::Outline(movie, shapes[i], size), Name("area", i))
            .At(160.0 + i * 160, 250)
            .Hint(Hint::Slot(Shapes::Name(shapes[i])));
    // Mixed along the row below, each smaller and a little turned.
    const int row[] = {3, 0, 5, 2, 6, 1, 4};
    const double turns[] = {-20, 15, -10, 25, -15, 10, 20};
    for (int place = 0; place < 7; ++place) {
        const int i = row[place];
        root.Put(Shapes::Symbol(movie, shapes[i], size, hues[i]), Name("btn", i))
            .At(160.0 + place * 160, 500)
            .Scale(0.78)
            .Rotate(turns[place])
            .Hint(Hint::Piece(Shapes::Name(shapes[i])));
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set14", "content", "content set 14: shapes that fit (lesson 14)", Make}); }

}  // namespace art::Set14
