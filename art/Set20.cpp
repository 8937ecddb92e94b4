// Content set 20 (lesson folder 20, "Left to Right"): the numbers in their
// order. Bear lays the numbers 1 to 10 in a row in the story; the
// child hears the numbers 1 to 5, builds rows from a box of numbers, puts
// ten numbers on their places along a track, joins groups to numbers, marks
// the number that comes next, colours five balloons like their dots and
// joins the dots from 1 to 10.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/RecipeBook.h"
#include "art/Set19Rows.h"

namespace art::Set20 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 20;

// Bear lays the number cards 1 to 10 in a row, one after the other.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear puts the numbers in a row, from one to ten.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 160;
    story.Frames(frames).StopAtEnd();
    story.Put(ContentSymbols::Bear(movie, 200)).At(640, 470).Tween(80).At(640, 456).Tween(frames).At(640, 470);
    for (int n = 1; n <= 10; ++n) {
        const int start = 8 + (n - 1) * 14;
        const double x = 145 + (n - 1) * 110.0;
        story.Put(CountingKit::NumeralFace(movie, n, 92, Colours::cardHues[(n - 1) % 8]))
            .At(640, 430)
            .Scale(0.3)
            .Hold(start)
            .Tween(start + 12)
            .At(x, 220)
            .Scale(1);
    }
    screen.Root().Put(story);
    return screen;
}

// Five number buttons; a tap says the number and as many things.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a number to hear it.", {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "One. One sun in the sky.");
    screen.Sound(2, "Two. Two fish in the pond.");
    screen.Sound(3, "Three. Three red apples.");
    screen.Sound(4, "Four. Four little stars.");
    screen.Sound(5, "Five. Five pretty flowers.");
    MovieDraft& movie = screen.Movie();
    const Thing things[] = {Thing::Sun, Thing::Fish, Thing::Apple, Thing::Star, Thing::Flower};
    for (int i = 0; i < 5; ++i) {
        const int n = i + 1;
        const double x = 200 + i * 220.0;
        ClipDraft& button = movie.Symbol("Say" + std::to_string(n));
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 70, Colours::cardHues[i]);
        button.WriteCentred(std::to_string(n), Lettering::Numeral(64), 0, -6, 100);
        SharedArt::Dots(button, n, 0, 44, 6);
        screen.Root().Put(button, Name("btn", i)).At(x, 250).Hint(Hint::SoundButton());
        // What the number says, on a card below it.
        screen.Root().Put(CountingKit::GroupCard(movie, things[i], n, 170, 170)).At(x, 470);
    }
    return screen;
}

// A box of the numbers 1 to 10, one copy each, to lay in a row.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put the numbers in a row.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 820, 450, Colours::leaf, {450, 372}, Hint::Board());
    // A faint example in the board's corner: 1 2 3 in a row.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 190, 70, 20).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    for (int n = 1; n <= 3; ++n) example.WriteCentred(std::to_string(n), Lettering::Numeral(40), -120 + n * 60.0, 0, 50);
    screen.Root().Put(example).At(150, 196).Alpha(0.8);
    CopyTray tray({930, 196, 300, 404}, 3, 96, {1190, 150}, {1090, 150});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    for (int n = 1; n <= 10; ++n) tray.Add(CountingKit::NumeralFace(movie, n, 80, Colours::paper), Hint::Piece(std::to_string(n)));
    tray.Place(screen);
    return screen;
}

// Groups of six to ten above, their numbers below in another order.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap a group, then tap its number.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    Rows1920::MirrorRows rows{{7, 10, 6, 9, 8},
                              {3, 0, 4, 1, 2},
                              [](MovieDraft& movie, int n) -> ClipDraft& {
                                  return CountingKit::GroupCard(movie, Thing::Star, n, 210, 150);
                              },
                              [](MovieDraft& movie, int n) -> ClipDraft& { return CountingKit::NumeralFace(movie, n, 120, Colours::paper); }};
    Rows1920::PlaceMirrorRows(screen, rows);
    return screen;
}

