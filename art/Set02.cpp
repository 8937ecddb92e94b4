// Content set 2 (lesson folder 2, "Find the One"): looking closely, and
// finding the one that is right, the one that is different, and one among
// many. Bear's balloons in the story; one bird and many birds; numbers next
// to that many things; and rows of choices that ask for a number of dots.
#include <string>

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

// The round buttons of the story and the exploration: a face with a picture.
ClipDraft& PictureButton(MovieDraft& movie, const std::string& id, std::uint32_t colour,
                         const std::function<void(ClipDraft&)>& picture) {
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& button = movie.Symbol(id);
    SharedArt::ButtonFace(button, 0, 0, 58, colour);
    picture(button);
    button.Stop(1);
    return button;
}

// Bear holds five red balloons and one blue one; tapping Bear tells the story.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Tap Bear to hear a story about balloons.", {B::Return, B::Intro});
    screen.Sound(1, "Bear has lots of red balloons. But look! Just one balloon is blue. Can you find the blue one?");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    Pictures::Sun(root, 1110, 190, 110);
    Pictures::Cloud(root, 250, 190, 150);

    // The balloons sway together on a loop.
    ClipDraft& bunch = movie.Symbol("Balloons");
    bunch.Frames(48);
    const Point tops[] = {{-150, -150}, {-75, -200}, {0, -220}, {75, -200}, {150, -150}, {-40, -120}};
    for (int i = 0; i < 6; ++i) {
        bunch.Draw(Draw::Line(0, 0, tops[i].x, tops[i].y + 60).Stroke(2, Colours::inkSoft));
        ClipDraft& balloon = movie.Symbol(Name("Balloon", i));
        Pictures::Balloon(balloon, 0, 0, 130, i == 3 ? Colours::blue : Colours::red);
        bunch.Put(balloon).At(tops[i].x, tops[i].y).Tween(24).At(tops[i].x + 8, tops[i].y - 6).Tween(48).At(tops[i].x, tops[i].y);
    }
    root.Put(bunch).At(700, 420);
    ClipDraft& bear = PictureButton(movie, "BearButton", Colours::mint, [&](ClipDraft& button) {
        button.Put(ContentSymbols::Bear(movie, 100)).At(0, 2);
    });
    root.Put(bear, "btn0").At(700, 470).Scale(1.7);
    // A speech bubble says "tap me to hear".
    root.Draw(Draw::Cloud(880, 450, 110, 70).Fill(Colours::paper).Stroke(3, Colours::sand));
    root.Draw(Draw::Circle(852, 450, 7).Fill(Colours::inkSoft));
    root.Draw(Draw::Circle(880, 450, 7).Fill(Colours::inkSoft));
    root.Draw(Draw::Circle(908, 450, 7).Fill(Colours::inkSoft));
    return screen;
}

// One bird flies to the branch, or many birds sit in the tree.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the buttons. Is there one bird, or are there many?",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "Look! One bird. Just one.");
    screen.Sound(2, "Now there are many birds. Many, many birds!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    // The tree.
    root.Draw(Draw::RoundRect(700, 300, 60, 300, 20).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::RoundRect(500, 330, 460, 26, 13).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::Cloud(730, 230, 460, 230).Fill(Colours::leaf).Stroke(4, Colours::green));

    ClipDraft& bird = movie.Symbol("Bird");
    bird.Draw(Draw::Ellipse(0, 0, 34, 26).Fill(Colours::sun).Stroke(3, Colours::ink));
    bird.Draw(Draw::Circle(24, -18, 17).Fill(Colours::sun).Stroke(3, Colours::ink));
    bird.Draw(Draw::Polygon({{38, -20}, {52, -14}, {38, -10}}).Fill(Colours::orange).Stroke(2, Colours::ink));
    bird.Draw(Draw::Circle(28, -21, 3.5).Fill(Colours::ink));
    bird.Draw(Draw::Ellipse(-6, -2, 18, 11).Fill(Colours::orange, 0.7)).Rotate(-20);

    // mc0: resting out of sight on frame 1; from frame 2 one bird flies in.
    ClipDraft& flight = movie.Symbol("OneBird");
    flight.Frames(36).Stop(1).StopAtEnd();
    flight.Put(bird).Span(2).At(560, -260).Scale(0.8).Tween(20).At(200, -120).Scale(1).Tween(36).At(0, 0);
    root.Put(flight, "mc0").At(560, 305);

    ClipDraft& many = movie.Symbol("ManyBirds");
    const Point perches[] = {{-180, 0}, {-110, -90}, {-30, -150}, {60, -110}, {150, -60}, {230, 0}, {40, -20}};
    for (Point p : perches) many.Put(bird).At(p.x, p.y).Scale(0.8);
    root.Put(many, "mc1").At(730, 300);

    ClipDraft& number = movie.Symbol("NumberOne");
    number.Draw(Draw::Box(0, 0, 120, 150, 22).Fill(Colours::paper).Stroke(5, Colours::sun));
    number.WriteCentred("1", Lettering::Numeral(84), 0, -14, 110);
    SharedArt::Dots(number, 1, 0, 48, 12);
    root.Put(number, "numMc").At(1110, 330);

    ClipDraft& one = PictureButton(movie, "OneButton", Colours::sun, [&](ClipDraft& button) {
        button.Put(bird).At(-4, 6).Scale(0.7);
    });
    ClipDraft& lots = PictureButton(movie, "ManyButton", Colours::sky, [&](ClipDraft& button) {
        for (Point p : {Point{-20, 14}, Point{18, 16}, Point{-2, -14}}) button.Put(bird).At(p.x, p.y).Scale(0.42);
    });
    root.Put(one, "btnT0").At(150, 270);
    root.Put(lots, "btnT1").At(150, 450);
    return screen;
}

