// Content set 5 (lesson folder 5, "Step by Step"): counting to ten, and
// stepping from stone to stone in order. Bear watches the cat hop over the
// stream in the story; the child counts along with five buttons, builds
// numbers and that many things from a toy box, draws a path, sorts counted
// groups, puts numbers on the stones and helps the cat across.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set05Steps.h"

namespace art::Set05 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 5;

// A friendly cat sitting, its feet at (cx, cy + size / 2).
ClipDraft& Cat(MovieDraft& movie, double size) {
    const std::string id = "Cat_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& cat = movie.Symbol(id);
    const double s = size / 100, line = std::max(2.0, 3 * s);
    const std::uint32_t fur = Colours::orange;
    cat.Draw(Draw::Path("M " + Draw::Number(22 * s) + " " + Draw::Number(30 * s) + " Q " + Draw::Number(52 * s) + " " +
                        Draw::Number(20 * s) + " " + Draw::Number(40 * s) + " " + Draw::Number(-8 * s))
                 .NoFill()
                 .Stroke(7 * s, fur));
    cat.Draw(Draw::Ellipse(0, 22 * s, 27 * s, 26 * s).Fill(fur).Stroke(line, Colours::ink));
    cat.Draw(Draw::Ellipse(0, 28 * s, 14 * s, 16 * s).Fill(Colours::butter));
    for (double side : {-1.0, 1.0}) {
        cat.Draw(Draw::Polygon({{side * 10 * s, -40 * s}, {side * 26 * s, -62 * s}, {side * 28 * s, -30 * s}})
                     .Fill(fur)
                     .Stroke(line, Colours::ink));
        cat.Draw(Draw::Ellipse(side * 12 * s, 46 * s, 10 * s, 6 * s).Fill(fur).Stroke(line, Colours::ink));
    }
    Pictures::Face(cat, 0, -24 * s, 54 * s, Mood::Happy, fur);
    for (double side : {-1.0, 1.0})
        for (double dy : {-3.0, 3.0})
            cat.Draw(Draw::Line(side * 12 * s, -16 * s + dy * s, side * 32 * s, -18 * s + dy * 2 * s).Stroke(2, Colours::ink));
    return cat;
}

// The stream the stones cross: water between two grassy banks.
void Stream(ClipDraft& clip, double top, double bottom) {
    clip.Draw(Draw::Rect(0, top, SharedArt::stageWidth, bottom - top).Fill(Colours::mist));
    for (double y = top + 40; y < bottom - 20; y += 70)
        for (double x = 60; x < SharedArt::stageWidth; x += 260)
            clip.Draw(Draw::Arc(x + (static_cast<int>(y) % 140 ? 90 : 0), y, 26, 200, 340).Stroke(3, Colours::sky, 0.7));
}

// A cat path: the stones btn1 .. btn11 (stone i is the i-th to tap), the
// paw trails line1 .. line10 (trail i leads to stone i, from the cat's
// start for the first), and the cat mcCat at its start.
void CatPath(ContentScreen& screen, Point start, const std::vector<Point>& stones) {
    MovieDraft& movie = screen.Movie();
    // The cat's point is its feet, so it stands on the stone it jumps to.
    ClipDraft& figure = movie.Symbol("Figure");
    figure.Put(Cat(movie, 96)).At(0, -52);
    Steps::PlacePath(screen, {"btn", 1, "line", 1, 10, "mcCat", &figure, ""}, start, stones);
}

