// Content set 1 (lesson folder 1, "Sort into Groups"): things that belong
// together go together. Bear tidies up in the story; the child sorts apples
// and fish, builds groups from a toy box, puts pictures and shapes with
// their groups, colours things like their dots and fills three boxes.
#include <string>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set01 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 1;

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

// Bear puts three balls into the red box and three blocks into the blue one.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear puts the balls in one box and the blocks in the other.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 144;
    story.Frames(frames).StopAtEnd();

    auto box = [&](double cx, std::uint32_t hue) {
        story.Draw(Draw::Box(cx, 470, 250, 150, 18).Fill(hue).Stroke(4, Colours::ink));
        story.Draw(Draw::Box(cx, 405, 270, 26, 10).Fill(hue).Stroke(4, Colours::ink));
    };
    box(240, Colours::coral);
    box(1040, Colours::sky);
    story.Put(ContentSymbols::Bear(movie, 240))
        .At(640, 400)
        .Tween(60).At(640, 388).Tween(110).At(640, 400).Tween(124).At(640, 372).Tween(136).At(640, 400);

    ClipDraft& ball = ContentSymbols::Picture(movie, Thing::Ball, Colours::coral, 70);
    ClipDraft& block = ContentSymbols::Picture(movie, Thing::Block, Colours::sky, 66);
    const Point toys[] = {{470, 560}, {820, 565}, {560, 585}, {740, 545}, {420, 590}, {880, 590}};
    for (int i = 0; i < 6; ++i) {
        const bool isBall = i % 2 == 0;
        const int move = 14 + i * 15;
        const double intoX = (isBall ? 190.0 : 990.0) + (i / 2) * 50;
        story.Put(isBall ? ball : block)
            .At(toys[i].x, toys[i].y)
            .Hold(move).Tween(move + 8).At((toys[i].x + intoX) / 2, 300).Tween(move + 14).At(intoX, 392);
    }
    screen.Root().Put(story);
    return screen;
}

// A woven basket, open at the top, filling a width x height place.
void Basket(ClipDraft& clip, double width, double height) {
    const double w = width / 2, top = -height * 0.18, bottom = height / 2 - 6;
    clip.Draw(Draw::Arc(0, top, w * 0.62, -80, 80).Stroke(14, Colours::cocoa));  // the handle
    clip.Draw(Draw::Arc(0, top, w * 0.62, -80, 80).Stroke(4, Colours::ink, 0.5));
    const Drawing body = Draw::Polygon({{-w, top}, {w, top}, {w * 0.8, bottom}, {-w * 0.8, bottom}});
    Drawing shadow = body;
    clip.Draw(shadow.Fill(Colours::ink, 0.15)).At(4, 6);
    Drawing wicker = body;
    clip.Draw(wicker.Fill(Colours::peach).Stroke(4, Colours::ink));
    for (int i = 1; i < 4; ++i) {
        const double y = top + (bottom - top) * i / 4, inset = 0.2 * w * i / 4;
        clip.Draw(Draw::Line(-w + inset + 6, y, w - inset - 6, y).Stroke(4, Colours::cocoa, 0.7));
    }
    for (int i = -3; i <= 3; ++i)
        clip.Draw(Draw::Line(i * w * 0.27, top + 4, i * w * 0.22, bottom - 4).Stroke(3, Colours::cocoa, 0.45));
    clip.Draw(Draw::Box(0, top, width + 12, 18, 9).Fill(Colours::cocoa).Stroke(4, Colours::ink));  // the rim
}

// A pond of blue water with ripples and a few reeds on its bank.
void Pond(ClipDraft& clip, double width, double height) {
    clip.Draw(Draw::Ellipse(0, 8, width / 2, height / 2 - 8).Fill(Colours::leaf, 0.5));
    clip.Draw(Draw::Ellipse(0, 12, width / 2 - 14, height / 2 - 24).Fill(Colours::sky).Stroke(4, Colours::ink));
    for (const Point ripple : {Point{-110, 40}, Point{90, -20}, Point{30, 70}})
        clip.Draw(Draw::Arc(ripple.x, ripple.y, 26, -60, 60).Stroke(4, Colours::white, 0.8));
    for (const double x : {-width / 2 + 18, width / 2 - 22}) {
        clip.Draw(Draw::Line(x, 40, x - 6, -40).Stroke(5, Colours::green));
        clip.Draw(Draw::Ellipse(x - 7, -48, 6, 16).Fill(Colours::cocoa));
    }
}

