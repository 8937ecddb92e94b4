// Content set 11 (lesson folder 11, "Colour Fun"): colouring. A paint pot
// paints a rainbow in the story and a brush paints a flower; the child
// builds a house from big shapes, colours a caterpillar freely, colours
// stars and draws on paper, colours like the dots, marks the red things,
// puts numbers on their dot boxes and colours the balloons but not the
// clouds.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set11 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 11;

// A round patch coloured by frames: frame 1 white, frame c + 2 colours[c];
// every frame stops, so the patch shows what it is told.
ClipDraft& FrameDisc(MovieDraft& movie, double radius, const std::vector<std::uint32_t>& colours) {
    const std::string id = "FrameDisc_" + Draw::Number(radius);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& patch = movie.Symbol(id);
    const int frames = static_cast<int>(colours.size()) + 1;
    patch.Frames(frames);
    for (int frame = 1; frame <= frames; ++frame) {
        patch.Stop(frame);
        const std::uint32_t colour = frame == 1 ? Colours::white : colours[frame - 2];
        patch.Draw(Draw::Circle(0, 0, radius).Fill(colour).Stroke(4, Colours::ink)).Span(frame, frame);
        patch.Draw(Draw::Ellipse(-radius * 0.35, -radius * 0.4, radius * 0.28, radius * 0.16).Fill(Colours::white, 0.5))
            .Span(frame, frame);
    }
    return patch;
}

// A paint pot with a brush standing in it.
void PaintPot(ClipDraft& clip, double size, std::uint32_t paint) {
    const double s = size / 100;
    clip.Draw(Draw::Box(22 * s, -34 * s, 8 * s, 70 * s, 4 * s).Fill(Colours::cocoa).Stroke(3, Colours::ink)).Rotate(18);
    clip.Draw(Draw::Polygon({{-38 * s, -14 * s}, {38 * s, -14 * s}, {30 * s, 46 * s}, {-30 * s, 46 * s}})
                  .Fill(Colours::sky)
                  .Stroke(4, Colours::ink));
    clip.Draw(Draw::Ellipse(0, -14 * s, 38 * s, 11 * s).Fill(paint).Stroke(4, Colours::ink));
    clip.Draw(Draw::Path("M " + Draw::Number(-20 * s) + " " + Draw::Number(-6 * s) + " Q " + Draw::Number(-24 * s) +
                         " " + Draw::Number(16 * s) + " " + Draw::Number(-14 * s) + " " + Draw::Number(20 * s))
                  .Stroke(7 * s, paint));
}

// The rainbow's bands, outside in.
const std::uint32_t rainbow[] = {Colours::red, Colours::orange, Colours::yellow, Colours::green, Colours::blue,
                                 Colours::purple};

// A paint pot on the grass; tapped, it paints a rainbow over the hills.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Tap the paint pot. What will it paint?",
                         {B::Return, B::Intro, B::Restart});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Ellipse(640, 640, 700, 110).Fill(Colours::mint));
    Pictures::Cloud(root, 250, 200, 140);
    Pictures::Cloud(root, 1050, 190, 120);
    root.Put(ContentSymbols::Bear(movie, 200)).At(1040, 460);

    ClipDraft& arc = movie.Symbol("Rainbow");
    for (int band = 0; band < 6; ++band)
        arc.Draw(Draw::Arc(0, 0, 330 - band * 26, -80, 80).Stroke(26, rainbow[band]));
    Pictures::Sun(arc, 0, -120, 110);
    root.Put(arc, "mc0").At(560, 560);

    ClipDraft& pot = movie.Symbol("PaintPot");
    pot.Draw(Draw::Circle(0, 0, 110).Fill(Colours::butter, 0.6).Stroke(4, Colours::sun));
    PaintPot(pot, 150, Colours::red);
    root.Put(pot, "btn0").At(560, 400);
    return screen;
}

