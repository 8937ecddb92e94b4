// Content set 16 (lesson folder 16, "Puzzle Board"): puzzles. Shapes fill a
// board in the story while Bear watches; the child sees seven pieces make
// a picture, builds from a box of shapes that turn, fills four puzzle
// boards, and on the last board moves and turns a house, a tree and a pond
// into place.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set16 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 16;

// --- Puzzle boards of shaped holes. ---

// A wooden puzzle board, decoration behind its holes.
void WoodenBoard(ClipDraft& root, Point centre, double width, double height) {
    root.Draw(Draw::Box(centre.x + 4, centre.y + 8, width, height, 34).Fill(Colours::ink, 0.12));
    root.Draw(Draw::Box(centre.x, centre.y, width, height, 34).Fill(Colours::peach).Stroke(5, Colours::cocoa));
    root.Draw(Draw::Box(centre.x, centre.y, width - 36, height - 36, 24).Fill(Colours::butter, 0.55));
}

// A hole in the board: a square sunk into the wood, holding the faint
// picture of its piece in the piece's own colours. It is the piece's slot.
Placed Hole(ContentScreen& screen, const std::string& name, Thing thing, std::uint32_t colour, Point at,
           double size) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "Hole_" + Things::Name(thing) + "_" + Hint::Hex(colour).substr(1) + "_" + Draw::Number(size);
    if (!movie.Has(id)) {
        ClipDraft& shadow = ContentSymbols::Picture(movie, thing, colour, size * 0.8);
        ClipDraft& hole = movie.Symbol(id);
        hole.Draw(Draw::Box(0, 0, size, size, 22).Fill(Colours::cocoa, 0.25).Stroke(5, Colours::cocoa, 0.7));
        hole.Draw(Draw::Box(3, 4, size - 16, size - 16, 16).Fill(Colours::sand));
        hole.Put(shadow).Alpha(0.4);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(Things::Name(thing)));
}

// A puzzle piece: the bare thing, no card, as it fits its hole.
Placed PuzzlePiece(ContentScreen& screen, const std::string& name, Thing thing, std::uint32_t colour, Point at,
                   double size) {
    return screen.Root()
        .Put(ContentSymbols::Picture(screen.Movie(), thing, colour, size * 0.8), name)
        .At(at.x, at.y)
        .Hint(Hint::Piece(Things::Name(thing)));
}

// A piece of a puzzle game: what it shows, in which colour.
struct PuzzlePart {
    Thing thing;
    std::uint32_t colour;
};

PuzzlePart InOwnColour(Thing thing) { return {thing, Things::Colour(thing)}; }

// A board of holes in a row and its pieces in a row below, mixed.
void PuzzleGame(ContentScreen& screen, const std::vector<PuzzlePart>& things, const std::vector<int>& row) {
    const int count = static_cast<int>(things.size());
    const double step = count == 4 ? 220 : 250, size = 170;
    const double left = 640 - step * (count - 1) / 2;
    WoodenBoard(screen.Root(), {640, 262}, step * count + 40, 250);
    for (int k = 0; k < count; ++k)
        Hole(screen, Name("area", k), things[k].thing, things[k].colour, {left + k * step, 262}, size);
    for (int place = 0; place < count; ++place) {
        const PuzzlePart& part = things[row[place]];
        PuzzlePiece(screen, Name("btn", row[place]), part.thing, part.colour, {left + place * step, 515}, size);
    }
}

// --- The turning board of the little one's game. ---

// The three pictures of the turning board, drawn around (0, 0) either solid
// (the piece) or as a dark shadow (its place on the board).
enum class Look { Solid, Shadow };

Drawing Styled(Drawing drawing, Look look, std::uint32_t colour) {
    if (look == Look::Shadow) return drawing.Fill(Colours::cocoa, 0.35).Stroke(4, Colours::cocoa, 0.6);
    return drawing.Fill(colour).Stroke(4, Colours::ink);
}