// A tray of numbers 1 to 9, two kinds of counters and 1 to 8 of eight things.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put a number by that many things.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 760, 470, Colours::leaf, {430, 365}, Hint::Board());
    CopyTray tray({892, 128, 360, 476}, 6, 58, {848, 560}, {848, 450});
    for (int n = 1; n <= 9; ++n) tray.Add(ContentSymbols::NumeralCard(movie, 46), Hint::Piece("number"));
    tray.Add(ContentSymbols::Counter(movie, Colours::coral, 40), Hint::Piece("counter"));
    tray.Add(ContentSymbols::Counter(movie, Colours::sky, 40), Hint::Piece("counter"));
    const Thing things[] = {Thing::Sun, Thing::Heart, Thing::Fish, Thing::Apple, Thing::Star, Thing::Flower, Thing::Ball, Thing::Block};
    for (int k = 0; k < 8; ++k)
        for (int copy = 0; copy <= k; ++copy)
            tray.Add(ContentSymbols::Picture(movie, things[k], Things::Colour(things[k]), 46), Hint::Piece(Things::Name(things[k])));
    tray.Place(screen);
    return screen;
}

// Two big pictures to colour, and two rows of nine with one that is different.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Colour like the dots. Mark the one that is different.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00;  // the screen's palette
    screen.PaintBox({90, 300}, 2);
    screen.Palette(0, red, {90, 240});
    screen.Palette(1, yellow, {90, 360});
    screen.Marker({90, 530});

    struct Panel {
        double x;
        Thing big;
        std::uint32_t colour;
        Thing same, different;
        int odd;  // the place of the different one among the nine
    };
    const Panel panels[] = {{450, Thing::Star, yellow, Thing::Ball, Thing::Block, 5},
                            {990, Thing::Apple, red, Thing::Apple, Thing::Flower, 3}};
    for (int p = 0; p < 2; ++p) {
        const Panel& panel = panels[p];
        screen.GroupMat(520, 400, p ? Colours::coral : Colours::sun, {panel.x, 370});
        const Point big{panel.x - 150, 370};
        screen.Patch(Name("btnA", p), Things::Region(panel.big, 0, 0, 170), big, Hint::Patch(panel.colour));
        screen.Swatch({big.x + 50, big.y + 105}, panel.colour);
        for (int i = 0; i < 9; ++i) {
            const bool odd = i == panel.odd;
            const Thing thing = odd ? panel.different : panel.same;
            screen.Choice(Name("btn", p * 9 + i), "Mark_" + Things::Name(thing), 92, 92, 2,
                          [&](ClipDraft& clip) { Things::Draw(clip, thing, 0, 0, 62); },
                          {panel.x + 10 + (i % 3) * 104, 266.0 + (i / 3) * 104}, odd);
        }
    }
    return screen;
}

// Cards with one to six things, onto the dots that show the same number.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Match each card to the same number of dots.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const Thing things[] = {Thing::Apple, Thing::Star, Thing::Fish, Thing::Heart, Thing::Flower, Thing::Ball};
    for (int i = 0; i < 6; ++i) screen.DotSlot(Name("area", i), i + 1, {165.0 + i * 190, 255}, 150);
    const int row[] = {3, 0, 5, 1, 4, 2};
    for (int place = 0; place < 6; ++place) {
        const int i = row[place];
        screen.CountPiece(Name("btn", i), things[i], i + 1, {165.0 + place * 190, 500}, 140);
    }
    return screen;
}

