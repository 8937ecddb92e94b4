// Content set 6 (lesson folder 6, "First and Next"): putting things in
// order. Bear's train comes engine first in the story; the child sees a
// seed grow first into a sprout and next into a flower, builds rows from a
// toy box, walks Bear and the chick along their stones, joins dots from
// one to ten, lines numbers up and puts bears from small to big.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set05Steps.h"

namespace art::Set06 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 6;

// A yellow chick, its feet at (0, size / 2).
void Chick(ClipDraft& clip, double cx, double cy, double size) {
    const double s = size / 100, line = std::max(2.0, 3 * s);
    clip.Draw(Draw::Ellipse(cx, cy + 12 * s, 36 * s, 30 * s).Fill(Colours::yellow).Stroke(line, Colours::ink));
    clip.Draw(Draw::Circle(cx + 14 * s, cy - 24 * s, 22 * s).Fill(Colours::yellow).Stroke(line, Colours::ink));
    clip.Draw(Draw::Polygon({{cx + 34 * s, cy - 28 * s}, {cx + 50 * s, cy - 22 * s}, {cx + 34 * s, cy - 16 * s}})
                  .Fill(Colours::orange)
                  .Stroke(2, Colours::ink));
    clip.Draw(Draw::Circle(cx + 20 * s, cy - 28 * s, 4 * s).Fill(Colours::ink));
    clip.Draw(Draw::Ellipse(cx - 8 * s, cy + 10 * s, 16 * s, 10 * s).Fill(Colours::sun).Stroke(2, Colours::ink));
    for (double side : {-10.0, 10.0})
        clip.Draw(Draw::Line(cx + side * s, cy + 40 * s, cx + side * s, cy + 50 * s).Stroke(3 * s, Colours::orange));
}

// A figure standing with its feet at (0, 0).
ClipDraft& BearFigure(MovieDraft& movie) {
    if (movie.Has("BearFigure")) return movie.Symbol("BearFigure");
    ClipDraft& figure = movie.Symbol("BearFigure");
    figure.Put(ContentSymbols::Bear(movie, 96)).At(0, -52);
    return figure;
}

ClipDraft& ChickFigure(MovieDraft& movie) {
    if (movie.Has("ChickFigure")) return movie.Symbol("ChickFigure");
    ClipDraft& figure = movie.Symbol("ChickFigure");
    Chick(figure, 0, -44, 84);
    return figure;
}

// The picker of a path: a round button with the face of the figure that
// walks it; frame 2, while its path is on, rings it in gold.
ClipDraft& Picker(MovieDraft& movie, const std::string& id, const ClipDraft& figure, std::uint32_t hue) {
    ClipDraft& picker = movie.Symbol(id);
    picker.Frames(2).Stop(1).Stop(2);
    picker.Draw(Draw::Circle(0, 0, 62).Fill(Colours::butter).Stroke(6, Colours::sun)).Span(2, 2);
    SharedArt::ButtonFace(picker, 0, 0, 50, hue);
    picker.Put(figure).At(0, 36).Scale(0.7);
    return picker;
}

// A join-the-dots game: dot btn k shows k + 1; tapping the dots in order
// draws line k (numbered from firstLine) from the dot before to dot k + 1,
// and all nine lines make the picture. The closing line is drawn already.
void JoinTheDots(ContentScreen& screen, const std::vector<Point>& dots, int firstLine, std::uint32_t colour,
                 const std::function<void(ClipDraft&)>& inside) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    inside(root);
    root.Draw(Draw::Line(dots[9].x, dots[9].y, dots[0].x, dots[0].y).Stroke(10, colour));
    for (int k = 1; k < 10; ++k) {
        ClipDraft& line = movie.Symbol(Name("Join", k));
        line.Draw(Draw::Line(dots[k - 1].x, dots[k - 1].y, dots[k].x, dots[k].y).Stroke(10, colour));
        root.Put(line, Name("line", firstLine + k - 1));
    }
    for (int k = 0; k < 10; ++k) {
        ClipDraft& dot = movie.Symbol(Name("Dot", k + 1));
        dot.Stop(1);
        SharedArt::LinkPoint(dot, 30, k == 0 ? Colours::leaf : Colours::butter);
        dot.WriteCentred(std::to_string(k + 1), Lettering::Numeral(30), 0, 0, 60);
        root.Put(dot, Name("btn", k)).At(dots[k].x, dots[k].y).Hint(Hint::Step(k + 1));
    }
}