// A house: its roof up, its door at the bottom; right only standing up.
void HouseShape(ClipDraft& clip, Look look) {
    clip.Draw(Styled(Draw::Rect(-58, -10, 116, 82), look, Colours::coral));
    clip.Draw(Styled(Draw::Polygon({{-78, -6}, {0, -76}, {78, -6}}), look, Colours::red));
    if (look == Look::Solid) {
        clip.Draw(Draw::Box(0, 46, 30, 52, 6).Fill(Colours::cocoa).Stroke(3, Colours::ink));
        clip.Draw(Draw::Box(-32, 18, 26, 26, 4).Fill(Colours::mist).Stroke(3, Colours::ink));
    }
}

// A tree: its crown up, its trunk down; right only standing up.
void TreeShape(ClipDraft& clip, Look look) {
    clip.Draw(Styled(Draw::Rect(-14, 10, 28, 66), look, Colours::cocoa));
    clip.Draw(Styled(Draw::Circle(0, -24, 54), look, Colours::leaf));
    if (look == Look::Solid) {
        for (Point apple : {Point{-22, -34}, Point{20, -14}, Point{8, -52}})
            clip.Draw(Draw::Circle(apple.x, apple.y, 9).Fill(Colours::red).Stroke(2, Colours::ink));
    }
}

// A pond: a flat oval with ripples, the same either way up.
void PondShape(ClipDraft& clip, Look look) {
    clip.Draw(Styled(Draw::Ellipse(0, 0, 84, 44), look, Colours::sky));
    if (look == Look::Solid) {
        clip.Draw(Draw::Ellipse(0, 0, 50, 22).Stroke(3, Colours::white, 0.8));
        clip.Draw(Draw::Ellipse(0, 0, 20, 8).Stroke(3, Colours::white, 0.8));
    }
}

using ShapeDrawer = void (*)(ClipDraft&, Look);

// A place on the board: its mat and the shadow of its piece, drawn directly
// in the area clip, since the board finds the area from the drawing under
// the finger.
Placed BoardPlace(ContentScreen& screen, const std::string& name, const std::string& match, ShapeDrawer shape,
                  Point at) {
    ClipDraft& place = screen.Movie().Symbol("Place_" + match);
    place.Draw(Draw::Box(0, 0, 210, 210, 26).Fill(Colours::butter).Stroke(4, Colours::sand));
    shape(place, Look::Shadow);
    return screen.Root().Put(place, name).At(at.x, at.y).Hint(Hint::Slot(match));
}

// A turning piece; `turn` is how far it must turn to fit its shadow, which
// its picture shows by lying that far turned.
Placed TurningPiece(ContentScreen& screen, const std::string& name, const std::string& match, ShapeDrawer shape,
                    Point at, int turn) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& upright = movie.Symbol("Upright_" + match);
    shape(upright, Look::Solid);
    ClipDraft& piece = movie.Symbol("Piece_" + match);
    piece.Put(upright).Rotate(-turn);
    nlohmann::json hint = Hint::Piece(match);
    if (turn != 0) hint["turn"] = turn;
    return screen.Root().Put(piece, name).At(at.x, at.y).Hint(hint);
}

