// Content set 10 (lesson folder 10, "Join the Lines"): four things travel
// along a line to their friends in the story; the child watches dots join
// up into pictures, builds with three big shapes, joins pictures that are
// the same, traces lines and joins dots on a drawing board, and marks the
// cards whose line joins two things that are the same.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/LinkKit.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set10 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 10;

// A round play button: a triangle on a button face.
ClipDraft& PlayButton(MovieDraft& movie) {
    if (movie.Has("PlayButton")) return movie.Symbol("PlayButton");
    ClipDraft& button = movie.Symbol("PlayButton");
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, 34, Colours::leaf);
    button.Draw(Draw::Polygon({{-9, -15}, {-9, 15}, {16, 0}}).Fill(Colours::white));
    return button;
}

// A dashed line from one point to another, in short strokes.
void Dashes(ClipDraft& clip, Point from, Point to, double width, std::uint32_t colour, double dash = 14) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const int count = std::max(1, static_cast<int>(length / (dash * 2)));
    for (int i = 0; i < count; ++i) {
        const double a = (i * 2 + 0.5) / (count * 2.0), b = (i * 2 + 1.5) / (count * 2.0);
        clip.Draw(Draw::Line(from.x + dx * a, from.y + dy * a, from.x + dx * b, from.y + dy * b).Stroke(width, colour));
    }
}

// A line that grows from its left end as its clip is scaled from 0 to 1.
ClipDraft& GrowingLine(MovieDraft& movie, double length) {
    const std::string id = "GrowingLine_" + Draw::Number(length);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& line = movie.Symbol(id);
    line.Draw(Draw::Line(0, 0, length, 0).Stroke(6, Colours::red));
    return line;
}

// One story of the scene: `thing` travels along a growing line to `friend`
// in a panel; the last frame shows it arrived. Frame 1 has no stop of its
// own (the screen shows it and stops there), so a tap on an ended story
// plays it on round to frame 1 and through again.
ClipDraft& TravelStory(MovieDraft& movie, const std::string& id, Thing thing, Thing friendThing,
                       std::uint32_t panel) {
    ClipDraft& story = movie.Symbol(id);
    constexpr int frames = 48;
    story.Frames(frames).StopAtEnd();
    story.Draw(Draw::Box(0, 0, 470, 200, 30).Fill(panel, 0.3).Stroke(4, panel));
    Things::Draw(story, friendThing, 150, 10, 110);
    // The line grows from the traveller's edge to its friend's; the
    // traveller goes along it and stops beside its friend with a little hop.
    story.Put(GrowingLine(movie, 200)).At(-105, 10).Scale(0.02, 1).Span(2).Tween(frames - 6).Scale(1, 1);
    story.Put(ContentSymbols::Picture(movie, thing, Things::Colour(thing), 90))
        .At(-150, 10)
        .Hold(2)
        .Tween(frames - 6).At(50, 10)
        .Tween(frames - 3).At(50, -8)
        .Tween(frames).At(50, 10);
    return story;
}

// Four panels: a ball rolls to the box, a fish swims to the shell of its
// friend, an apple goes to the apple tree's basket, a balloon to the cloud.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Tap a play button. Watch each thing go to its friend.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    struct Panel {
        Thing thing, friendThing;
        std::uint32_t hue;
        Point at;
    };
    const Panel panels[] = {{Thing::Ball, Thing::Block, Colours::coral, {390, 250}},
                            {Thing::Fish, Thing::Fish, Colours::sky, {890, 250}},
                            {Thing::Apple, Thing::Apple, Colours::leaf, {390, 480}},
                            {Thing::Balloon, Thing::Cloud, Colours::lilac, {890, 480}}};
    for (int i = 0; i < 4; ++i) {
        const Panel& p = panels[i];
        root.Put(TravelStory(movie, "Travel" + std::to_string(i + 1), p.thing, p.friendThing, p.hue), Name("b", i + 1))
            .At(p.at.x, p.at.y);
        root.Put(PlayButton(movie), Name("btnT", i)).At(p.at.x - 200, p.at.y - 66);
    }
    return screen;
}

