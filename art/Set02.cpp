// Content set 2 (lesson folder 2, "Find the One"): one and many. Bear shows
// one sun and many flowers in the story; the child sees one balloon and many,
// builds numbers with that many counters, and in the games finds the card
// with just one thing, puts one thing on each wagon and colours like the dots.
#include <algorithm>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set02 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 2;

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

// `count` of one thing in rows, as dots are laid out, each `each` big, so
// that one reads apart from many at a glance (the pictures keep one size:
// the child compares how many, not how big).
void Cluster(ClipDraft& clip, Thing thing, int count, double cx, double cy, double each) {
    const int columns = count <= 1 ? 1 : count <= 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const double step = each * 1.12;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        Things::Draw(clip, thing, cx + (i % columns - (inRow - 1) / 2.0) * step, cy + (row - (rows - 1) / 2.0) * step,
                     each);
    }
}

// A choice card showing `count` of a thing; marked on `markedFrame`.
Placed CountCard(ContentScreen& screen, const std::string& name, Thing thing, int count, double size, int markedFrame,
                 Point at, bool right) {
    const std::string id = "Card_" + Things::Name(thing) + "_" + std::to_string(count) + "_" +
                           Draw::Number(size) + "_m" + std::to_string(markedFrame);
    const double each = size * (count <= 4 ? 0.36 : 0.26);
    return screen.Choice(name, id, size, size, markedFrame,
                         [&](ClipDraft& card) { Cluster(card, thing, count, 0, 0, each); }, at, right);
}

// The question of a "find the one" row: the numeral 1 beside one thing.
void AskForOne(ContentScreen& screen, Thing thing, Point at, double width, double height) {
    screen.QuestionCard(at, width, height, [&](ClipDraft& card) {
        const bool wide = width >= height;
        const double nx = wide ? -width * 0.22 : 0, ny = wide ? 0 : -height * 0.22;
        const double tx = wide ? width * 0.2 : 0, ty = wide ? 0 : height * 0.2;
        const double room = std::min(width, height);
        card.WriteCentred("1", Lettering::Numeral(room * 0.5), nx, ny, room * 0.6);
        Things::Draw(card, thing, tx, ty, room * 0.42);
    });
}

// A patch coloured by frames: frame 1 the thing in white with a small dot
// of the colour it wants, frame c + 2 the thing in colours[c]. Every frame
// stops, so the patch shows what it is told.
Placed FramePatch(ContentScreen& screen, const std::string& name, Thing thing, double size,
                  const std::vector<std::uint32_t>& colours, Point at, std::uint32_t wanted) {
    MovieDraft& movie = screen.Movie();
    const std::string id =
        "Frames_" + Things::Name(thing) + "_" + Draw::Number(size) + "_" + Hint::Hex(wanted).substr(1);
    if (!movie.Has(id)) {
        ClipDraft& patch = movie.Symbol(id);
        const int frames = static_cast<int>(colours.size()) + 1;
        patch.Frames(frames);
        for (int frame = 1; frame <= frames; ++frame) {
            patch.Stop(frame);
            const std::uint32_t colour = frame == 1 ? Colours::white : colours[frame - 2];
            patch.Put(ContentSymbols::Picture(movie, thing, colour, size)).Span(frame, frame);
        }
        // On the picture's body: a fish's dot sits a little smaller inside
        // the curve of its gill, clear of the eye (further right it would
        // cross the gill line); a balloon's body hangs above its string.
        const bool fish = thing == Thing::Fish;
        const double dotX = fish ? -size * 0.04 : 0, dotY = thing == Thing::Balloon ? -size * 0.16 : 0;
        const double dotRadius = size * (fish ? 0.08 : 0.1);
        patch.Draw(Draw::Circle(dotX, dotY, dotRadius).Fill(wanted).Stroke(2, Colours::ink)).Span(1, 1);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Patch(wanted));
}