// Five rows of two numbers and a gap: mark the number that comes next.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Pick up the crayon. Mark the number that comes next.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    struct Block {
        int first;      // the row shows first and first + 1; first + 2 comes next
        int offers[3];  // the choices, left to right
    };
    // The right marks are btn1, btn4, btn6, btn9 and btn13.
    const Block blocks[] = {{1, {5, 3, 1}}, {4, {8, 6, 2}}, {6, {8, 4, 9}}, {2, {4, 1, 6}}, {7, {5, 9, 10}}};
    for (int b = 0; b < 5; ++b) {
        const double x = 330 + (b / 3) * 590.0, y = 205 + (b % 3) * 165.0;
        screen.GroupMat(560, 150, Colours::matHues[b], {x, y});
        const int first = blocks[b].first;
        screen.QuestionCard({x - 175, y}, 190, 110, [&](ClipDraft& card) {
            card.WriteCentred(std::to_string(first), Lettering::Numeral(46), -60, 0, 56);
            card.WriteCentred(std::to_string(first + 1), Lettering::Numeral(46), -4, 0, 56);
            // The gap that the next number fills.
            card.Draw(Draw::Box(56, 0, 50, 62, 10).Fill(Colours::paper).Stroke(3, Colours::inkSoft));
        });
        for (int j = 0; j < 3; ++j) {
            const int n = blocks[b].offers[j];
            screen.Choice(Name("btn", b * 3 + j), "Offer_" + std::to_string(n), 100, 100, 2,
                          [&](ClipDraft& card) { card.WriteCentred(std::to_string(n), Lettering::Numeral(56), 0, 0, 100); },
                          {x + j * 110, y}, n == first + 2);
        }
    }
    screen.Marker({920, 535});
    return screen;
}