// A white flower that a brush paints petal by petal when tapped.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the flower and watch the brush paint it.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "Look! The brush paints the flower. Red, yellow, blue and green!");
    MovieDraft& movie = screen.Movie();

    constexpr int frames = 72;
    const std::uint32_t petalColours[] = {Colours::red, Colours::yellow, Colours::blue, Colours::green,
                                          Colours::red, Colours::yellow, Colours::blue, Colours::green};
    ClipDraft& flower = movie.Symbol("PaintedFlower");
    flower.Frames(frames).Stop(1).StopAtEnd();
    // A round card behind, so that a tap anywhere on the flower lands.
    flower.Draw(Draw::Circle(0, 0, 230).Fill(Colours::paper).Stroke(4, Colours::sand));
    flower.Draw(Draw::Line(0, 60, 0, 220).Stroke(12, Colours::leaf));
    const double petalRadius = 55, ring = 105;
    for (int p = 0; p < 8; ++p) {
        const double angle = p * std::numbers::pi / 4;
        const double x = std::sin(angle) * ring, y = -std::cos(angle) * ring;
        flower.Draw(Draw::Circle(x, y, petalRadius).Fill(Colours::white).Stroke(4, Colours::ink));
        // Painted as the brush reaches it, and so to the end.
        const int painted = 6 + p * 7;
        flower.Draw(Draw::Circle(x, y, petalRadius).Fill(petalColours[p]).Stroke(4, Colours::ink)).Span(painted);
    }
    flower.Draw(Draw::Circle(0, 0, 52).Fill(Colours::sun).Stroke(4, Colours::ink));

    ClipDraft& brush = movie.Symbol("Brush");
    brush.Draw(Draw::Box(0, -70, 14, 120, 6).Fill(Colours::cocoa).Stroke(3, Colours::ink));
    brush.Draw(Draw::Box(0, -6, 20, 18, 3).Fill(0xC8C8C8).Stroke(3, Colours::ink));
    brush.Draw(Draw::Path("M -10 3 Q -12 26 0 34 Q 12 26 10 3 Z").Fill(Colours::ink));
    Placed stroke = flower.Put(brush).At(140, -150).Rotate(30);
    for (int p = 0; p < 8; ++p) {
        const double angle = p * std::numbers::pi / 4;
        stroke.Tween(6 + p * 7).At(std::sin(angle) * ring + 10, -std::cos(angle) * ring - 30).Rotate(30);
    }
    stroke.Tween(frames).At(140, -150).Rotate(30);
    screen.Root().Put(flower, "mc").At(640, 360).Scale(0.95);
    return screen;
}

// A box of four big shapes, one of each, to build a house, a sun and a flower.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Make a house, a sun and a flower.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 372}, Hint::Board());
    CopyTray tray({1040, 196, 190, 404}, 1, 92, {1185, 150}, {1085, 150});
    const struct {
        Thing thing;
        std::uint32_t colour;
    } shapes[] = {{Thing::Square, Colours::peach}, {Thing::Triangle, Colours::red}, {Thing::Circle, Colours::sun},
                  {Thing::Flower, Colours::rose}};
    for (const auto& shape : shapes)
        tray.Add(ContentSymbols::Picture(movie, shape.thing, shape.colour, 64), Hint::Piece(Things::Name(shape.thing)));
    tray.Place(screen);
    return screen;
}

// A caterpillar of fourteen round parts to colour any way the child likes.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap a colour, then tap the caterpillar. Any way you like!",
                         {B::Return, B::Intro, B::Restart, B::Next});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue};
    screen.PaletteColumn({100, 362}, colours);
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(720, 470, 1040, 70, 35).Fill(Colours::leaf, 0.35));

    ClipDraft& disc = FrameDisc(movie, 40, colours);
    auto place = [](int i) -> Point { return {1140.0 - i * 62, 380 + 46 * std::sin(i * 0.75)}; };
    // The tail first, so that every part lies over the one behind it.
    for (int i = 13; i >= 0; --i) {
        const Point at = place(i);
        root.Draw(Draw::Line(at.x - 10, at.y + 30, at.x - 16, at.y + 58).Stroke(6, Colours::ink));
        root.Put(disc, Name("btn", i)).At(at.x, at.y);
    }
    // The head, looking ahead, with its feelers.
    const Point head{1210, 350};
    root.Draw(Draw::Line(head.x - 10, head.y - 40, head.x - 26, head.y - 86).Stroke(5, Colours::ink));
    root.Draw(Draw::Line(head.x + 14, head.y - 40, head.x + 24, head.y - 86).Stroke(5, Colours::ink));
    root.Draw(Draw::Circle(head.x - 26, head.y - 88, 8).Fill(Colours::ink));
    root.Draw(Draw::Circle(head.x + 24, head.y - 88, 8).Fill(Colours::ink));
    Pictures::Face(root, head.x, head.y, 100, Mood::Happy, Colours::leaf);
    return screen;
}

// Ten stars to colour yellow, and a sheet of paper to draw on with its own
// four colours and four thicknesses.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Colour the stars yellow. Then draw on the paper.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr std::uint32_t yellow = 0xFFFF00;
    // Five colours: closer than the kit's steps, to fit the column.
    const std::uint32_t palette[] = {0xE60027, yellow, 0xF9ADE3, 0x00FF00, 0x00ADEE};
    screen.PaletteColumn({80, 362}, palette, 96);

    // The stars in a night-blue box whose tag shows the yellow they want.
    root.Draw(Draw::Box(345, 362, 330, 470, 40).Fill(Colours::blue, 0.2).Stroke(3, Colours::blue, 0.5));
    root.Draw(Draw::Circle(345, 160, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
    screen.Swatch({345, 160}, yellow, 19);
    for (int i = 0; i < 10; ++i) {
        const Point at{275.0 + (i % 2) * 140, 228.0 + (i / 2) * 80};
        screen.Patch(Name("btn", i), Things::Region(Thing::Star, 0, 0, 84), at, Hint::Patch(yellow));
    }

    // The paper; the drawing goes onto it.
    ClipDraft& paper = movie.Symbol("Paper");
    paper.Draw(Draw::Box(0, 0, 440, 390, 20).Fill(Colours::white).Stroke(4, Colours::sand));
    root.Put(paper, "mcBoard").At(790, 340).Hint(Hint::Canvas());

    DrawingKit::ColourBoard(screen, {1085, 300}, {1, 0, 90}, 0.8);
    DrawingKit::ThicknessBoard(screen, {790, 578}, {4, 84, 0}, 26);
    DrawingKit::Pen(screen, {1085, 540}, 1.2);
    return screen;
}

// As game 3 of lesson 2: a star, a heart and a fish, each coloured like
// the dot under it.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour each picture like the dot under it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;  // the screen's palette
    const std::uint32_t paletteColours[] = {red, yellow, blue};
    screen.PaletteColumn({110, 362}, paletteColours);
    const struct {
        Thing thing;
        double x;
        std::uint32_t colour;
    } parts[] = {{Thing::Star, 430, yellow}, {Thing::Heart, 720, red}, {Thing::Fish, 1020, blue}};
    for (int i = 0; i < 3; ++i) {
        screen.Patch(Name("btn", i), Things::Region(parts[i].thing, 0, 0, 220), {parts[i].x, 330},
                     Hint::Patch(parts[i].colour));
        screen.Swatch({parts[i].x, 500}, parts[i].colour, 22);
    }
    // The fish's eye, above its patch so that it keeps its look when coloured.
    screen.Root().Draw(Draw::Circle(1020 - 220 * 0.24, 330 - 220 * 0.05, 10).Fill(Colours::ink));
    return screen;
}

