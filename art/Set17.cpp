// Content set 17 (lesson folder 17, "Build a Picture"): pictures are made of
// shapes. Bear shows a street built from shapes in the story; the child
// hears the names of three shapes, builds a picture from a box of shapes,
// and in the games builds a house, a fish, a rocket, a car and a boat on
// their faint pictures, turning the pieces that lie the wrong way.
#include <functional>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set17 {

using platform::Point;
using B = StandardButton;

namespace {

// Builds the eight screens of lesson 17 and hands each one to the asset output. Each screen
// function makes its own ContentScreen, draws symbols into that screen's movie and puts them on
// its root. The five building games run through BuildingGame, which uses one list of Part values
// twice: first for the faint picture, then for the loose pieces. What goes on the root later lies
// on top, so the order of the calls and of the parts is the stacking order. AddTo registers Make,
// and Make builds the screens and then writes them.
constexpr int lesson = 17;

// One shape of a picture to build: how it is drawn around (0, 0), where it
// sits in the finished picture, how far it starts turned away from there
// (the child turns it back by quarters) and where it waits at the start.
struct Part {
    // Ends the names of both symbols made for the part, "Shape_" and "Piece_", so it must be
    // unique within one game. Two parts with the same id would draw into the same symbol.
    std::string id;
    // Called once for each part. It draws the shape the right way up, because the faint picture
    // shows it unturned and the piece is turned about (0, 0) afterwards.
    std::function<void(ClipDraft& clip)> draw;
    // In stage coordinates, not measured from the mat: x 430 is the middle of the mat, which spans
    // 70 to 790 across and 127 to 597 down.
    Point inPicture;
    // In degrees, and a multiple of 90. At -90 the shape is one quarter away from fitting and at
    // 180 it is two; a value such as 45 could never be brought back to 0 by quarter turns.
    double turned;
    // The middle of the piece on the stage. Choose it for the turned size: the car body is 320 by
    // 96, but at -90 it stands 96 wide and 320 high, so at (895, 362) it covers x 847 to 943 and
    // stays inside the waiting place.
    Point start;
};

// A building game: the faint picture on a mat, the four shapes beside it
// (btn0 .. btn3), each turned as it starts, and the turn button.
void BuildingGame(ContentScreen& screen, std::uint32_t mat, const std::vector<Part>& parts,
                  const std::function<void(ClipDraft& root)>& scenery = nullptr) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    screen.GroupMat(720, 470, mat, {430, 362});
    // An empty function tests false, so a game may leave the scenery out. It is drawn after the
    // mat and before the shapes, so it lies behind the picture.
    if (scenery) scenery(root);
    for (const Part& part : parts) {
        // The symbol is filled here once and fetched again by name in the second loop, so this
        // loop has to run first. List the parts from back to front, since each faint shape covers
        // the ones before it.
        ClipDraft& shape = movie.Symbol("Shape_" + part.id);
        part.draw(shape);
        // The picture to build on: every shape where it belongs, faint.
        root.Put(shape).At(part.inPicture.x, part.inPicture.y).Alpha(0.28);
    }
    // The waiting place of the pieces.
    root.Draw(Draw::RoundRect(826, 120, 340, 484, 30).Fill(Colours::paper, 0.6).Stroke(3, Colours::sand));
    // The place in the list also gives the button its number, so reordering the parts changes both
    // the stacking and the names btn0 to btn3.
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        const Part& part = parts[i];
        ClipDraft& piece = movie.Symbol("Piece_" + part.id);
        // The turn is applied to the shape inside a wrapping clip. The shared shape stays upright
        // for the faint picture, and the button itself is put on the root without any rotation of
        // its own.
        piece.Put(movie.Symbol("Shape_" + part.id)).Rotate(part.turned);
        root.Put(piece, Name("btn", i)).At(part.start.x, part.start.y);
    }
    root.Put(ContentSymbols::RotateButton(movie), "btnRotate").At(1210, 362);
}

// A shape filled and outlined, drawn around (0, 0).
std::function<void(ClipDraft&)> Filled(std::function<Drawing()> outline, std::uint32_t colour) {
    // The outline is moved into the returned function, which therefore owns it and can outlive
    // this call. The drawing is made afresh when that function runs, not when the part is listed.
    return [outline = std::move(outline), colour](ClipDraft& clip) {
        clip.Draw(outline().Fill(colour).Stroke(5, Colours::ink));
    };
}