// Five balloons on strings, each to colour like the dot on it.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour each balloon like the dot on it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const std::uint32_t colours[] = {Colours::red, Colours::yellow, Colours::blue, Colours::green, Colours::purple};
    screen.Root().Draw(Draw::Box(1150, 372, 124, 5 * 96 + 10, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
    for (int c = 0; c < 5; ++c)
        screen.Root()
            .Put(SharedArt::PaletteButton(movie, colours[c]), Name("color", c))
            .At(1150, 180 + c * 96.0)
            .Scale(0.85)
            .Hint(Hint::Palette(colours[c]));
    for (int i = 0; i < 5; ++i) {
        const double x = 190 + i * 190.0;
        screen.Root().Draw(Draw::Line(x, 330, x + (i % 2 ? 12 : -12), 560).Stroke(4, Colours::inkSoft));
        const std::string id = "Balloon_" + std::to_string(i);
        ClipDraft& patch = movie.Symbol(id);
        patch.Frames(6);
        for (int frame = 1; frame <= 6; ++frame) {
            patch.Stop(frame);
            const std::uint32_t colour = frame == 1 ? Colours::white : colours[frame - 2];
            patch.Put(ContentSymbols::Picture(movie, Thing::Balloon, colour, 200)).Span(frame, frame);
        }
        // On the uncoloured balloon, the dot of its colour.
        patch.Draw(Draw::Circle(0, 8, 20).Fill(colours[i]).Stroke(3, Colours::ink)).Span(1, 1);
        screen.Root().Put(patch, Name("btn", i)).At(x, 260).Hint(Hint::Patch(colours[i]));
        // The balloons stand in number order.
        screen.Root().Draw(Draw::Circle(x, 570, 26).Fill(Colours::paper).Stroke(3, colours[i]));
        screen.Root().WriteCentred(std::to_string(i + 1), Lettering::Numeral(34), x, 570, 52);
    }
    return screen;
}

// Join the dots 1 to 10 over the hills: the line draws the mountains. The
// lake and the rock are the two patches, coloured as the child likes.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Tap the dots from 1 to 10. Colour the lake and the rock.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr std::uint32_t cyan = 0x33FFFF, grey = 0x666666;  // the screen's palette
    const std::uint32_t paletteColours[] = {cyan, grey};
    screen.PaletteColumn({110, 362}, paletteColours);
    const std::vector<Point> dots = {{260, 470}, {330, 300}, {420, 400}, {530, 190}, {640, 380},
                                     {740, 250}, {830, 390}, {920, 210}, {1020, 350}, {1120, 470}};
    // The mountains show faintly until the line joins them.
    std::string outline = "M " + Draw::Number(dots[0].x) + " " + Draw::Number(dots[0].y);
    for (std::size_t k = 1; k < dots.size(); ++k) outline += " L " + Draw::Number(dots[k].x) + " " + Draw::Number(dots[k].y);
    root.Draw(Draw::Path(outline + " Z").Fill(Colours::sand, 0.5));
    // The patches carry no hint: their colours are never judged.
    const Drawing lake = Draw::Ellipse(0, 0, 250, 48);
    SharedArt::PatchFill(movie.Symbol("Patch_btnB0"), lake);
    root.Put(movie.Symbol("Patch_btnB0"), "btnB0").At(720, 560);
    screen.Outline(lake, {720, 560});
    const Drawing rock = Draw::Ellipse(0, 0, 62, 40);
    SharedArt::PatchFill(movie.Symbol("Patch_btnB1"), rock);
    root.Put(movie.Symbol("Patch_btnB1"), "btnB1").At(300, 560);
    screen.Outline(rock, {300, 560});
    // Ripples on the lake and a crack in the rock, above their patches so
    // that they stay whatever colour the patches take.
    for (double x : {620.0, 780.0})
        root.Draw(Draw::Path("M " + Draw::Number(x) + " 560 q 20 -12 40 0 q 20 12 40 0").NoFill().Stroke(3, Colours::ink, 0.6));
    root.Draw(Draw::Path("M 282 536 l 10 14 l -8 10 l 12 12").NoFill().Stroke(3, Colours::ink, 0.6));
    for (int k = 1; k < 10; ++k) {
        ClipDraft& line = movie.Symbol(Name("Join", k));
        line.Draw(Draw::Line(dots[k - 1].x, dots[k - 1].y, dots[k].x, dots[k].y).Stroke(10, Colours::cocoa));
        root.Put(line, Name("line", k));
    }
    for (int k = 0; k < 10; ++k) {
        ClipDraft& dot = movie.Symbol(Name("Dot", k + 1));
        dot.Stop(1);
        SharedArt::LinkPoint(dot, 30, k == 0 ? Colours::leaf : Colours::butter);
        dot.WriteCentred(std::to_string(k + 1), Lettering::Numeral(30), 0, 0, 60);
        root.Put(dot, Name("btn", k)).At(dots[k].x, dots[k].y).Hint(Hint::Step(k + 1));
    }
    return screen;
}

// Ten numbers to put on a track of places 1 to 10, from left to right.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put the numbers in a row, from 1 to 10.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    screen.Root().Draw(Draw::Box(640, 480, 1150, 150, 40).Fill(Colours::mint).Stroke(4, Colours::leaf));
    for (int n = 1; n <= 10; ++n) {
        // A place on the track that shows its number faintly. Any left to
        // right row is right; the places show one.
        const std::string id = "TrackPlace_" + std::to_string(n);
        ClipDraft& place = movie.Symbol(id);
        SharedArt::SlotPlace(place, 100, 110);
        place.WriteCentred(std::to_string(n), Lettering::Coloured(Lettering::Numeral(50), Colours::inkSoft), 0, 0, 100);
        screen.Root().Put(place, Name("place", n - 1)).At(145 + (n - 1) * 110.0, 480).Hint(Hint::Area(std::to_string(n)));
    }
    // btn k shows k + 1; mixed in two rows above the track.
    const int row[] = {6, 2, 9, 0, 4, 7, 1, 8, 3, 5};
    for (int place = 0; place < 10; ++place) {
        const int k = row[place];
        const double x = 220 + (place % 5) * 210.0 + (place / 5) * 105, y = 195 + (place / 5) * 120.0;
        screen.Root()
            .Put(CountingKit::NumeralFace(movie, k + 1, 92, Colours::cardHues[k % 8]), Name("btn", k))
            .At(x, y)
            .Hint(Hint::Piece(std::to_string(k + 1)));
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set20", "content", "content set 20: left to right (lesson 20)", Make}); }

}  // namespace art::Set20
