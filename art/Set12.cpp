// Content set 12 (lesson folder 12, "Link and Sort"): linking. A crayon draws
// a line from each picture to its twin in the story; the child puts pictures
// on their shadows, builds a train, joins twins, joins small pictures to the
// big card like them, joins numbers to that many things and pictures to
// their colours, and sorts pictures onto their mats.
#include <cmath>
#include <numbers>
#include <functional>
#include <string>

#include "art/ContentArt.h"
#include "art/LinkKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set12 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 12;

using Side = LinkKit::Side;

// A red line that grows from `from` to `to` between two frames and stays.
void GrowingLine(MovieDraft& movie, ClipDraft& story, Point from, Point to, int start, int end) {
    if (!movie.Has("StoryLine")) movie.Symbol("StoryLine").Draw(Draw::Line(0, 0, 100, 0).Stroke(6, Colours::red));
    ClipDraft& line = movie.Symbol("StoryLine");
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
    story.Put(line)
        .Span(start)
        .At(from.x, from.y)
        .Rotate(degrees)
        .Scale(0.01, 1)
        .Tween(end)
        .At(from.x, from.y)
        .Rotate(degrees)
        .Scale(length / 100, 1);
}

// A crayon draws a line from each picture on the left to its twin on the
// right, while Bear watches.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Watch the crayon join each picture to its twin.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    // The screen's own timeline has a second frame; the screen keeps it on
    // its first while the story plays.
    screen.Root().Frames(2);
    constexpr int frames = 120;
    ClipDraft& story = movie.Symbol("Story");
    story.Frames(frames).StopAtEnd();
    const Thing left[] = {Thing::Apple, Thing::Fish, Thing::Star};
    const Thing right[] = {Thing::Star, Thing::Apple, Thing::Fish};
    auto card = [&](Thing thing, Point at) {
        story.Put(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), 110)).At(at.x, at.y);
    };
    for (int i = 0; i < 3; ++i) {
        card(left[i], {330, 200.0 + i * 150});
        card(right[i], {950, 200.0 + i * 150});
    }
    const int twinOf[] = {1, 2, 0};  // the right row of each left picture's twin
    // The crayon's tip lies at its lower left; it rests beside the cards
    // and rides the tip of each line as it grows.
    const Point tip{26, -26}, rest{640, 560};
    Placed crayon = story.Put(SharedArt::MarkerSymbol(movie)).At(rest.x, rest.y);
    for (int i = 0; i < 3; ++i) {
        const Point from{385, 200.0 + i * 150}, to{895, 200.0 + twinOf[i] * 150};
        const int start = 12 + i * 34, end = 36 + i * 34;
        GrowingLine(movie, story, from, to, start, end);
        crayon.Tween(start).At(from.x + tip.x, from.y + tip.y).Tween(end).At(to.x + tip.x, to.y + tip.y);
    }
    crayon.Tween(frames).At(rest.x, rest.y);
    story.Put(ContentSymbols::Bear(movie, 170))
        .At(1150, 480)
        .Tween(40).At(1150, 465)
        .Tween(80).At(1150, 480)
        .Tween(110).At(1150, 450)
        .Tween(frames).At(1150, 480);
    screen.Root().Put(story);
    return screen;
}

// Four shadows in a row and four pictures to put on them.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Put each picture on its shadow. Then tap the tick.",
                         {B::Return, B::Intro, B::Restart, B::Next, B::Check});
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart};
    for (int k = 0; k < 4; ++k) screen.Slot(Name("area", k), things[k], {310.0 + k * 220, 260}, 150);
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place)
        screen.Piece(Name("btn", row[place]), things[row[place]], {310.0 + place * 220, 500}, 130);
    return screen;
}