// The measures join up: the body is 170 high around y 420, so it runs from 335 to 505. The roof's
// base is at 280 + 55 = 335, the door ends at 453 + 52 = 505, and the grass starts at 505. Moving
// one part means moving its neighbours too.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Build the house on its picture. Tap the arrow to turn.",
                         {B::Return, B::Intro, B::Restart});
    const auto window = [](ClipDraft& clip) {
        clip.Draw(Draw::Box(0, 0, 70, 70, 6).Fill(Colours::butter).Stroke(5, Colours::ink));
        clip.Draw(Draw::Line(0, -33, 0, 33).Stroke(4, Colours::ink));
        clip.Draw(Draw::Line(-33, 0, 33, 0).Stroke(4, Colours::ink));
    };
    const auto door = [](ClipDraft& clip) {
        clip.Draw(Draw::Box(0, 0, 64, 104, 10).Fill(Colours::cocoa).Stroke(5, Colours::ink));
        clip.Draw(Draw::Circle(18, 6, 6).Fill(Colours::sun));
    };
    BuildingGame(
        screen, Colours::mist,
        {{"houseBody", Filled([] { return Draw::Box(0, 0, 230, 170, 6); }, Colours::sky), {430, 420}, 0, {990, 215}},
         {"roof",
          Filled(
              [] {
                  return Draw::Polygon({{-145, 55}, {145, 55}, {0, -65}});
              },
              Colours::red),
          {430, 280},
          -90,
          {905, 455}},
         {"door", door, {460, 453}, -90, {1065, 400}},
         {"window", window, {370, 410}, 0, {1065, 535}}},
        [](ClipDraft& root) { root.Draw(Draw::Rect(70, 505, 720, 14).Fill(Colours::leaf)); });
    return screen;
}