// A board of three holes: each shape jumps into its own while Bear watches.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Watch each shape jump into its hole on the board.", {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 150;
    story.Frames(frames).StopAtEnd();
    WoodenBoard(story, {560, 300}, 700, 240);
    const Thing shapes[] = {Thing::Circle, Thing::Square, Thing::Triangle};
    const std::uint32_t colours[] = {Colours::sun, Colours::sky, Colours::coral};
    const Point holes[] = {{340, 300}, {560, 300}, {780, 300}};
    const Point lying[] = {{760, 540}, {300, 545}, {540, 550}};
    for (int k = 0; k < 3; ++k) {
        Drawing hole = Things::Region(shapes[k], holes[k].x, holes[k].y, 130);
        story.Draw(hole.Fill(Colours::cocoa, 0.45).Stroke(4, Colours::cocoa));
    }
    for (int k = 0; k < 3; ++k) {
        const int start = 16 + k * 36;
        story.Put(ContentSymbols::Picture(movie, shapes[k], colours[k], 130))
            .At(lying[k].x, lying[k].y)
            .Hold(start)
            .Tween(start + 12).At((lying[k].x + holes[k].x) / 2, 200).Rotate(k % 2 ? 20 : -20)
            .Tween(start + 24).At(holes[k].x, holes[k].y).Rotate(0);
    }
    story.Put(ContentSymbols::Bear(movie, 220))
        .At(1060, 420)
        .Tween(60).At(1060, 405)
        .Tween(120).At(1060, 420)
        .Tween(134).At(1060, 380)
        .Tween(frames).At(1060, 420);
    screen.Root().Put(story);
    return screen;
}

// The parts of the picture of the first exploration: where each sits in
// the whole picture, and how it lies scattered before.
struct PicturePart {
    const char* id;
    Point home;      // in the whole picture, around its centre
    Point scattered; // on the stage
    double turn;     // how it lies scattered
};

const PicturePart pictureParts[] = {
    {"Wall", {-60, 60}, {210, 250}, -12},    {"Roof", {-60, -70}, {1040, 210}, 14},
    {"Door", {-30, 105}, {140, 450}, 20},    {"Window", {-115, 35}, {280, 460}, -25},
    {"Sun", {200, -100}, {200, 572}, 0},     {"Crown", {170, 10}, {1010, 520}, 0},
    {"Trunk", {170, 110}, {640, 158}, 70},
};

void DrawPart(ClipDraft& clip, const std::string& id) {
    if (id == "Wall") clip.Draw(Draw::Rect(-110, -85, 220, 170).Fill(Colours::peach).Stroke(4, Colours::ink));
    if (id == "Roof")
        clip.Draw(Draw::Polygon({{-135, 45}, {0, -60}, {135, 45}}).Fill(Colours::red).Stroke(4, Colours::ink));
    if (id == "Door") clip.Draw(Draw::Box(0, 0, 50, 80, 8).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    if (id == "Window") {
        clip.Draw(Draw::Box(0, 0, 56, 56, 6).Fill(Colours::mist).Stroke(4, Colours::ink));
        clip.Draw(Draw::Line(0, -26, 0, 26).Stroke(3, Colours::ink));
        clip.Draw(Draw::Line(-26, 0, 26, 0).Stroke(3, Colours::ink));
    }
    if (id == "Sun") Pictures::Sun(clip, 0, 0, 110);
    if (id == "Crown") clip.Draw(Draw::Circle(0, 0, 62).Fill(Colours::leaf).Stroke(4, Colours::ink));
    if (id == "Trunk") clip.Draw(Draw::Box(0, 0, 30, 90, 6).Fill(Colours::cocoa).Stroke(4, Colours::ink));
}

// Seven pieces lie around an empty frame; the button puts them together.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the puzzle button. The pieces make a picture!",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Point frameAt{640, 370};
    root.Draw(Draw::Box(frameAt.x, frameAt.y, 560, 360, 30).Fill(Colours::paper).Stroke(6, Colours::sand));

    ClipDraft& whole = movie.Symbol("WholePicture");
    whole.Draw(Draw::Box(0, 0, 540, 340, 24).Fill(Colours::mist, 0.6));
    whole.Draw(Draw::Box(0, 150, 540, 40, 12).Fill(Colours::mint));
    for (const PicturePart& part : pictureParts) DrawPart(movie.Symbol(std::string("Part_") + part.id), part.id);
    // The trunk and the wall lie under the crown, the door and the window.
    const char* order[] = {"Sun", "Trunk", "Crown", "Wall", "Roof", "Door", "Window"};
    for (const char* id : order)
        for (const PicturePart& part : pictureParts)
            if (std::string(part.id) == id) whole.Put(movie.Symbol(std::string("Part_") + id)).At(part.home.x, part.home.y);
    root.Put(whole, "btn0").At(frameAt.x, frameAt.y).Scale(0.95);

    for (int i = 0; i < 7; ++i) {
        const PicturePart& part = pictureParts[i];
        root.Put(movie.Symbol(std::string("Part_") + part.id), Name("btn", i + 1))
            .At(part.scattered.x, part.scattered.y)
            .Rotate(part.turn)
            .Scale(0.8);
    }

    // The button shows, small, the picture that it makes.
    ClipDraft& button = movie.Symbol("PuzzleButton");
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, 64, Colours::lilac);
    button.Put(whole).Scale(0.17);
    root.Put(button, "btnT0").At(1170, 370);
    return screen;
}