// Ten numbers to put in order on ten dotted places; when they are right,
// the pieces go and mcAnime shows the finished row with the cat hopping
// along it, and the cheer comes at its end.
void TenInOrder(ContentScreen& screen, const std::vector<Point>& places, const std::vector<Point>& pieces,
                bool onStones) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    for (int i = 0; i < 10; ++i) {
        if (!onStones) {
            screen.DotSlot(Name("area", i), i + 1, places[i], 104);
            continue;
        }
        // A flat stone in the stream with its number as dots.
        ClipDraft& stone = movie.Symbol(Name("DotStone", i + 1));
        stone.Draw(Draw::Ellipse(3, 6, 58, 44).Fill(Colours::ink, 0.15));
        stone.Draw(Draw::Ellipse(0, 0, 58, 44).Fill(0xD8CBB8).Stroke(3, Colours::ink));
        SharedArt::Dots(stone, i + 1, 0, 0, i + 1 > 6 ? 6 : 7);
        root.Put(stone, Name("area", i)).At(places[i].x, places[i].y).Hint(Hint::Slot(std::to_string(i + 1)));
    }

    // The finished row: each place with its number, the cat hopping along.
    ClipDraft& parade = movie.Symbol("Parade");
    constexpr int hop = 6;
    parade.Frames(10 * hop + 12).StopAtEnd();
    for (int i = 0; i < 10; ++i)
        parade.Put(CountingKit::NumeralFace(movie, i + 1, 96, Colours::mint)).At(places[i].x, places[i].y);
    Placed cat = parade.Put(Cat(movie, 90)).At(places[0].x, places[0].y - 100);
    for (int i = 1; i < 10; ++i)
        cat.Tween(i * hop - hop / 2).At((places[i - 1].x + places[i].x) / 2, places[i].y - 150).Tween(i * hop).At(
            places[i].x, places[i].y - 100);
    cat.Tween(10 * hop + 6).At(places[9].x, places[9].y - 130).Tween(10 * hop + 12).At(places[9].x, places[9].y - 100);
    // mcAnime rests empty on frame 1; from frame 2 it shows the parade.
    ClipDraft& anime = movie.Symbol("Closing");
    anime.Frames(4).Stop(1).StopAtEnd();
    anime.Put(parade).Span(2, 4);
    root.Put(anime, "mcAnime");

    for (int i = 0; i < 10; ++i)
        root.Put(CountingKit::NumeralFace(movie, i + 1, 88), Name("btn", i)).At(pieces[i].x, pieces[i].y).Hint(
            Hint::Piece(std::to_string(i + 1)));
}

// Bear tells how the cat hopped over the stream, stone by stone.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "The cat hops over the stones. Tap Bear to hear it.",
                         {B::Return, B::Intro});
    screen.Sound(1, "One, two, three, four, five. The cat hops on each stone, one by one.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    Stream(root, 290, 450);

    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 132;
    story.Frames(frames).StopAtEnd();
    const double xs[] = {120, 330, 520, 710, 900, 1090};
    for (int i = 1; i <= 5; ++i) story.Put(Steps::Stone(movie, i)).At(xs[i], 380);
    Placed cat = story.Put(Cat(movie, 110)).At(xs[0], 310);
    for (int i = 1; i <= 5; ++i) {
        const int land = 12 + i * 22;
        cat.Hold(land - 12).Tween(land - 6).At((xs[i - 1] + xs[i]) / 2, 230).Tween(land).At(xs[i], 320);
    }
    root.Put(story);

    root.Put(ContentSymbols::StoryTeller(movie, 170), "btn0").At(640, 540);
    return screen;
}

// Five number buttons, 6 to 10; each makes its box fill with that many
// stars, one after another.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a number. Count the stars as they come.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr int step = 5;
    for (int i = 0; i < 5; ++i) {
        const int count = i + 6;
        const double x = 160 + i * 240;
        screen.GroupMat(210, 300, Colours::matHues[i], {x, 300});
        ClipDraft& box = movie.Symbol(Name("CountUp", count));
        box.Frames(2 + count * step + 6).Stop(1).StopAtEnd();
        // Five on top, the rest below, each row centred: ten reads as two fives.
        for (int k = 0; k < count; ++k) {
            const int rowLength = k < 5 ? 5 : count - 5;
            const double sx = ((k < 5 ? k : k - 5) - (rowLength - 1) / 2.0) * 40, sy = k < 5 ? -50 : 50;
            box.Put(ContentSymbols::Picture(movie, Thing::Star, Colours::sun, 38)).At(sx, sy).Span(2 + k * step);
        }
        root.Put(box, Name("mc", i)).At(x, 300);

        ClipDraft& button = movie.Symbol(Name("NumberButton", count));
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 50, Colours::butter);
        button.WriteCentred(std::to_string(count), Lettering::Numeral(46), 0, 0, 90);
        root.Put(button, Name("btn", i)).At(x, 530);
    }
    return screen;
}

// The toy box: the numbers 1 to 10 (copied big) and ten each of stars,
// apples and fish, to put down a number and that many things.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many things.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 720, 460, Colours::leaf, {410, 362}, Hint::Board());
    CopyTray tray({802, 198, 470, 408}, 7, 66, {1200, 152}, {1100, 152});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 62);
    for (int n = 1; n <= 10; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    const Thing things[] = {Thing::Star, Thing::Apple, Thing::Fish};
    for (Thing thing : things)
        for (int copy = 0; copy < 10; ++copy)
            tray.Add(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), 62), Hint::Piece(Things::Name(thing)));
    tray.Place(screen);
    return screen;
}