// Six pictures, three of them red; a red paint dot on the question card.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark every red thing.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({170, 270}, 150, 170, [&](ClipDraft& card) {
        card.Draw(Draw::Circle(0, 0, 46).Fill(Colours::red).Stroke(4, Colours::ink));
        card.Draw(Draw::Ellipse(-14, -16, 13, 8).Fill(Colours::white, 0.5));
    });
    screen.Marker({170, 470});
    const struct {
        Thing thing;
        std::uint32_t colour;
    } cards[] = {{Thing::Fish, Colours::blue},   {Thing::Apple, Colours::red},  {Thing::Heart, Colours::red},
                 {Thing::Star, Colours::yellow}, {Thing::Ball, Colours::green}, {Thing::Balloon, Colours::red}};
    for (int i = 0; i < 6; ++i) {
        const Thing thing = cards[i].thing;
        const std::uint32_t colour = cards[i].colour;
        const std::string id = "Card_" + Things::Name(thing) + "_" + Hint::Hex(colour).substr(1);
        screen.Choice(Name("btn", i), id, 190, 190, 2,
                      [&](ClipDraft& card) { Things::Draw(card, thing, 0, 0, 130, colour); },
                      {480.0 + (i % 3) * 250, 250.0 + (i / 3) * 230}, colour == Colours::red);
    }
    return screen;
}

// Four boxes of 4, 2, 3 and 1 dots; the numbers 1 to 4 go on them.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Put each number on the box with that many dots.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    const int dots[] = {4, 2, 3, 1};  // what area0 .. area3 ask for
    for (int k = 0; k < 4; ++k) CountingKit::DotNumberSlot(screen, Name("area", k), dots[k], {265.0 + k * 250, 260}, 170);
    ClipDraft& numeral = ContentSymbols::NumeralCard(screen.Movie(), 140);
    const int row[] = {2, 0, 3, 1};  // btn i shows i + 1
    for (int place = 0; place < 4; ++place)
        screen.Root()
            .Put(numeral, Name("btn", row[place]))
            .At(265.0 + place * 250, 500)
            .Hint(Hint::Piece(std::to_string(row[place] + 1)));
    return screen;
}

// Eight balloons that Bear holds, to colour in any colours, and five clouds
// that stay white.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Colour the balloons. Leave the clouds white.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    ClipDraft& root = screen.Root();
    const std::vector<std::uint32_t> colours = {0xFF0000, 0xFFE001, 0x00A1E2, 0x8FC41E, 0x333333};
    screen.PaletteColumn({80, 362}, colours, 96);

    const Point hand{760, 520};
    const Point balloons[] = {{520, 230}, {640, 190}, {760, 175}, {880, 190},
                              {1000, 230}, {580, 345}, {760, 315}, {940, 345}};
    for (Point p : balloons) root.Draw(Draw::Line(p.x, p.y + 54, hand.x, hand.y).Stroke(2, Colours::inkSoft));
    root.Put(ContentSymbols::Bear(screen.Movie(), 130)).At(hand.x, hand.y + 30);
    // Any colour is right for a balloon, so no balloon shows a colour it wants.
    for (int i = 0; i < 8; ++i)
        screen.Patch(Name("btn", i), Draw::Ellipse(0, 0, 44, 54), balloons[i], Hint::AnyColour());

    const Point clouds[] = {{290, 190}, {300, 430}, {1150, 160}, {1140, 420}, {470, 530}};
    for (int k = 0; k < 5; ++k) screen.Patch(Name("btn", 8 + k), Things::Region(Thing::Cloud, 0, 0, 170), clouds[k], Hint::Uncoloured());
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen :
         {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set11", "content", "content set 11: colour fun (lesson 11)", Make}); }

}  // namespace art::Set11