// A box of blocks, roofs, wheels and stars: two of each of the first three,
// four of the others, to build a train or a house.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Build a train with blocks and wheels.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 372}, Hint::Board());
    CopyTray tray({1040, 196, 190, 404}, 1, 80, {1185, 150}, {1085, 150});
    const struct {
        Thing thing;
        std::uint32_t colour;
    } pieces[] = {{Thing::Block, Colours::sky},   {Thing::Square, Colours::coral}, {Thing::Triangle, Colours::red},
                  {Thing::Circle, Colours::ink},  {Thing::Star, Colours::sun}};
    for (const auto& piece : pieces)
        tray.Add(ContentSymbols::Picture(movie, piece.thing, piece.colour, 60), Hint::Piece(Things::Name(piece.thing)));
    tray.Place(screen);
    return screen;
}

// Six twins in two columns: btn0 .. btn2 on the left, btn3 .. btn5 on the
// right in another order; twins are btn i and btn 5 - i.
void TwinColumns(ContentScreen& screen, const Thing (&left)[3]) {
    const int rightRows[] = {1, 0, 2};  // btn3, btn4, btn5 from the top: btn4, btn3, btn5
    for (int i = 0; i < 3; ++i)
        LinkKit::ThingCard(screen, Name("btn", i), left[i], Things::Colour(left[i]), 130, Side::Right, {380, 220.0 + i * 150},
                  Hint::Link(Things::Name(left[i])));
    for (int j = 3; j < 6; ++j) {
        const Thing twin = left[5 - j];
        LinkKit::ThingCard(screen, Name("btn", j), twin, Things::Colour(twin), 130, Side::Left, {900, 220.0 + rightRows[j - 3] * 150},
                  Hint::Link(Things::Name(twin)));
    }
}

ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap a picture, then tap its twin to join them.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    TwinColumns(screen, {Thing::Apple, Thing::Fish, Thing::Star});
    return screen;
}

// Three big cards, each with its small ones around: apples to the basket
// of apples, fish to the pond, stars to the night sky. The heart has no
// big card and stays alone.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Join each small picture to the big one like it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const struct {
        int btn;
        Thing thing;
        std::uint32_t hue;
        double y;
    } hubs[] = {{4, Thing::Apple, Colours::butter, 205}, {5, Thing::Fish, Colours::mist, 362},
                {6, Thing::Star, Colours::lilac, 519}};
    for (const auto& hub : hubs) {
        const std::string id = "Hub_" + Things::Name(hub.thing);
        LinkKit::Card(screen, Name("btn", hub.btn), id, 140, 140, Side::None,
                 [&](ClipDraft& card) { Things::DrawMany(card, hub.thing, 3, 0, 0, 52, 44); }, {640, hub.y},
                 Hint::LinkHub(Things::Name(hub.thing)), hub.hue);
    }
    // The small ones: btn0 .. btn3 on the left, btn7 .. btn10 on the right.
    const struct {
        int btn;
        Thing thing;
        Point at;
    } ends[] = {{0, Thing::Fish, {250, 180}},    {1, Thing::Star, {250, 300}},  {2, Thing::Apple, {250, 420}},
                {3, Thing::Apple, {250, 540}},   {7, Thing::Star, {1030, 180}}, {8, Thing::Apple, {1030, 300}},
                {9, Thing::Fish, {1030, 420}},   {10, Thing::Heart, {1030, 540}}};
    for (const auto& end : ends) {
        const bool alone = end.thing == Thing::Heart;
        LinkKit::ThingCard(screen, Name("btn", end.btn), end.thing, Things::Colour(end.thing), 100, end.at.x < 640 ? Side::Right : Side::Left, end.at,
                  alone ? nlohmann::json() : Hint::Link(Things::Name(end.thing)));
    }
    return screen;
}