// A sunken place that shows the numeral it wants, faintly.
Placed NumeralSlot(ContentScreen& screen, const std::string& name, int n, Point at, double size) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "NumeralSlot_" + std::to_string(n) + "_" + Draw::Number(size);
    if (!movie.Has(id)) {
        ClipDraft& slot = movie.Symbol(id);
        SharedArt::SlotPlace(slot, size, size);
        slot.WriteCentred(std::to_string(n), Lettering::Coloured(Lettering::Numeral(size * 0.5), Colours::inkSoft), 0, 0,
                          size);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(n)));
}

// Bear tells how his train comes: engine first, then the wagons.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "First the engine, next the wagons. Tap Bear to hear it.",
                         {B::Return, B::Intro});
    screen.Sound(1, "First comes the engine. Next comes the red wagon. Last comes the blue wagon.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Rect(0, 392, SharedArt::stageWidth, 10).Fill(Colours::cocoa));

    auto wagon = [&](const char* id, std::uint32_t hue, bool engine) -> ClipDraft& {
        ClipDraft& clip = movie.Symbol(id);
        clip.Draw(Draw::Box(0, -50, 160, 90, 14).Fill(hue).Stroke(4, Colours::ink));
        if (engine) {
            clip.Draw(Draw::Box(40, -120, 60, 56, 10).Fill(hue).Stroke(4, Colours::ink));
            clip.Draw(Draw::Box(-40, -110, 26, 40, 6).Fill(Colours::ink));
        }
        for (double side : {-46.0, 46.0}) clip.Draw(Draw::Circle(side, 0, 20).Fill(Colours::ink).Stroke(4, Colours::sand));
        return clip;
    };
    ClipDraft& story = movie.Symbol("Story");
    story.Frames(120).StopAtEnd();
    const struct {
        const char* id;
        std::uint32_t hue;
        bool engine;
        double endX;
        int start;
    } cars[] = {{"Engine", Colours::green, true, 900, 1}, {"RedWagon", Colours::red, false, 720, 30},
                {"BlueWagon", Colours::blue, false, 540, 60}};
    for (const auto& car : cars)
        story.Put(wagon(car.id, car.hue, car.engine)).At(-120, 392).Hold(car.start).Tween(car.start + 50).At(car.endX, 392);
    root.Put(story);
    root.Put(ContentSymbols::StoryTeller(movie, 170), "btn0").At(300, 540);
    return screen;
}

// A seed in its pot: 1 shows what comes first, a sprout; 2 what comes
// next, a flower.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap 1 to see what comes first. Tap 2 to see next.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    auto sprout = [](ClipDraft& clip, double cx, double cy, double s) {
        clip.Draw(Draw::Line(cx, cy, cx, cy - 90 * s).Stroke(8 * s, Colours::green));
        clip.Draw(Draw::Ellipse(cx - 26 * s, cy - 70 * s, 26 * s, 12 * s).Fill(Colours::leaf).Stroke(3, Colours::ink));
        clip.Draw(Draw::Ellipse(cx + 26 * s, cy - 84 * s, 26 * s, 12 * s).Fill(Colours::leaf).Stroke(3, Colours::ink));
    };
    ClipDraft& grow = movie.Symbol("Grow");
    grow.Frames(3).Stop(1).Stop(2).Stop(3);
    grow.Draw(Draw::Polygon({{-110, 40}, {110, 40}, {80, 200}, {-80, 200}}).Fill(Colours::coral).Stroke(5, Colours::ink));
    grow.Draw(Draw::Rect(-120, 20, 240, 36).Fill(Colours::coral).Stroke(5, Colours::ink));
    grow.Draw(Draw::Ellipse(0, 10, 30, 18).Fill(Colours::cocoa).Stroke(3, Colours::ink)).Span(1, 1);
    ClipDraft& sproutPicture = movie.Symbol("Sprout");
    sprout(sproutPicture, 0, 20, 1.3);
    grow.Put(sproutPicture).Span(2, 2);
    ClipDraft& flower = movie.Symbol("Bloom");
    sprout(flower, 0, 20, 2.0);
    Pictures::Flower(flower, 0, -230, 170);
    grow.Put(flower).Span(3, 3);
    root.Put(grow, "mc").At(760, 360);

    auto button = [&](const char* id, int n, ClipDraft& icon) -> ClipDraft& {
        ClipDraft& clip = movie.Symbol(id);
        clip.Stop(1);
        SharedArt::ButtonFace(clip, 0, 0, 62, Colours::butter);
        clip.WriteCentred(std::to_string(n), Lettering::Numeral(48), -22, 0, 60);
        clip.Put(icon).At(26, 40).Scale(n == 1 ? 0.4 : 0.2);
        return clip;
    };
    root.Put(button("FirstButton", 1, sproutPicture), "btnT0").At(240, 260);
    root.Put(button("NextButton", 2, flower), "btnT1").At(240, 470);
    return screen;
}