// A round paper tag with the colour a whole group asks for.
void ColourTag(ContentScreen& screen, Point at, std::uint32_t colour) {
    screen.Root().Draw(Draw::Circle(at.x, at.y, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
    screen.Swatch(at, colour, 19);
}

// Bear in the garden: one sun, one tree, one bee; many apples, many flowers,
// many fish. Tapping Bear tells it.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear is in the garden. Tap Bear to hear the story.",
                         {B::Return, B::Intro});
    screen.Sound(1, "Look! There is one sun, one tree and one bee. "
                    "But there are many apples, many flowers and many fish!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    Pictures::Sun(root, 1090, 190, 130);
    // The tree with its many apples.
    root.Draw(Draw::Box(250, 440, 54, 210, 14).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::Circle(250, 270, 150).Fill(Colours::leaf).Stroke(4, Colours::ink));
    const Point apples[] = {{180, 210}, {260, 180}, {330, 230}, {200, 300}, {290, 290}, {250, 360}, {340, 320}};
    for (Point p : apples) Pictures::Apple(root, p.x, p.y, 46);
    // The pond with its many fish.
    root.Draw(Draw::Ellipse(960, 450, 230, 95).Fill(Colours::mist).Stroke(4, Colours::sky));
    const Point fish[] = {{850, 430}, {960, 405}, {1070, 440}, {900, 490}, {1020, 495}};
    for (Point p : fish) Pictures::Fish(root, p.x, p.y, 62);
    // The many flowers along the path.
    for (int i = 0; i < 9; ++i) Pictures::Flower(root, 110 + i * 130, 560, 64, i % 2 ? Colours::rose : Colours::lilac);

    // The one bee flies over the flowers and settles on the middle one.
    ClipDraft& bee = movie.Symbol("Bee");
    bee.Draw(Draw::Ellipse(-6, -12, 10, 14).Fill(Colours::white, 0.8).Stroke(2, Colours::ink));
    bee.Draw(Draw::Ellipse(6, -12, 10, 14).Fill(Colours::white, 0.8).Stroke(2, Colours::ink));
    bee.Draw(Draw::Ellipse(0, 0, 18, 12).Fill(Colours::sun).Stroke(3, Colours::ink));
    bee.Draw(Draw::Line(-4, -10, -4, 10).Stroke(4, Colours::ink));
    bee.Draw(Draw::Line(5, -10, 5, 10).Stroke(4, Colours::ink));
    ClipDraft& story = movie.Symbol("BeeFlight");
    story.Frames(96).StopAtEnd();
    story.Put(bee)
        .At(120, 200)
        .Tween(24).At(420, 150)
        .Tween(48).At(800, 230)
        .Tween(72).At(1000, 300)
        .Tween(96).At(630, 528);
    root.Put(story);

    ClipDraft& teller = movie.Symbol("StoryBear");
    teller.Stop(1);
    teller.Put(ContentSymbols::Bear(movie, 210));
    // A speech bubble says "tap me and I will tell".
    teller.Draw(Draw::Ellipse(112, -110, 50, 36).Fill(Colours::paper).Stroke(4, Colours::ink));
    teller.Draw(Draw::Polygon({{80, -86}, {96, -80}, {64, -58}}).Fill(Colours::paper).Stroke(4, Colours::ink));
    for (int i = -1; i <= 1; ++i) teller.Draw(Draw::Circle(112 + i * 20, -110, 6).Fill(Colours::ink));
    root.Put(teller, "btn0").At(600, 400);
    return screen;
}

// One balloon and many: the one-dot button bounces the balloon and shows
// the numeral 1; the many-dots button shows the bunch.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap one dot to see one. Tap many dots to see many.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "One! Here is one balloon.");
    screen.Sound(2, "Many! Here are many balloons.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    auto dotsButton = [&](const char* id, int dots) -> ClipDraft& {
        ClipDraft& button = movie.Symbol(id);
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 66, Colours::butter);
        SharedArt::Dots(button, dots, 0, 4, dots == 1 ? 16 : 8);
        return button;
    };
    ClipDraft& oneDot = dotsButton("OneDot", 1);
    ClipDraft& manyDots = dotsButton("ManyDots", 8);
    root.Put(oneDot, "btnT0").At(160, 280);
    root.Put(manyDots, "btnT1").At(160, 470);
    // Each mat wears, small, the face of the button that fills it.
    auto badge = [&](ClipDraft& face, Point at) { root.Put(face).At(at.x, at.y).Scale(0.45).Alpha(0.8); };

    screen.GroupMat(380, 460, Colours::sun, {520, 365});
    badge(oneDot, {365, 170});
    ClipDraft& balloon = ContentSymbols::Picture(movie, Thing::Balloon, Colours::red, 180);
    ClipDraft& bounce = movie.Symbol("OneBalloon");
    bounce.Frames(36).Stop(1).StopAtEnd();
    bounce.Put(balloon)
        .At(0, 0)
        .Hold(2)
        .Tween(12).At(0, -70).Rotate(-8)
        .Tween(22).At(0, -30).Rotate(6)
        .Tween(36).At(0, 0).Rotate(0);
    root.Put(bounce, "mc0").At(520, 290);

    ClipDraft& one = movie.Symbol("NumeralOne");
    SharedArt::PieceCard(one, 110, 110, Colours::butter);
    one.WriteCentred("1", Lettering::Numeral(70), 0, 0, 110);
    root.Put(one, "numMc").At(520, 500);

    screen.GroupMat(500, 460, Colours::sky, {990, 365});
    badge(manyDots, {775, 170});
    ClipDraft& bunch = movie.Symbol("ManyBalloons");
    const std::uint32_t hues[] = {Colours::red, Colours::sun, Colours::sky, Colours::leaf, Colours::lilac,
                                  Colours::coral, Colours::rose, Colours::orange, Colours::blue};
    const Point places[] = {{-150, -60}, {-75, -120}, {0, -150}, {75, -120}, {150, -60},
                            {-110, 20},  {-35, -40},  {40, -40}, {115, 20}};
    for (int i = 0; i < 9; ++i) {
        bunch.Draw(Draw::Line(places[i].x, places[i].y + 40, 0, 170).Stroke(2, Colours::inkSoft));
        bunch.Put(ContentSymbols::Picture(movie, Thing::Balloon, hues[i], 100)).At(places[i].x, places[i].y);
    }
    root.Put(bunch, "mc1").At(990, 340);
    return screen;
}