// A card in which dots join up, line by line, into a picture, which then
// fills with colour. Frame 1 shows the dots alone.
ClipDraft& JoinTheDots(MovieDraft& movie, const std::string& id, const std::vector<Point>& dots,
                       const Drawing& filled) {
    ClipDraft& card = movie.Symbol(id);
    const int lines = static_cast<int>(dots.size());
    const int step = 10, frames = 2 + lines * step + 12;
    card.Frames(frames).Stop(1).StopAtEnd();
    // The whole card answers a tap, not only its dots.
    card.Draw(Draw::Box(0, 0, 420, 400, 34).Fill(Colours::paper).Stroke(4, Colours::sand));
    // A faint picture waits behind the dots until the lines have joined them.
    Drawing ghost = filled;
    ghost.NoStroke();
    card.Draw(ghost).Alpha(0.14).Span(1, frames - 11);
    card.Draw(filled).Span(frames - 10);
    for (int i = 0; i < lines; ++i) {
        const Point a = dots[i], b = dots[(i + 1) % lines];
        card.Draw(Draw::Line(a.x, a.y, b.x, b.y).Stroke(6, Colours::red)).Span(2 + (i + 1) * step);
    }
    for (int i = 0; i < lines; ++i) {
        card.Draw(Draw::Circle(dots[i].x, dots[i].y, 12).Fill(Colours::ink));
        // Beside a dot on the sides, above the top one, below the bottom one.
        const Point d = dots[i];
        const double lx = d.x < 0 ? -30 : d.x > 0 ? 30 : 0, ly = d.x != 0 ? 0 : d.y < 0 ? -34 : 34;
        card.WriteCentred(std::to_string(i + 1), Lettering::Numeral(26), d.x + lx, d.y + ly, 40);
    }
    return card;
}

// Two cards of dots: a kite and a house join up when tapped.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a card. Watch the dots join up into a picture.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    const std::vector<Point> kite = {{0, -150}, {110, -20}, {0, 130}, {-110, -20}};
    const std::vector<Point> house = {{-120, 140}, {-120, -20}, {0, -140}, {120, -20}, {120, 140}};
    Drawing kiteFill = Draw::Polygon(kite).Fill(Colours::sun).Stroke(6, Colours::red);
    Drawing houseFill = Draw::Polygon(house).Fill(Colours::coral).Stroke(6, Colours::red);
    ClipDraft& pictures = movie.Symbol("Pictures");
    pictures.Put(JoinTheDots(movie, "KiteDots", kite, kiteFill), "a").At(-240, 0);
    pictures.Put(JoinTheDots(movie, "HouseDots", house, houseFill), "b").At(240, 0);
    screen.Root().Put(pictures, "mc").At(640, 365);
    // The movie's btnT0 to btnT6 are not wired; they stay out of sight.
    ClipDraft& unused = movie.Symbol("Unused");
    unused.Draw(Draw::Circle(0, 0, 10).Fill(Colours::sand));
    for (int i = 0; i < 7; ++i) screen.Root().Put(unused, Name("btnT", i)).At(640, 365).Hidden();
    return screen;
}

// The toy box of three shapes, copied three times their size, to build
// a picture: a house from a square and a roof, with a round sun.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Build a picture with the three shapes.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 370}, Hint::Board());
    CopyTray tray({1040, 196, 190, 404}, 1, 110, {1185, 150}, {1085, 150});
    const Thing shapes[] = {Thing::Square, Thing::Triangle, Thing::Circle};
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::sun};
    for (int i = 0; i < 3; ++i)
        tray.Add(ContentSymbols::Picture(movie, shapes[i], hues[i], 70), Hint::Piece(Things::Name(shapes[i])));
    tray.Place(screen);
    return screen;
}

// Four pictures on the left, the same four mixed on the right.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Draw a line from each picture to the same picture.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    screen.GroupMat(760, 480, Colours::sky, {640, 362});
    // btn0-3 on the left; their partners btn5, btn4, btn7 and btn6 on the right.
    // The lines join the cards' centres, so the cards show no point.
    const Thing left[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart};
    const Thing right[] = {Thing::Fish, Thing::Apple, Thing::Heart, Thing::Star};  // btn4 .. btn7
    for (int i = 0; i < 4; ++i) {
        LinkKit::ThingCard(screen, Name("btn", i), left[i], Things::Colour(left[i]), 104, LinkKit::Side::None,
                           {390, 182.0 + i * 120}, Hint::Link(Things::Name(left[i])));
        LinkKit::ThingCard(screen, Name("btn", 4 + i), right[i], Things::Colour(right[i]), 104, LinkKit::Side::None,
                           {890, 182.0 + i * 120}, Hint::Link(Things::Name(right[i])));
    }
    return screen;
}