// Six pieces to move anywhere; a basket for the apples and a pond for the fish.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Put the apples in the basket and the fish in the pond.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Area("mat0", Thing::Apple, 440, 270, Colours::cocoa, {330, 290},
                [](ClipDraft& clip) { Basket(clip, 440, 270); });
    screen.Area("mat1", Thing::Fish, 440, 270, Colours::sky, {950, 290},
                [](ClipDraft& clip) { Pond(clip, 440, 270); });
    const Thing order[] = {Thing::Apple, Thing::Fish, Thing::Fish, Thing::Apple, Thing::Apple, Thing::Fish};
    for (int i = 0; i < 6; ++i) screen.Piece(Name("btn", i), order[i], {265.0 + i * 150, 525}, 112);
    return screen;
}

// A toy box of twelve things, one copy each (twice its size on the table),
// to build groups on the table. The rotate button turns a copy a degree
// back at a time, and its arrow says so.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the toy box. Make groups of things that go together.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    screen.Area("board", 880, 420, Colours::leaf, {510, 370}, Hint::Board());
    CopyTray tray({990, 196, 244, 404}, 3, 78, {1185, 150}, {1085, 150});
    tray.TurnsClockwise(false);
    const Thing kinds[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart};
    for (int i = 0; i < 12; ++i) {
        Thing thing = kinds[i % 4];
        tray.Add(ContentSymbols::PieceCard(screen.Movie(), thing, Things::Colour(thing), 62),
                 Hint::Piece(Things::Name(thing)));
    }
    tray.Place(screen);
    return screen;
}

// Two of each kind on the shadows; the mats around the pairs appear on Check.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Put each picture on its shadow. Then tap the green tick.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    const Thing kinds[] = {Thing::Apple, Thing::Fish, Thing::Star};
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::sun};
    for (int k = 0; k < 3; ++k) screen.GroupMat(330, 250, hues[k], {250.0 + k * 390, 290});
    for (int k = 0; k < 3; ++k) screen.Area(Name("area", k), kinds[k], 330, 250, hues[k], {250.0 + k * 390, 290}).Hidden();
    for (int i = 0; i < 6; ++i) screen.Slot(Name("mc", i), kinds[i / 2], {250.0 + (i / 2) * 390 + (i % 2 ? 78 : -78), 300}, 128);
    // In a row below, mixed: btn0 and btn1 are apples, btn2 and btn3 fish, btn4 and btn5 stars.
    const int row[] = {2, 0, 4, 3, 5, 1};
    for (int place = 0; place < 6; ++place) {
        const int i = row[place];
        screen.Piece(Name("btn", i), kinds[i / 2], {200.0 + place * 176, 530}, 112);
    }
    return screen;
}

// Four groups, each with an empty place; each picture goes to its friends.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Drag each picture to the group where it belongs.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const Thing kinds[] = {Thing::Apple, Thing::Fish, Thing::Flower, Thing::Star};
    // The flowers' mat is plum: a rose one reads as the apples' pink.
    const std::uint32_t hues[] = {Colours::coral, Colours::sky, Colours::plum, Colours::sun};
    for (int k = 0; k < 4; ++k) {
        const double x = 190 + k * 300;
        screen.GroupMat(270, 270, hues[k], {x, 285});
        for (double side : {-58.0, 58.0}) screen.Root().Put(ContentSymbols::Picture(screen.Movie(), kinds[k], Things::Colour(kinds[k]), 78)).At(x + side, 205);
        screen.Slot(Name("mc", k), kinds[k], {x, 335}, 124);
    }
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place) screen.Piece(Name("btn", row[place]), kinds[row[place]], {340.0 + place * 200, 530}, 112);
    return screen;
}