// Bear's three balloons, each wanting the colour of its dot.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour each balloon like the dot beside it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;  // the screen's palette
    screen.PaintBox({110, 370}, 3);
    screen.Palette(0, red, {110, 250});
    screen.Palette(1, yellow, {110, 370});
    screen.Palette(2, blue, {110, 490});
    screen.Root().Put(ContentSymbols::Bear(screen.Movie(), 200)).At(700, 500);
    const Point balloons[] = {{480, 230}, {700, 200}, {920, 230}};
    const std::uint32_t wants[] = {yellow, red, blue};
    for (int i = 0; i < 3; ++i) {
        const Point b = balloons[i];
        screen.Root().Draw(Draw::Line(b.x, b.y + 92, 700, 470).Stroke(3, Colours::inkSoft));
        screen.Patch(Name("btn", i), Draw::Ellipse(0, 0, 72, 90), b, Hint::Patch(wants[i]));
        screen.Swatch({b.x + 100, b.y + 40}, wants[i]);
    }
    return screen;
}

// A question card and the choices of a marking game: the crayon color0, the
// card at the left, and the buttons in a row.
struct Marking {
    const char* label;
    const char* intro;
    int markedFrame;
};

ContentScreen MarkingScreen(const Marking& m, std::initializer_list<StandardButton> buttons,
                            const ContentScreen::Face& question) {
    ContentScreen screen(lesson, m.label, m.intro, buttons);
    screen.Marker({110, 520});
    screen.QuestionCard({170, 300}, 190, 190, question);
    screen.Root().Draw(Draw::Arrow(310, 300, 70, 50).Fill(Colours::sand));
    return screen;
}

// Find the blue fish like the one on the card, among red fish.
ContentScreen Game4() {
    ContentScreen screen = MarkingScreen({"Game4", "Find the fish that is like the card, and mark it.", 1},
                                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next},
                                         [](ClipDraft& card) { Things::Draw(card, Thing::Fish, 0, 0, 130, Colours::blue); });
    screen.Root().Draw(Draw::Box(800, 370, 800, 400, 60).Fill(Colours::mist).Stroke(4, Colours::sky));
    const Point decoys[] = {{520, 260}, {700, 470}, {1040, 250}, {1080, 480}, {860, 300}};
    for (Point d : decoys)
        screen.Root().Put(ContentSymbols::Picture(screen.Movie(), Thing::Fish, Colours::red, 110)).At(d.x, d.y);
    screen.Choice("btn0", "BlueFish", 140, 120, 1, [](ClipDraft& clip) { Things::Draw(clip, Thing::Fish, 0, 0, 110, Colours::blue); },
                  {560, 470}, true);
    return screen;
}

// Two plates: mark the one with as many apples as the card has dots.
ContentScreen Game5() {
    ContentScreen screen = MarkingScreen({"Game5", "Mark the plate with as many apples as the dots.", 1},
                                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next},
                                         [](ClipDraft& card) { SharedArt::Dots(card, 3, 0, 0, 20); });
    auto plate = [](int apples) {
        return [apples](ClipDraft& clip) {
            clip.Draw(Draw::Ellipse(0, 10, 120, 80).Fill(Colours::white).Stroke(4, Colours::sand));
            Things::DrawMany(clip, Thing::Apple, apples, 0, 8, 70, 76);
        };
    };
    screen.Choice("btn1", "Plate2", 280, 220, 1, plate(2), {560, 370}, false);
    screen.Choice("btn0", "Plate3", 280, 220, 1, plate(3), {920, 370}, true);
    return screen;
}

// Three flowers are the same; the fourth is different.
ContentScreen Game6() {
    ContentScreen screen = MarkingScreen({"Game6", "Three are the same. Mark the one that is different.", 2},
                                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next},
                                         [](ClipDraft& card) {
                                             card.WriteCentred("?", Lettering::Numeral(120), 0, 0, 180);
                                         });
    for (int i = 0; i < 4; ++i) {
        const bool odd = i == 2;
        screen.Choice(Name("btn", i), odd ? "FlowerSun" : "FlowerRose", 170, 200, 2,
                      [odd](ClipDraft& clip) { Pictures::Flower(clip, 0, -10, 140, odd ? Colours::sun : Colours::rose); },
                      {480.0 + i * 200, 370}, odd);
    }
    return screen;
}