// The drawing tools of both drawing games: the colour board on the right
// (btnC0 .. btnC3 in the template's colours), the thickness buttons on
// the left (btnL1 .. btnL4) and the pen that follows the finger.
void DrawingTools(ContentScreen& screen) {
    DrawingKit::ColourBoard(screen, {1170, 362}, {1, 0, 120});
    DrawingKit::ThicknessBoard(screen, {110, 362}, {1, 0, 120}, 36);
    DrawingKit::Pen(screen, {640, 362}).Hidden();
}

// The white board, with a picture printed on it, between the tools.
void Board(ContentScreen& screen, const std::function<void(ClipDraft&)>& print) {
    ClipDraft& board = screen.Movie().Symbol("Board");
    board.Draw(Draw::Box(0, 0, 900, 490, 30).Fill(Colours::white).Stroke(5, Colours::sand));
    print(board);
    screen.Root().Put(board, "mcBoard").At(640, 362).Hint(Hint::Canvas());
}

// Three pairs to join along dotted lines. The board comes right after the
// page and the caption: the drawing (child index 1) lies under nothing on it.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Pick a crayon. Draw along the dots to join the pairs.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    Board(screen, [](ClipDraft& board) {
        const Thing things[] = {Thing::Ball, Thing::Fish, Thing::Flower};
        const int partner[] = {1, 2, 0};  // the row of the same thing on the right
        for (int i = 0; i < 3; ++i) {
            Things::Draw(board, things[i], -340, -150 + i * 150, 100);
            Things::Draw(board, things[partner[i]], 340, -150 + partner[i] * 150, 100);
        }
        for (int i = 0; i < 3; ++i)
            Dashes(board, {-270, -150.0 + i * 150}, {270, -150.0 + partner[i] * 150}, 5, Colours::inkSoft);
    });
    DrawingTools(screen);
    return screen;
}

// A dot-to-dot house: 1 to 5 and back to 1.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Pick a crayon. Join the dots from 1 to 5 to make a house.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    // The desk under the paper: with the page and the caption, the ten
    // children that the drawing (child index 10) lies above.
    root.Draw(Draw::Box(644, 368, 930, 516, 34).Fill(Colours::ink, 0.15));
    root.Draw(Draw::Box(640, 362, 930, 516, 34).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    for (int i = 0; i < 3; ++i)
        root.Draw(Draw::Line(200, 118 + i * 4.0, 1080, 118 + i * 4.0).Stroke(1.5, Colours::ink, 0.3));
    Board(screen, [](ClipDraft& board) {
        const Point dots[] = {{-200, 190}, {-200, -30}, {0, -180}, {200, -30}, {200, 190}};
        for (int i = 0; i < 5; ++i) {
            board.Draw(Draw::Circle(dots[i].x, dots[i].y, 14).Fill(Colours::ink));
            const double lx = dots[i].x < 0 ? -44 : dots[i].x > 0 ? 44 : 0, ly = dots[i].x == 0 ? -40 : 0;
            board.WriteCentred(std::to_string(i + 1), Lettering::Numeral(40), dots[i].x + lx, dots[i].y + ly, 60);
        }
        Things::Draw(board, Thing::Sun, 330, -150, 110);
    });
    DrawingTools(screen);
    return screen;
}

// Eight cards, each two things joined by a line: mark the cards whose two
// things are the same (btn4 and btn7 join two different things).
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Pick up the crayon. Mark the lines that join the same two.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    screen.Marker({150, 362});
    struct Card {
        Thing a, b;
    };
    const Card cards[] = {{Thing::Apple, Thing::Apple}, {Thing::Star, Thing::Star},   {Thing::Fish, Thing::Fish},
                          {Thing::Ball, Thing::Ball},   {Thing::Heart, Thing::Flower}, {Thing::Flower, Thing::Flower},
                          {Thing::Heart, Thing::Heart}, {Thing::Balloon, Thing::Fish}};
    for (int i = 0; i < 8; ++i) {
        const Card& c = cards[i];
        const std::string id = "Pair_" + Things::Name(c.a) + "_" + Things::Name(c.b);
        screen.Choice(Name("btn", i), id, 204, 170, 1,
                      [&](ClipDraft& card) {
                          card.Draw(Draw::Line(-50, 0, 50, 0).Stroke(6, Colours::red));
                          Things::Draw(card, c.a, -56, 0, 72);
                          Things::Draw(card, c.b, 56, 0, 72);
                      },
                      {410.0 + (i % 4) * 222, 262.0 + (i / 4) * 210}, c.a == c.b);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set10", "content", "content set 10: join the lines (lesson 10)", Make}); }

}  // namespace art::Set10