// Tail and fin overlap the body so that no gap shows. The body's left edge is at 470 - 150 = 320
// while the tail's tip reaches 280 + 60 = 340; the fin's base is at 297, below the body's top at
// 277. Both come later in the list and lie over the body.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Build the fish on its picture. Tap the arrow to turn.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    const auto eye = [](ClipDraft& clip) {
        clip.Draw(Draw::Circle(0, 0, 32).Fill(Colours::white).Stroke(5, Colours::ink));
        clip.Draw(Draw::Circle(6, 0, 14).Fill(Colours::ink));
    };
    BuildingGame(
        screen, Colours::mist,
        {{"fishBody", Filled([] { return Draw::Ellipse(0, 0, 150, 95); }, Colours::orange), {470, 372}, 0, {995, 220}},
         {"tail",
          Filled(
              [] {
                  return Draw::Polygon({{60, 0}, {-55, -80}, {-55, 80}});
              },
              Colours::orange),
          {280, 372},
          -90,
          {925, 425}},
         {"eye", eye, {550, 350}, 0, {995, 545}},
         {"fin",
          Filled(
              [] {
                  return Draw::Polygon({{-60, 35}, {60, 35}, {-20, -45}});
              },
              Colours::sun),
          {460, 262},
          180,
          {1075, 425}}},
        [](ClipDraft& root) {
            // Four bubbles rise in a zigzag: x switches between 700 and 730, y climbs from 470 to
            // 290, and the radius grows from 12 to 21.
            for (int i = 0; i < 4; ++i)
                root.Draw(Draw::Circle(700 + (i % 2) * 30, 470 - i * 60, 12 + i * 3).Stroke(3, Colours::white));
        });
    return screen;
}

ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Build the rocket on its picture. Tap the arrow to turn.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    const auto body = [](ClipDraft& clip) {
        clip.Draw(Draw::Box(0, 0, 120, 230, 36).Fill(Colours::white).Stroke(5, Colours::ink));
        clip.Draw(Draw::Circle(0, -40, 30).Fill(Colours::sky).Stroke(5, Colours::ink));
    };
    BuildingGame(screen, Colours::lilac,
                 {{"rocketBody", body, {430, 380}, -90, {995, 200}},
                  {"nose",
                   Filled(
                       [] {
                           return Draw::Polygon({{-60, 50}, {60, 50}, {0, -60}});
                       },
                       Colours::red),
                   {430, 215},
                   -90,
                   {915, 370}},
                  {"leftFin",
                   Filled(
                       [] {
                           // The mirror image of the right fin. The two short sides differ, 120
                           // and 80, so no turn makes one fin into the other and each needs its
                           // own outline.
                           return Draw::Polygon({{35, -60}, {35, 60}, {-45, 60}});
                       },
                       Colours::red),
                   {355, 445},
                   180,
                   {1075, 370}},
                  {"rightFin",
                   Filled(
                       [] {
                           // At x 505 the straight edge lies at 470, which is 20 inside the body's
                           // right edge at 490. The left fin overlaps by the same amount on its
                           // side.
                           return Draw::Polygon({{-35, -60}, {-35, 60}, {45, 60}});
                       },
                       Colours::red),
                   {505, 445},
                   -90,
                   {995, 540}}},
                 [](ClipDraft& root) {
                     // These points keep clear of the finished rocket, which spans x 310 to 550
                     // with its fins.
                     const Point stars[] = {{150, 170}, {700, 190}, {180, 520}, {720, 520}, {620, 300}};
                     for (Point p : stars) root.Draw(Draw::Star(p.x, p.y, 18, 8).Fill(Colours::sun));
                 });
    return screen;
}

ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Build the car on its picture. Tap the arrow to turn.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    // Used by both wheels, which still get a symbol each through their different ids. A wheel
    // looks the same at every quarter, so both start unturned.
    const auto wheel = [](ClipDraft& clip) {
        clip.Draw(Draw::Circle(0, 0, 42).Fill(Colours::ink).Stroke(5, Colours::inkSoft));
        clip.Draw(Draw::Circle(0, 0, 14).Fill(Colours::sand));
    };
    const auto cab = [](ClipDraft& clip) {
        clip.Draw(
            Draw::Polygon({{-90, 45}, {90, 45}, {55, -45}, {-55, -45}}).Fill(Colours::red).Stroke(5, Colours::ink));
        clip.Draw(
            Draw::Polygon({{-50, 25}, {50, 25}, {35, -25}, {-35, -25}}).Fill(Colours::mist).Stroke(4, Colours::ink));
    };
    // The wheels follow the body in the list and so stand in front of it. They reach down to 455 +
    // 42 = 497, where the road begins, and the cab's base at 307 + 45 = 352 meets the top of the
    // body.
    BuildingGame(
        screen, Colours::mint,
        {{"carBody", Filled([] { return Draw::Box(0, 0, 320, 96, 24); }, Colours::red), {430, 400}, -90, {895, 362}},
         {"cab", cab, {430, 307}, 180, {1055, 200}},
         {"frontWheel", wheel, {330, 455}, 0, {1055, 370}},
         {"backWheel", wheel, {530, 455}, 0, {1055, 530}}},
        [](ClipDraft& root) { root.Draw(Draw::Rect(70, 497, 720, 16).Fill(Colours::inkSoft, 0.5)); });
    return screen;
}

ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Build the boat on its picture. Tap the arrow to turn.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    // The hull runs from y 428 to 512 and the water starts at 490, so the boat sits 22 deep with
    // the water drawn behind it. The mast ends at 313 + 115 = 428, on top of the hull, and the
    // sail's straight edge at x 430 stands just right of the mast, which ends at 426.
    BuildingGame(
        screen, Colours::mist,
        {{"hull",
          Filled(
              [] {
                  return Draw::Polygon({{-165, -42}, {165, -42}, {115, 42}, {-115, 42}});
              },
              Colours::cocoa),
          {430, 470},
          0,
          {995, 545}},
         {"mast", Filled([] { return Draw::Box(0, 0, 32, 230, 8); }, Colours::sand), {410, 313}, -90, {995, 185}},
         {"sail",
          Filled(
              [] {
                  return Draw::Polygon({{-75, 95}, {75, 95}, {-75, -95}});
              },
              Colours::white),
          {505, 318},
          -90,
          {925, 360}},
         {"flag",
          Filled(
              [] {
                  return Draw::Polygon({{-35, -30}, {35, 0}, {-35, 30}});
              },
              Colours::red),
          {462, 215},
          180,
          {1085, 360}}},
        [](ClipDraft& root) { root.Draw(Draw::RoundRect(70, 490, 720, 107, 30).Fill(Colours::sky, 0.45)); });
    return screen;
}