// A picture coloured by its dots: the sun's seven parts yellow, nine
// raindrops blue, eight apples red. Each patch holds its colours as frames.
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Colour each part like its little dot.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    // The palette's colours by index, and the frames that show them.
    const std::uint32_t colours[] = {Colours::blue, Colours::red, Colours::yellow};
    screen.PaintBox({90, 370}, 3);
    for (int c = 0; c < 3; ++c) screen.Palette(c, colours[c], {90, 250.0 + c * 120});

    // Frame 1: white with the dot of its colour; frame c + 2: colour c.
    auto patchSymbol = [&](const std::string& id, const Drawing& region, int wants, double dot) -> ClipDraft& {
        if (movie.Has(id)) return movie.Symbol(id);
        ClipDraft& patch = movie.Symbol(id);
        patch.Frames(4);
        for (int f = 1; f <= 4; ++f) {
            Drawing fill = region;
            fill.Fill(f == 1 ? Colours::white : colours[f - 2]).Stroke(3.5, Colours::ink);
            patch.Draw(fill).Span(f, f);
            patch.Stop(f);
        }
        patch.Draw(Draw::Circle(0, 0, dot).Fill(colours[wants]).Stroke(2, Colours::ink)).Span(1, 1);
        return patch;
    };
    auto place = [&](ClipDraft& symbol, int index, Point at, double rotation, int wants) {
        root.Put(symbol, Name("btn", index)).At(at.x, at.y).Rotate(rotation).Hint(Hint::Patch(colours[wants]));
    };

    // Nine raindrops (colour 0) under a cloud.
    root.Draw(Draw::Cloud(1010, 200, 300, 150).Fill(Colours::white).Stroke(4, Colours::sky));
    ClipDraft& drop = patchSymbol("Drop", Draw::Path("M 0 -30 Q 22 0 20 12 Q 16 32 0 32 Q -16 32 -20 12 Q -22 0 0 -30 Z"), 0, 7);
    for (int i = 0; i < 9; ++i) place(drop, i, {900.0 + (i % 3) * 100 + (i / 3 % 2) * 30, 320.0 + (i / 3) * 90}, 0, 0);
    // Eight apples (colour 1) in the tree.
    root.Draw(Draw::RoundRect(595, 420, 50, 180, 16).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::Cloud(620, 330, 330, 250).Fill(Colours::leaf).Stroke(4, Colours::green));
    ClipDraft& apple = patchSymbol("TreeApple", Draw::Circle(0, 0, 27), 1, 7);
    const Point apples[] = {{520, 280}, {600, 240}, {690, 270}, {750, 340}, {530, 370}, {620, 330}, {700, 400}, {580, 420}};
    for (int i = 0; i < 8; ++i) place(apple, 16 + i, apples[i], 0, 1);
    // The sun (colour 2): its face and six rays.
    ClipDraft& disc = patchSymbol("SunDisc", Draw::Circle(0, 0, 58), 2, 10);
    ClipDraft& ray = patchSymbol("SunRay", Draw::Polygon({{-16, 0}, {16, 0}, {0, -42}}), 2, 5);
    const Point sun{300, 270};
    place(disc, 9, sun, 0, 2);
    for (int r = 0; r < 6; ++r) {
        const double a = r * 60 * 3.14159265358979 / 180;
        place(ray, 10 + r, {sun.x + 80 * std::sin(a), sun.y - 80 * std::cos(a)}, r * 60, 2);
    }
    return screen;
}

// Six rows of three: in each, the one with as many things as the card has dots.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Take the crayon. In each row, mark the one like the card.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    screen.Marker({70, 560});
    struct Row {
        int dots;
        Thing thing;
        int counts[3];
    };
    // The right one in each row: btn2, btn3, btn8, btn10, btn12, btn17.
    const Row rows[] = {{2, Thing::Apple, {1, 3, 2}}, {3, Thing::Star, {3, 1, 2}},  {1, Thing::Fish, {2, 3, 1}},
                        {4, Thing::Heart, {2, 4, 3}}, {5, Thing::Ball, {5, 4, 3}}, {3, Thing::Flower, {1, 2, 3}}};
    for (int r = 0; r < 6; ++r) {
        const Row& row = rows[r];
        const double x = r < 3 ? 160 : 700, y = 200 + (r % 3) * 150;
        screen.QuestionCard({x, y}, 110, 110, [&](ClipDraft& card) { SharedArt::Dots(card, row.dots, 0, 0, 11); });
        for (int i = 0; i < 3; ++i) {
            const int count = row.counts[i];
            screen.Choice(Name("btn", r * 3 + i), "Many_" + Things::Name(row.thing) + std::to_string(count), 124, 124, 2,
                          [&](ClipDraft& clip) {
                              Things::DrawMany(clip, row.thing, count, 0, 0, count > 4 ? 34 : 40, count > 4 ? 34 : 42);
                          },
                          {x + 140 + i * 136, y}, count == row.dots);
        }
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