// Numbers on the left, cards of that many things on the right.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Join each number to the card with that many.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        LinkKit::Card(screen, Name("btn", i), "Number_" + std::to_string(n), 130, 130, Side::Right,
                 [&](ClipDraft& card) {
                     card.WriteCentred(std::to_string(n), Lettering::Numeral(66), 0, -14, 130);
                     SharedArt::Dots(card, n, 0, 40, 7);
                 },
                 {380, 220.0 + i * 150}, Hint::Link(std::to_string(n)), Colours::butter);
    }
    const int rightRows[] = {1, 2, 0};  // btn3 (three), btn4 (two), btn5 (one) from the top: btn5, btn3, btn4
    for (int j = 3; j < 6; ++j) {
        const int n = 6 - j;
        LinkKit::Card(screen, Name("btn", j), "Many_" + std::to_string(n), 130, 130, Side::Left,
                 [&](ClipDraft& card) { Things::DrawMany(card, Thing::Star, n, 0, 0, n == 1 ? 70 : 44, 48); },
                 {900, 220.0 + rightRows[j - 3] * 150}, Hint::Link(std::to_string(n)));
    }
    return screen;
}

// Pictures on the left, paint dots on the right: each picture joins its colour.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Join each picture to its colour.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    screen.Marker({140, 370});
    const struct {
        Thing thing;
        std::uint32_t colour;
        const char* name;
    } pictures[] = {{Thing::Apple, Colours::red, "red"}, {Thing::Fish, Colours::blue, "blue"},
                    {Thing::Star, Colours::yellow, "yellow"}};
    for (int i = 0; i < 3; ++i) {
        const auto& p = pictures[i];
        LinkKit::Card(screen, Name("btn", i), std::string("Coloured_") + p.name, 130, 130, Side::Right,
                 [&](ClipDraft& card) { Things::Draw(card, p.thing, 0, 0, 92, p.colour); }, {420, 220.0 + i * 150},
                 Hint::Link(p.name));
    }
    const int rightRows[] = {0, 2, 1};  // btn3 (yellow), btn4 (blue), btn5 (red) from the top: yellow, red, blue
    for (int j = 3; j < 6; ++j) {
        const auto& p = pictures[5 - j];
        LinkKit::Card(screen, Name("btn", j), std::string("Paint_") + p.name, 130, 130, Side::Left,
                 [&](ClipDraft& card) {
                     card.Draw(Draw::Circle(0, 0, 42).Fill(p.colour).Stroke(4, Colours::ink));
                     card.Draw(Draw::Ellipse(-13, -15, 12, 7).Fill(Colours::white, 0.5));
                 },
                 {920, 220.0 + rightRows[j - 3] * 150}, Hint::Link(p.name));
    }
    return screen;
}

// Three round mats, each with its picture, and nine pictures to sort.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put each picture on the mat that shows it.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    const struct {
        Thing thing;
        std::uint32_t hue;
        double x;
    } mats[] = {{Thing::Apple, Colours::coral, 260}, {Thing::Fish, Colours::sky, 640}, {Thing::Star, Colours::lilac, 1020}};
    for (int k = 0; k < 3; ++k) {
        // A round mat: the check reads its drawn shape, not its box.
        const std::string id = "RoundMat_" + Things::Name(mats[k].thing);
        ClipDraft& mat = movie.Symbol(id);
        mat.Draw(Draw::Ellipse(0, 0, 170, 125).Fill(mats[k].hue, 0.35).Stroke(5, mats[k].hue));
        mat.Draw(Draw::Circle(0, -125, 34).Fill(Colours::paper).Stroke(4, mats[k].hue));
        mat.Put(ContentSymbols::Picture(movie, mats[k].thing, Things::Colour(mats[k].thing), 50)).At(0, -125);
        screen.Root().Put(mat, Name("area", k)).At(mats[k].x, 300).Hint(Hint::Area(Things::Name(mats[k].thing)));
    }
    const Thing kinds[] = {Thing::Apple, Thing::Fish, Thing::Star};
    const int row[] = {4, 0, 7, 3, 8, 1, 5, 6, 2};
    for (int place = 0; place < 9; ++place)
        screen.Piece(Name("btn", row[place]), kinds[row[place] / 3], {170.0 + place * 117, 532}, 104);
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set12", "content", "content set 12: link and sort (lesson 12)", Make}); }

}  // namespace art::Set12