// The toy box: numbers 1 to 10 (copied big), a pot of ten counters, two
// hearts, and toys to line up.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Make a row: first, next, last.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 720, 460, Colours::leaf, {410, 362}, Hint::Board());
    CopyTray tray({802, 198, 470, 408}, 7, 66, {1200, 152}, {1100, 152});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 62);
    for (int n = 1; n <= 10; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    // btn10 is the counter pot (ten copies), btn17 the heart (two copies).
    const Thing toys[] = {Thing::Apple, Thing::Fish,  Thing::Star,   Thing::Flower, Thing::Ball,   Thing::Block,
                          Thing::Heart, Thing::Sun,   Thing::Balloon, Thing::Cloud, Thing::House, Thing::Triangle,
                          Thing::Circle, Thing::Square};
    int toy = 0;
    for (int i = 10; i < 41; ++i) {
        if (i == 10) {
            tray.Add(ContentSymbols::Counter(movie, Colours::coral, 64), Hint::Piece("counter"));
        } else if (i == 17) {
            tray.Add(ContentSymbols::PieceCard(movie, Thing::Heart, Things::Colour(Thing::Heart), 62), Hint::Piece("heart"));
        } else {
            const Thing thing = toys[toy++ % 14];
            tray.Add(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), 62), Hint::Piece(Things::Name(thing)));
        }
    }
    tray.Place(screen);
    return screen;
}

// Bear's stones above, the chick's below; each picker switches on its path.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap Bear or the chick. Then tap its stones in order.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    screen.GroupMat(1180, 190, Colours::cocoa, {640, 250});
    screen.GroupMat(1180, 190, Colours::sun, {640, 480});
    ClipDraft& bear = BearFigure(movie);
    ClipDraft& chick = ChickFigure(movie);
    root.Put(Picker(movie, "BearPicker", bear, Colours::peach), "color1").At(110, 250).Hint(Hint::MarkerOf("bear"));
    root.Put(Picker(movie, "ChickPicker", chick, Colours::butter), "color0").At(110, 480).Hint(Hint::MarkerOf("chick"));

    auto row = [](double y) {
        std::vector<Point> stones;
        for (int i = 0; i < 11; ++i) stones.push_back({300.0 + i * 88, y + (i % 2 ? -28 : 28)});
        return stones;
    };
    Steps::PlacePath(screen, {"btn", 1, "line", 1, 10, "mc1", &bear, "bear", Colours::cocoa, 80}, {210, 290}, row(250));
    Steps::PlacePath(screen, {"btn1_", 0, "line1_", 0, 10, "mc2", &chick, "chick", Colours::orange, 80}, {210, 520},
                     row(480));
    return screen;
}

// Five cards counted one to five, onto the numbers in a row.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Put the cards in order: one, two, three, four, five.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.GroupMat(1080, 200, Colours::sky, {640, 250});
    for (int i = 0; i < 5; ++i) NumeralSlot(screen, Name("area", i), i + 1, {240.0 + i * 200, 250}, 150);
    const int row[] = {3, 0, 4, 2, 1};
    for (int place = 0; place < 5; ++place) {
        const int i = row[place];
        screen.CountPiece(Name("mc", i), Thing::Apple, i + 1, {240.0 + place * 200, 500}, 140);
    }
    return screen;
}

// Join the dots from 1 to 10: a star.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Tap the dots from one to ten. What do you see?",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    std::vector<Point> dots;
    for (int k = 0; k < 10; ++k) {
        const double angle = (-90 + k * 36) * 3.14159265 / 180;
        const double radius = k % 2 ? 100 : 230;
        dots.push_back({640 + radius * std::cos(angle), 375 + radius * std::sin(angle)});
    }
    JoinTheDots(screen, dots, 1, Colours::orange, [](ClipDraft& root) {
        root.Draw(Draw::Star(640, 375, 230, 100).Fill(Colours::butter, 0.5));
    });
    return screen;
}

// Join the dots from 1 to 10: a crown.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Tap the dots from one to ten. Make a crown!",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const std::vector<Point> dots = {{360, 540}, {360, 300}, {470, 420}, {560, 230}, {640, 400},
                                     {720, 230}, {810, 420}, {920, 300}, {920, 540}, {640, 540}};
    JoinTheDots(screen, dots, 0, Colours::purple, [&](ClipDraft& root) {
        root.Draw(Draw::Polygon(dots).Fill(Colours::sun, 0.35));
    });
    return screen;
}