// The toy box: the numbers 1 to 9 (copied three times as big), two counter
// pots that give nine counters each, and nine each of four toys worth
// counting, every piece big enough for a small finger; to build "3 and
// three counters" (or three apples) on the table. The box holds more than
// its window shows, so it scrolls.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many dots.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 860, 450, Colours::leaf, {475, 365}, Hint::Board());
    // A faint example in the board's corner: the numeral 2 and two counters.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 150, 64, 18).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("2", Lettering::Numeral(40), -42, 0, 50);
    SharedArt::Dots(example, 2, 26, 0, 13);
    screen.Root().Put(example).At(140, 186).Alpha(0.75);
    // A copy of a numeral is three times its tray size: the card is as small
    // as a finger allows (56 with its shadow), so that its copy, 170, takes
    // no more than a third of the table's height.
    CopyTray tray({960, 202, 300, 404}, 4, 72, {1200, 155}, {1100, 155});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 52);
    for (int n = 1; n <= 9; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    tray.Add(ContentSymbols::Counter(movie, Colours::coral, 62), Hint::Piece("counter"));
    tray.Add(ContentSymbols::Counter(movie, Colours::sky, 62), Hint::Piece("counter"));
    const Thing toys[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Balloon};
    for (Thing toy : toys)
        for (int copy = 0; copy < 9; ++copy)
            tray.Add(ContentSymbols::PieceCard(movie, toy, Things::Colour(toy), 58), Hint::Piece(Things::Name(toy)));
    tray.Place(screen);
    return screen;
}

// Colour the star and the apple like their dots; in each box of nine cards,
// each with one apple or one fish, mark just one card: Check counts the
// marks in a box, so every card must be a right answer.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Colour like the dots. Mark just one apple and one fish.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00;  // the screen's palette
    screen.PaintBox({90, 362}, 2);
    screen.Palette(0, red, {90, 302});
    screen.Palette(1, yellow, {90, 422});
    screen.Patch("btnA0", Things::Region(Thing::Star, 0, 0, 150), {250, 250}, Hint::Patch(yellow));
    screen.Swatch({355, 290}, yellow);
    screen.Patch("btnA1", Things::Region(Thing::Apple, 0, 0, 150), {250, 475}, Hint::Patch(red));
    screen.Root().Draw(Draw::Line(250, 432, 260, 400).Stroke(6, Colours::cocoa));
    screen.Swatch({355, 515}, red);

    screen.Marker({1200, 375});
    struct Group {
        Thing thing;
        double x;
        std::uint32_t mat;
        std::uint32_t colours[3];  // the one thing on each card, in turn
    };
    const Group groups[] = {{Thing::Apple, 590, Colours::coral, {Colours::red, Colours::green, Colours::yellow}},
                            {Thing::Fish, 950, Colours::sky, {Colours::sky, Colours::orange, Colours::purple}}};
    for (int g = 0; g < 2; ++g) {
        const Group& group = groups[g];
        screen.GroupMat(330, 470, group.mat, {group.x, 375});
        AskForOne(screen, group.thing, {group.x, 192}, 150, 76);
        for (int i = 0; i < 9; ++i) {
            const std::uint32_t colour = group.colours[(i + i / 3) % 3];
            const std::string id = "OneCard_" + Things::Name(group.thing) + "_" + Hint::Hex(colour).substr(1);
            // Any one card of the box answers.
            screen
                .Choice(Name("btn", g * 9 + i), id, 96, 96, 2,
                        [&](ClipDraft& face) { Things::Draw(face, group.thing, 0, 0, 60, colour); },
                        {group.x + (i % 3 - 1) * 105, 300.0 + (i / 3) * 105}, true)
                .Hint(Hint::OneOf(Things::Name(group.thing)));
        }
    }
    return screen;
}