// A street built of shapes; Bear tells what each thing is made of, and a
// car of shapes drives past.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Shapes make pictures. Tap Bear to hear the story.",
                         {B::Return, B::Intro});
    screen.Sound(1,
                 "Look at the street! The house is a square with a triangle roof. "
                 "The sun is a circle. Everything here is made of shapes!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Circle(1100, 190, 60).Fill(Colours::sun).Stroke(5, Colours::ink));
    // The house: a square and a triangle.
    root.Draw(Draw::Box(860, 400, 220, 180, 6).Fill(Colours::sky).Stroke(5, Colours::ink));
    root.Draw(Draw::Polygon({{735, 310}, {985, 310}, {860, 190}}).Fill(Colours::red).Stroke(5, Colours::ink));
    root.Draw(Draw::Box(860, 440, 60, 100, 8).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    // The tree: a circle on a rectangle.
    root.Draw(Draw::Box(560, 420, 44, 160, 8).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    // The crown comes after the trunk and reaches down to y 385, hiding the trunk's top, which
    // starts at 340.
    root.Draw(Draw::Circle(560, 290, 95).Fill(Colours::leaf).Stroke(5, Colours::ink));
    root.Draw(Draw::Rect(0, 500, 1280, 20).Fill(Colours::inkSoft, 0.5));

    ClipDraft& car = movie.Symbol("ShapeCar");
    car.Draw(Draw::Box(0, 0, 200, 60, 16).Fill(Colours::orange).Stroke(4, Colours::ink));
    car.Draw(
        Draw::Polygon({{-60, -30}, {60, -30}, {35, -80}, {-35, -80}}).Fill(Colours::orange).Stroke(4, Colours::ink));
    for (double x : {-60.0, 60.0}) car.Draw(Draw::Circle(x, 32, 26).Fill(Colours::ink).Stroke(4, Colours::sand));
    ClipDraft& drive = movie.Symbol("CarDrive");
    // The length matches the last tween below, so the car comes to rest on the final frame and
    // stays there instead of starting over.
    drive.Frames(120).StopAtEnd();
    // The car is 200 wide, so at x -150 its front is at -50, still off the stage. It stops at
    // 1000, in full view.
    drive.Put(car).At(-150, 470).Tween(120).At(1000, 470);
    root.Put(drive);

    // Put last, so the car passes behind Bear but in front of the house and the tree.
    root.Put(ContentSymbols::StoryTeller(movie, 220), "btn0").At(250, 390);
    return screen;
}

// Three big shape buttons that say their names.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap each shape to hear its name.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    // The three sounds follow the order of the shapes table below. The hint on the buttons carries
    // no sound number, so keep the two orders in step.
    screen.Sound(1, "A circle. It is round, like a ball.");
    screen.Sound(2, "A square. It has four sides, all the same.");
    screen.Sound(3, "A triangle. It has three sides and three corners.");
    MovieDraft& movie = screen.Movie();
    const struct {
        const char* id;
        // A function type, because each lambda has a type of its own and the table needs one type
        // for all three. The fill and outline are added in the loop, the same way for each.
        std::function<Drawing()> shape;
        std::uint32_t colour;
    } shapes[] = {{"Circle", [] { return Draw::Circle(0, -10, 90); }, Colours::red},
                  {"Square", [] { return Draw::Box(0, -10, 170, 170, 8); }, Colours::blue},
                  {"Triangle",
                   [] {
                       return Draw::Polygon({{-100, 75}, {100, 75}, {0, -100}});
                   },
                   Colours::green}};
    // The cards are 290 wide and 340 apart, which leaves 50 between them. The shapes end at y 80
    // or higher, leaving room for the speaker from 104 to 140 above the card's lower edge at 160.
    for (int i = 0; i < 3; ++i) {
        ClipDraft& button = movie.Symbol(std::string("Say") + shapes[i].id);
        button.Stop(1);
        button.Draw(Draw::Box(2, 6, 290, 320, 30).Fill(Colours::ink, 0.15));
        button.Draw(Draw::Box(0, 0, 290, 320, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
        button.Draw(shapes[i].shape().Fill(shapes[i].colour).Stroke(5, Colours::ink));
        // A little speaker: tap me and I speak.
        button.Draw(
            Draw::Polygon({{-16, 118}, {-4, 118}, {12, 104}, {12, 140}, {-4, 126}, {-16, 126}}).Fill(Colours::inkSoft));
        // The second line stands 12 further right and is longer, 32 against 20, so the sound seems
        // to spread.
        for (int wave = 0; wave < 2; ++wave)
            button.Draw(
                Draw::Line(22 + wave * 12, 112 - wave * 6, 22 + wave * 12, 132 + wave * 6).Stroke(4, Colours::inkSoft));
        screen.Root().Put(button, Name("b", i)).At(300 + i * 340, 362).Hint(Hint::SoundButton());
    }
    return screen;
}

// A box of three shapes, one copy each, to build a picture on the table.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Make a picture with the three shapes.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 372}, Hint::Board());
    CopyTray tray({1040, 196, 190, 404}, 1, 110, {1185, 150}, {1085, 150});
    const struct {
        Thing thing;
        // The same colours as on the naming screen, so the child meets the same red circle, blue
        // square and green triangle again.
        std::uint32_t colour;
    } shapes[] = {{Thing::Circle, Colours::red}, {Thing::Square, Colours::blue}, {Thing::Triangle, Colours::green}};
    for (const auto& shape : shapes)
        tray.Add(ContentSymbols::Picture(movie, shape.thing, shape.colour, 80), Hint::Piece(Things::Name(shape.thing)));
    // Comes after the loop, once the tray holds all its shapes.
    tray.Place(screen);
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    // The list is built whole before the loop starts, so all eight screens exist before the first
    // is written. Its elements are constant, so the loop takes each screen as a copy of its own.
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

// Only hands over the function; no screen is built until Make is called.
void AddTo(RecipeBook& book) { book.Add({"set17", "content", "content set 17: build a picture (lesson 17)", Make}); }

}  // namespace art::Set17