// Four groups of shapes in one colour; each shape goes with its own kind,
// onto a slot that shows it in that colour, on mats of four colours.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Put each shape with the shapes that look the same.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const Thing shapes[] = {Thing::Circle, Thing::Square, Thing::Triangle, Thing::Heart};
    const Point places[] = {{250, 250}, {660, 250}, {250, 480}, {660, 480}};
    for (int k = 0; k < 4; ++k) {
        const Point m = places[k];
        const std::uint32_t mats[] = {Colours::berry, Colours::sun, Colours::sky, Colours::plum};
        screen.GroupMat(380, 200, mats[k], m);
        for (int j = 0; j < 3; ++j)
            screen.Root().Put(ContentSymbols::Picture(screen.Movie(), shapes[k], Colours::leaf, 62)).At(m.x - 140 + j * 72, m.y);
        screen.Slot(Name("area", k), shapes[k], Colours::leaf, {m.x + 110, m.y}, 120);
    }
    screen.GroupMat(170, 490, Colours::sand, {1040, 365});
    const int column[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place)
        screen.Piece(Name("btn", column[place]), shapes[column[place]], Colours::leaf, {1040, 185.0 + place * 120}, 108);
    return screen;
}

// Stars want yellow, the fish wants blue, the clouds stay white: each shows
// its colour on the paper label beside it (a label, not a bare dot, which beside
// a cloud reads as a thought bubble), and the narration says the clouds
// stay white.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Colour each picture like its dot. The clouds stay white.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    constexpr std::uint32_t blue = 0x0000FF, yellow = 0xFFFF00;  // the screen's palette
    screen.Root().Draw(Draw::Ellipse(790, 500, 260, 90).Fill(Colours::mist).Stroke(4, Colours::sky));
    screen.PaintBox({110, 360}, 2);
    screen.Palette(0, blue, {110, 300});
    screen.Palette(1, yellow, {110, 420});

    struct Part {
        Thing thing;
        Point at;
        double size;
        bool uncoloured;
        std::uint32_t colour;
    };
    const Part parts[] = {
        {Thing::Star, {370, 205}, 120, false, yellow}, {Thing::Cloud, {500, 345}, 170, true, Colours::white},
        {Thing::Star, {630, 180}, 120, false, yellow}, {Thing::Cloud, {1000, 345}, 170, true, Colours::white},
        {Thing::Star, {860, 215}, 120, false, yellow}, {Thing::Fish, {760, 500}, 170, false, blue},
        {Thing::Star, {1090, 185}, 120, false, yellow},
    };
    for (int i = 0; i < 7; ++i) {
        const Part& p = parts[i];
        screen.Patch(Name("btn", i), Things::Region(p.thing, 0, 0, p.size), p.at,
                     p.uncoloured ? Hint::Uncoloured() : Hint::Patch(p.colour));
        screen.SwatchTag({p.at.x + p.size * 0.5 + 42, p.at.y + p.size * 0.25}, p.colour);
    }
    // The fish's eye, above its patch so that it stays when the fish is blue.
    screen.Root().Draw(Draw::Circle(760 - 170 * 0.24, 500 - 170 * 0.05, 8).Fill(Colours::ink));
    return screen;
}

// Three balls, three blocks and three flowers, and three boxes for them.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put the things that go together in the same box.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    const std::uint32_t boxes[] = {Colours::cocoa, Colours::sky, Colours::plum};
    for (int k = 0; k < 3; ++k)
        screen.Area(Name("area", k), 340, 250, boxes[k], {250.0 + k * 390, 445}, Hint::AnyGroup());
    const Thing kinds[] = {Thing::Ball, Thing::Block, Thing::Flower};
    // btn0-2 balls, btn3-5 blocks, btn6-8 flowers, mixed along the row.
    const int row[] = {0, 3, 6, 4, 1, 7, 8, 2, 5};
    for (int place = 0; place < 9; ++place) {
        const int i = row[place];
        screen.Piece(Name("btn", i), kinds[i / 3], {112.0 + place * 132, 215}, 104);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) {
    book.Add({"set01", "content", "content set 1: sort into groups (lesson 1)", Make});
}

}  // namespace art::Set01