// A train of six wagons, each with the shadow of the one thing it carries.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Put each picture on its shadow on the train.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Rect(40, 402, 1200, 8).Fill(Colours::cocoa));
    // The engine.
    root.Draw(Draw::Box(135, 330, 150, 110, 16).Fill(Colours::red).Stroke(4, Colours::ink));
    root.Draw(Draw::Box(105, 255, 70, 60, 10).Fill(Colours::red).Stroke(4, Colours::ink));
    root.Draw(Draw::Box(175, 250, 28, 44, 6).Fill(Colours::ink));
    for (double wx : {95.0, 175.0}) root.Draw(Draw::Circle(wx, 390, 22).Fill(Colours::ink).Stroke(4, Colours::sand));
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart, Thing::Flower, Thing::Ball};
    for (int k = 0; k < 6; ++k) {
        const double x = 300 + k * 160;
        root.Draw(Draw::Box(x, 345, 148, 64, 12).Fill(Colours::cardHues[k]).Stroke(4, Colours::ink));
        for (double side : {-44.0, 44.0})
            root.Draw(Draw::Circle(x + side, 388, 18).Fill(Colours::ink).Stroke(4, Colours::sand));
        root.Draw(Draw::Line(x - 86, 360, x - 74, 360).Stroke(6, Colours::ink));
        screen.Slot(Name("area", k), things[k], {x, 280}, 124);
    }
    const int row[] = {3, 0, 5, 1, 4, 2};
    for (int place = 0; place < 6; ++place)
        screen.Piece(Name("btn", row[place]), things[row[place]], {190.0 + place * 180, 528}, 108);
    return screen;
}

// One star, one apple, one fish, each to be coloured like the dot under it.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour each picture like the dot under it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;  // the screen's palette
    screen.PaintBox({110, 362}, 3);
    screen.Palette(0, red, {110, 242});
    screen.Palette(1, yellow, {110, 362});
    screen.Palette(2, blue, {110, 482});
    struct Part {
        Thing thing;
        double x;
        std::uint32_t colour;
    };
    const Part parts[] = {{Thing::Star, 430, yellow}, {Thing::Apple, 720, red}, {Thing::Fish, 1020, blue}};
    for (int i = 0; i < 3; ++i) {
        const Part& p = parts[i];
        screen.Patch(Name("btn", i), Things::Region(p.thing, 0, 0, 220), {p.x, 330}, Hint::Patch(p.colour));
        screen.Swatch({p.x, 500}, p.colour, 22);
    }
    // The apple's stem and the fish's eye, above their patches so that they
    // keep their look when the patch is coloured.
    screen.Root().Draw(Draw::Line(720, 277, 734, 240).Stroke(8, Colours::cocoa));
    screen.Root().Draw(Draw::Circle(1020 - 220 * 0.24, 330 - 220 * 0.05, 10).Fill(Colours::ink));
    return screen;
}