// Four bears to stand in a row from small to big.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Put the bears in a row, from small to big.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const double sizes[] = {70, 100, 130, 160};
    root.Draw(Draw::Rect(120, 360, 1040, 14).Fill(Colours::cocoa));
    for (int i = 0; i < 4; ++i) {
        const double box = sizes[i] + 30, x = 260 + i * 250;
        const std::string match = "bear" + std::to_string(i + 1);
        ClipDraft& slot = movie.Symbol(Name("BearSlot", i));
        SharedArt::SlotPlace(slot, box, box);
        slot.Put(ContentSymbols::Bear(movie, sizes[i])).Alpha(0.3);
        root.Put(slot, Name("area", i)).At(x, 350 - box / 2).Hint(Hint::Slot(match));
        screen.Swatch({x, 400}, Colours::sun, 10 + i * 3);
    }
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place) {
        const int i = row[place];
        const double box = sizes[i] + 30;
        ClipDraft& card = movie.Symbol(Name("BearCard", i));
        SharedArt::PieceCard(card, box, box, Colours::paper);
        card.Put(ContentSymbols::Bear(movie, sizes[i]));
        // Pieces sit on the same floor line, so bigger looks bigger.
        root.Put(card, Name("btn", i)).At(260 + place * 250, 600 - box / 2).Hint(Hint::Piece("bear" + std::to_string(i + 1)));
    }
    return screen;
}

// The chick walks to its mother: pick up the crayon, then the stones 1 to 10.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Pick up the crayon. Then tap the stones one to ten.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::RoundRect(230, 140, 1000, 460, 60).Fill(Colours::mint, 0.6).Stroke(4, Colours::leaf));
    // The mother hen waits at the end of the path.
    Chick(root, 1140, 220, 130);
    screen.Marker({120, 470});
    std::vector<Point> stones;
    for (int i = 0; i < 10; ++i) {
        const double t = i / 9.0;
        stones.push_back({340 + t * 700, 520 - t * 260 + (i % 2 ? -40 : 40)});
    }
    Steps::PlacePath(screen, {"btn", 1, "line", 1, 10, "mc1", &ChickFigure(movie), "", Colours::orange, 86},
                     {300, 360}, stones);
    return screen;
}

// Two rows of numbers counting down: by twos above, the others below.
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Put each number on its dots. Count down the rows.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const int wanted[] = {10, 8, 6, 4, 2, 9, 7, 5, 3, 2};
    for (int i = 0; i < 10; ++i) {
        const Point at{300.0 + (i % 5) * 170, i < 5 ? 200.0 : 350.0};
        CountingKit::DotNumberSlot(screen, Name("area", i), wanted[i], at, 124);
    }
    const int numbers[] = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int row[] = {4, 9, 1, 6, 0, 8, 3, 7, 2, 5};
    ClipDraft& card = ContentSymbols::NumeralCard(movie, 96);
    for (int place = 0; place < 10; ++place) {
        const int i = row[place];
        root.Put(card, Name("btn", i)).At(100.0 + place * 120, 530).Hint(Hint::Piece(std::to_string(numbers[i])));
    }
    return screen;
}

// Ten numbers to line up, ten first and down to one.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Line up the numbers from ten down to one.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    // The row to stand in: places left to right with ten dots down to one.
    root.Draw(Draw::Rect(60, 312, 1160, 10).Fill(Colours::cocoa));
    for (int k = 0; k < 10; ++k) {
        const int n = 10 - k;
        ClipDraft& place = movie.Symbol(Name("Place", n));
        SharedArt::SlotPlace(place, 108, 130);
        SharedArt::Dots(place, n, 0, 30, n > 6 ? 6 : 8);
        root.Put(place, Name("place", k)).At(118.0 + k * 116, 240).Hint(Hint::Area(std::to_string(n)));
    }
    root.Draw(Draw::Arrow(640, 350, 160, 30, false).Fill(Colours::sky));
    // b i shows i + 1, mixed in two rows below.
    const int row[] = {4, 8, 1, 6, 9, 0, 3, 7, 2, 5};
    for (int place = 0; place < 10; ++place) {
        const int i = row[place];
        const std::string id = Name("NumberPiece", i + 1);
        ClipDraft& piece = movie.Symbol(id);
        SharedArt::PieceCard(piece, 96, 110, Colours::butter);
        piece.WriteCentred(std::to_string(i + 1), Lettering::Numeral(48), 0, -16, 96);
        SharedArt::Dots(piece, i + 1, 0, 34, i + 1 > 6 ? 4 : 5);
        root.Put(piece, Name("b", i)).At(160.0 + (place % 5) * 240, place < 5 ? 430 : 550).Hint(
            Hint::Piece(std::to_string(i + 1)));
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Game7(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set06", "content", "content set 6: first and next (lesson 6)", Make}); }

}  // namespace art::Set06