// A drawing board with stones on it: draw the cat's way from stone to stone.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Pick a crayon. Draw a path from stone to stone.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    ClipDraft& board = movie.Symbol("Board");
    board.Draw(Draw::RoundRect(0, 0, 900, 470, 30).Fill(Colours::paper).Stroke(5, Colours::sand));
    const Point stones[] = {{90, 380}, {250, 300}, {420, 360}, {580, 250}, {730, 310}, {830, 150}};
    for (int i = 0; i < 6; ++i) {
        board.Draw(Draw::Ellipse(stones[i].x, stones[i].y, 46, 32).Fill(0xD8CBB8).Stroke(3, Colours::ink));
        board.WriteCentred(std::to_string(i + 1), Lettering::Numeral(34), stones[i].x, stones[i].y, 80);
    }
    board.Put(Cat(movie, 70)).At(70, 80);
    // The template moves the board into a drawing group at child index 3:
    // above the page and the caption, below the tools placed after it.
    root.Put(board, "mcBoard").At(40, 130).Hint(Hint::Canvas());

    // The four crayons, the line widths beside them, and the pen, hidden
    // until the child draws.
    DrawingKit::ColourBoard(screen, {1030, 365}, {1, 0, 110});
    DrawingKit::ThicknessBoard(screen, {1170, 365}, {1, 0, 110}, 30);
    DrawingKit::Pen(screen, {640, 360}).Hidden();
    return screen;
}

// Four counted groups: seven apples in the basket, six fish in the pond,
// eight stars in the sky, ten balls in the box.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Put each thing where it belongs. Count them all.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    struct Group {
        Thing thing;
        int count;
        std::uint32_t hue;
    };
    const Group groups[] = {{Thing::Apple, 7, Colours::cocoa},
                            {Thing::Fish, 6, Colours::sky},
                            {Thing::Star, 8, Colours::plum},
                            {Thing::Ball, 10, Colours::berry}};
    for (int k = 0; k < 4; ++k) {
        const double x = 170 + k * 313;
        screen.Area(Name("area", k), groups[k].thing, 290, 250, groups[k].hue, {x, 270});
        // How many it holds: the numeral and that many dots under the mat.
        root.Draw(Draw::Box(x, 422, 200, 44, 14).Fill(Colours::paper).Stroke(3, groups[k].hue));
        root.WriteCentred(std::to_string(groups[k].count), Lettering::Numeral(30), x - 70, 422, 50);
        SharedArt::Dots(root, groups[k].count, x + 25, 422, 6);
    }
    // Thirty-one things in two rows below, mixed.
    std::vector<Thing> kinds;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < groups[k].count; ++i) kinds.push_back(groups[k].thing);
    for (int place = 0; place < 31; ++place) {
        const int i = (place * 12) % 31;  // a fixed shuffle: 12 and 31 share no factor
        const int row = place / 16, column = place % 16;
        root.Put(ContentSymbols::Picture(movie, kinds[i], Things::Colour(kinds[i]), 60), Name("btn", place))
            .At(70 + column * 76 + row * 38, 490 + row * 72)
            .Hint(Hint::Piece(Things::Name(kinds[i])));
    }
    return screen;
}

// Four cards of things to count, each onto the place with as many dots.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Put each card on the place with as many dots.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const int counts[] = {6, 7, 8, 9};
    const Thing things[] = {Thing::Apple, Thing::Star, Thing::Fish, Thing::Heart};
    for (int i = 0; i < 4; ++i) screen.DotSlot(Name("area", i), counts[i], {250.0 + i * 260, 260}, 170);
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place) {
        const int i = row[place];
        screen.CountPiece(Name("btn", i), things[i], counts[i], {250.0 + place * 260, 500}, 160);
    }
    return screen;
}

// The card with ten balloons: pick up the crayon and mark it.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark the card with ten.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({200, 270}, 160, 170, [](ClipDraft& card) {
        card.WriteCentred("10", Lettering::Numeral(64), 0, -34, 140);
        SharedArt::Dots(card, 10, 0, 48, 7);
    });
    screen.Marker({200, 480});
    screen.Choice("btn0", "Card_ten", 420, 330, 1,
                  [](ClipDraft& card) {
                      for (int i = 0; i < 10; ++i)
                          Pictures::Balloon(card, -150 + (i % 5) * 75, (i / 5 - 0.5) * 140, 70,
                                            Colours::cardHues[i % 8]);
                  },
                  {720, 370}, true);
    return screen;
}

// The numbers 1 to 10 onto the dotted stones across the stream.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Put the numbers on the stones: one, two, three...",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    Stream(screen.Root(), 170, 400);
    std::vector<Point> places, pieces;
    for (int i = 0; i < 10; ++i) places.push_back({120.0 + i * 116, i % 2 ? 330.0 : 240.0});
    const int row[] = {6, 2, 9, 0, 4, 7, 1, 5, 8, 3};
    pieces.resize(10);
    for (int place = 0; place < 10; ++place) pieces[row[place]] = {120.0 + place * 116, 530};
    TenInOrder(screen, places, pieces, true);
    return screen;
}