// A sky of many clouds and one sun; the sun's card is the one to mark.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon and mark the one sun.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    root.Draw(Draw::RoundRect(380, 130, 840, 460, 40).Fill(Colours::mist).Stroke(4, Colours::sky));
    const Point clouds[] = {{480, 210}, {640, 500}, {1100, 210}, {1080, 480}, {470, 420}, {880, 190}};
    for (Point p : clouds) Pictures::Cloud(root, p.x, p.y, 130);
    AskForOne(screen, Thing::Sun, {200, 270}, 150, 170);
    screen.Marker({200, 470});
    screen.Choice("btn0", "Card_sun", 190, 190, 1, [](ClipDraft& card) { Pictures::Sun(card, 0, 0, 150); },
                  {800, 350}, true);
    return screen;
}

// Two cards: one flower, and many. The one flower is the one to mark.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Pick up the crayon. Mark the card with one flower.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    AskForOne(screen, Thing::Flower, {200, 270}, 150, 170);
    screen.Marker({200, 470});
    CountCard(screen, "btn0", Thing::Flower, 1, 230, 1, {590, 360}, true);
    CountCard(screen, "btn1", Thing::Flower, 6, 230, 1, {910, 360}, false);
    return screen;
}

// Four cards of fish; only the third shows one.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Pick up the crayon. Mark the card with one fish.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    AskForOne(screen, Thing::Fish, {190, 270}, 150, 170);
    screen.Marker({190, 470});
    const int counts[] = {3, 2, 1, 4};
    for (int i = 0; i < 4; ++i)
        CountCard(screen, Name("btn", i), Thing::Fish, counts[i], 190, 2, {450.0 + i * 220, 360}, counts[i] == 1);
    return screen;
}

// Nine balloons, seven fish and eight stars, each with the dot of its
// colour, each group in a box whose tag shows it too.
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Colour each picture like the dot on it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue};
    screen.PaintBox({100, 362}, 3);
    for (int c = 0; c < 3; ++c) screen.Palette(c, colours[c], {100, 242.0 + c * 120});

    struct Group {
        Thing thing;
        int first, count, columns, colour;
        Point centre;
        double width, size;
    };
    // btn0-8 balloons in colour 0, btn9-15 fish in colour 2, btn16-23 stars in colour 1.
    const Group groups[] = {{Thing::Balloon, 0, 9, 3, 0, {370, 372}, 280, 78},
                            {Thing::Fish, 9, 7, 2, 2, {1065, 372}, 290, 96},
                            {Thing::Star, 16, 8, 2, 1, {720, 372}, 290, 80}};
    for (const Group& g : groups) {
        screen.GroupMat(g.width, 440, colours[g.colour], g.centre);
        ColourTag(screen, {g.centre.x, g.centre.y - 220}, colours[g.colour]);
        const int rows = (g.count + g.columns - 1) / g.columns;
        const double stepX = g.width / g.columns, stepY = 380.0 / rows;
        for (int i = 0; i < g.count; ++i) {
            const int inRow = std::min(g.columns, g.count - i / g.columns * g.columns);
            const Point at{g.centre.x + (i % g.columns - (inRow - 1) / 2.0) * stepX,
                           g.centre.y + 20 + (i / g.columns - (rows - 1) / 2.0) * stepY};
            FramePatch(screen, Name("btn", g.first + i), g.thing, g.size, colours, at, colours[g.colour]);
        }
    }
    return screen;
}

// Six rows of three cards; in each, the card with just one thing.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Pick up the crayon. In each row, mark the one.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    screen.Marker({640, 362});
    struct Row {
        Thing thing;
        int counts[3];  // the one sits where the screen's key wants it
    };
    const Row rows[] = {{Thing::Apple, {3, 2, 1}}, {Thing::Fish, {1, 4, 2}},  {Thing::Star, {2, 3, 1}},
                        {Thing::Heart, {4, 1, 3}}, {Thing::Flower, {1, 2, 4}}, {Thing::Ball, {3, 4, 1}}};
    for (int r = 0; r < 6; ++r) {
        const double x = r < 3 ? 310 : 970, y = 200 + (r % 3) * 162;
        screen.GroupMat(530, 150, Colours::matHues[r], {x, y});
        AskForOne(screen, rows[r].thing, {x - 190, y}, 96, 124);
        for (int i = 0; i < 3; ++i)
            CountCard(screen, Name("btn", r * 3 + i), rows[r].thing, rows[r].counts[i], 124, 2,
                      {x - 70 + i * 130, y}, rows[r].counts[i] == 1);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Game7(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set02", "content", "content set 2: find the one (lesson 2)", Make}); }

}  // namespace art::Set02