// A box of eight shapes to copy big and turn, to build a picture.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Build a picture, and turn the shapes.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 372}, Hint::Board());
    CopyTray tray({1040, 196, 190, 404}, 2, 88, {1185, 150}, {1085, 150});
    const struct {
        Thing thing;
        std::uint32_t colour;
    } shapes[] = {{Thing::Square, Colours::peach}, {Thing::Triangle, Colours::red},  {Thing::Circle, Colours::sun},
                  {Thing::Block, Colours::sky},    {Thing::Heart, Colours::berry}, {Thing::Star, Colours::yellow},
                  {Thing::Cloud, Colours::white},  {Thing::Flower, Colours::rose}};
    for (const auto& shape : shapes)
        tray.Add(ContentSymbols::Picture(movie, shape.thing, shape.colour, 60), Hint::Piece(Things::Name(shape.thing)));
    tray.Place(screen);
    return screen;
}

ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Put each shape into its hole on the board.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    PuzzleGame(screen, {{Thing::Circle, Colours::sun}, {Thing::Square, Colours::sky}, {Thing::Triangle, Colours::coral}},
               {2, 0, 1});
    return screen;
}

ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Put each piece into its hole on the board.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    PuzzleGame(screen, {InOwnColour(Thing::Heart), InOwnColour(Thing::Star), InOwnColour(Thing::Flower)}, {1, 2, 0});
    return screen;
}

ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Put each piece into its hole on the board.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    PuzzleGame(screen, {InOwnColour(Thing::Apple), InOwnColour(Thing::Fish), InOwnColour(Thing::House)}, {2, 0, 1});
    return screen;
}

ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Put all four pieces into their holes.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    PuzzleGame(screen,
               {InOwnColour(Thing::Sun), InOwnColour(Thing::Cloud), InOwnColour(Thing::Balloon), InOwnColour(Thing::Ball)},
               {3, 1, 0, 2});
    return screen;
}

// The turning board: a house, a tree and a pond, each to its shadow; the
// tree lies upside down until it is turned round.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put each piece on its shadow. Turn the tree round!",
                         {B::Return, B::Intro, B::Restart, B::Check});
    WoodenBoard(screen.Root(), {560, 262}, 780, 260);
    const struct {
        const char* match;
        ShapeDrawer shape;
        int turn;
    } parts[] = {{"house", HouseShape, 0}, {"tree", TreeShape, 180}, {"pond", PondShape, 0}};
    for (int k = 0; k < 3; ++k) BoardPlace(screen, Name("area", k), parts[k].match, parts[k].shape, {310.0 + k * 250, 262});
    // The turn button sits beside the pieces, away from the board.
    screen.Root().Put(ContentSymbols::RotateButton(screen.Movie()), "btnRotate").At(1100, 262).Scale(1.3);
    const int row[] = {1, 2, 0};  // the tree first, then the pond, then the house
    for (int place = 0; place < 3; ++place) {
        const auto& part = parts[row[place]];
        TurningPiece(screen, Name("btn", row[place]), part.match, part.shape, {330.0 + place * 260, 505}, part.turn);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set16", "content", "content set 16: puzzle board (lesson 16)", Make}); }

}  // namespace art::Set16