// Help the cat over the stream: tap the stones from 1 to 11.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Help the cat across. Tap the stones in order: 1, 2, 3...",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    Stream(screen.Root(), 150, 600);
    std::vector<Point> stones;
    const double xs[] = {300, 420, 540, 660, 780, 900, 1020, 1020, 900, 780, 660};
    for (int i = 0; i < 11; ++i) stones.push_back({xs[i], i < 7 ? (i % 2 ? 240.0 : 300.0) : (i % 2 ? 470.0 : 520.0)});
    screen.Root().Draw(Draw::Box(120, 380, 200, 420, 40).Fill(Colours::mint).Stroke(3, Colours::leaf));
    screen.Root().Draw(Draw::Box(470, 540, 260, 110, 40).Fill(Colours::mint).Stroke(3, Colours::leaf));
    Things::Draw(screen.Root(), Thing::Fish, 430, 540, 70);
    CatPath(screen, {150, 330}, stones);
    return screen;
}

// The numbers 1 to 10 up the stairs to the slide.
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Put the numbers on the steps, from one up to ten.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    std::vector<Point> places, pieces;
    for (int i = 0; i < 10; ++i) {
        const Point p{110.0 + i * 112, 556.0 - i * 30};
        root.Draw(Draw::Rect(p.x - 56, p.y + 52, 112, 612 - (p.y + 52)).Fill(Colours::peach).Stroke(3, Colours::cocoa));
        places.push_back(p);
    }
    const int row[] = {3, 8, 0, 5, 9, 1, 6, 2, 7, 4};
    pieces.resize(10);
    for (int place = 0; place < 10; ++place) pieces[row[place]] = {110.0 + place * 112, 172};
    TenInOrder(screen, places, pieces, false);
    return screen;
}

// The cat goes round the pond to its bowl: tap the stones from 1 to 11.
ContentScreen Game8() {
    ContentScreen screen(lesson, "Game8", "Take the cat to its bowl. Tap the stones in order.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Ellipse(640, 370, 300, 140).Fill(Colours::mist).Stroke(4, Colours::sky));
    std::vector<Point> stones;
    for (int i = 0; i < 11; ++i) {
        const double angle = 3.14159 * (1.0 - i / 10.0);
        stones.push_back({640 + 420 * std::cos(angle), 370 - 210 * std::sin(angle) * (i % 2 ? 0.92 : 1.0)});
    }
    // The bowl waits beside the last stone.
    root.Draw(Draw::Ellipse(1160, 480, 56, 24).Fill(Colours::blue).Stroke(4, Colours::ink));
    Things::Draw(root, Thing::Fish, 1160, 456, 52);
    CatPath(screen, {120, 520}, stones);
    return screen;
}

// Five colours for sixteen pictures, each like the dot beside it.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Colour each picture like the dot beside it.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    const std::uint32_t colours[] = {0xE40752, 0x04B6EC, 0x7EBF67, 0xFEEF01, 0xAD5EA1};  // the screen's palette
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(643, 565, 640, 100, 30).Fill(Colours::ink, 0.12));
    root.Draw(Draw::Box(640, 560, 640, 100, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
    for (int c = 0; c < 5; ++c) screen.Palette(c, colours[c], {400.0 + c * 120, 560});

    // btn0-2 hearts (colour 0), btn3-5 fish (1), btn6-8 apples (2),
    // btn9-11 and btn15 stars (3), btn12-14 balls (4): one column each.
    struct Column {
        Thing thing;
        int colour;
        std::vector<int> patches;
    };
    const Column columns[] = {{Thing::Heart, 0, {0, 1, 2}},
                              {Thing::Fish, 1, {3, 4, 5}},
                              {Thing::Apple, 2, {6, 7, 8}},
                              {Thing::Star, 3, {9, 10, 11, 15}},
                              {Thing::Ball, 4, {12, 13, 14}}};
    for (int k = 0; k < 5; ++k) {
        const Column& column = columns[k];
        const double x = 160 + k * 240;
        const int rows = static_cast<int>(column.patches.size());
        for (int r = 0; r < rows; ++r) {
            const Point at{x, 200.0 + r * (rows == 4 ? 76 : 100)};
            const double size = rows == 4 ? 74 : 86;
            screen.Patch(Name("btn", column.patches[r]), Things::Region(column.thing, 0, 0, size), at,
                         Hint::Patch(colours[column.colour]));
            screen.Swatch({x + size * 0.5 + 26, at.y}, colours[column.colour], 14);
        }
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Game7(), Game8(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set05", "content", "content set 5: step by step (lesson 5)", Make}); }

}  // namespace art::Set05
