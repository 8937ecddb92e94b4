// Content set 21 (lesson folder 21, "Find a Friend"): pairing. In the scene
// two friends meet at a tap; in the explorations pairs of friends play and
// a toy box holds twins to put side by side; the games join twins, balloons
// of one colour, numbers and that many things, big and little pictures, and
// the further activity puts numbers under groups.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/LinkKit.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/RecipeBook.h"
#include "art/Set21Parts.h"

namespace art::Set21 {

using platform::Point;
using B = StandardButton;
using Side = LinkKit::Side;

namespace {

constexpr int lesson = 21;

// A thing in a colour, with the words its hint matches by.
struct Coloured {
    Thing thing;
    std::uint32_t colour;
    std::string match;
};

Coloured Plain(Thing thing) { return {thing, Things::Colour(thing), Things::Name(thing)}; }

// --- The scene. ---

// Three rows; in each, a button with a picture and, hidden until its tap,
// two of that picture coming from the ends of the row to meet in the
// middle under a heart. Frame 1 shows them apart (a stop), the meeting
// plays from frame 2 and stops at its end.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Tap a button to see two friends meet.",
                         {B::Return, B::Intro, B::Restart});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Coloured friends[] = {Plain(Thing::Fish), Plain(Thing::Ball), {Thing::Star, Colours::sun, "star"}};
    const std::uint32_t hues[] = {Colours::sky, Colours::berry, Colours::plum};
    ClipDraft& heart = ContentSymbols::Picture(movie, Thing::Heart, Colours::berry, 54);
    constexpr int frames = 56;
    for (int i = 0; i < 3; ++i) {
        const double y = 212 + i * 150;
        screen.GroupMat(900, 128, hues[i], {745, y});
        const Coloured& f = friends[i];
        // A light button, so that the picture on it stands out.
        root.Put(Pairing::PictureButton(movie, "Friend_" + f.match, 56, Colours::paper, hues[i],
                                        [&](ClipDraft& b) { Things::Draw(b, f.thing, 0, 2, 64, f.colour); }),
                 Name("btnT", i))
            .At(150, y);
        ClipDraft& story = movie.Symbol("Meet_" + f.match);
        story.Frames(frames).Stop(1).StopAtEnd();
        ClipDraft& picture = ContentSymbols::Picture(movie, f.thing, f.colour, 96);
        // Balls roll as they come; fish and stars glide.
        const double turn = f.thing == Thing::Ball ? 360 : 0;
        story.Put(picture).At(-380, 8).Hold(2).Tween(34).At(-62, 8).Rotate(turn);
        // The one from the right faces left, towards its friend.
        story.Put(picture)
            .At(380, 8)
            .Scale(f.thing == Thing::Fish ? -1 : 1, 1)
            .Hold(2)
            .Tween(34).At(62, 8).Rotate(-turn);
        story.Put(heart)
            .Span(36)
            .At(0, -30).Scale(0.05)
            .Tween(44).At(0, -44).Scale(1.2)
            .Tween(frames).At(0, -40).Scale(1);
        root.Put(story, Name("mc", i)).At(745, y);
    }
    return screen;
}

// --- The first exploration. ---

// Three mats, each with a pair of friends and a button below; a tap makes
// that pair play. Frames 1 and 2 are the pair at rest (frame 2 is where the
// screen parks them), the play runs from frame 2 back to rest and stops.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a button to see the two friends play.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr int frames = 50;
    const Coloured pairs[] = {Plain(Thing::Fish), Plain(Thing::Ball), {Thing::Balloon, Colours::red, "balloon"}};
    const std::uint32_t hues[] = {Colours::sky, Colours::sun, Colours::rose};
    for (int i = 0; i < 3; ++i) {
        const double x = 250 + i * 390;
        screen.GroupMat(340, 300, hues[i], {x, 300});
        const Coloured& p = pairs[i];
        ClipDraft& picture = ContentSymbols::Picture(movie, p.thing, p.colour, 100);
        ClipDraft& play = movie.Symbol("Play_" + p.match);
        play.Frames(frames).Stop(1).StopAtEnd();
        const Point left{-70, 10}, right{70, 10};
        Placed a = play.Put(picture).At(left.x, left.y).Hold(2);
        Placed b = play.Put(picture).At(right.x, right.y).Hold(2);
        switch (i) {
            case 0:  // the fish swim round each other
                a.Tween(14).At(0, -70)
                    .Tween(26).At(70, 10).Scale(-1, 1)
                    .Tween(38).At(0, 80)
                    .Tween(frames).At(left.x, left.y).Scale(1, 1);
                b.Tween(14).At(0, 80).Scale(-1, 1)
                    .Tween(26).At(-70, 10)
                    .Tween(38).At(0, -70).Scale(1, 1)
                    .Tween(frames).At(right.x, right.y);
                break;
            case 1:  // the balls bounce in turn
                a.Tween(12).At(left.x, -80).Tween(24).At(left.x, left.y).Tween(frames).At(left.x, left.y);
                b.Tween(24).At(right.x, right.y).Tween(36).At(right.x, -80).Tween(frames).At(right.x, right.y);
                break;
            default:  // the balloons sway together
                for (auto [balloon, at] : {std::pair{&a, left}, {&b, right}})
                    balloon->Tween(16).Rotate(-14).At(at.x - 14, -10)
                        .Tween(34).Rotate(14).At(at.x + 14, -10)
                        .Tween(frames).Rotate(0).At(at.x, at.y);
                break;
        }
        root.Put(play, Name("mc", i)).At(x, 290);
        root.Put(Pairing::PictureButton(movie, "Pair_" + p.match, 50, Colours::paper, hues[i],
                                        [&](ClipDraft& button) {
                                            Things::Draw(button, p.thing, -16, 2, 34, p.colour);
                                            Things::Draw(button, p.thing, 16, 2, 34, p.colour);
                                        }),
                 Name("btnT", i))
            .At(x, 530);
    }
    return screen;
}

// --- The second exploration. ---

// The toy box: twenty pairs of twins (forty pieces, one copy each) and
// blue dots, suns and clouds, ten of each, to put a twin beside its twin.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put each picture beside its twin.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 590, 450, Colours::leaf, {335, 375}, Hint::Board());
    CopyTray tray({734, 170, 520, 400}, 8, 64, {682, 220}, {682, 330});
    const Coloured kinds[] = {
        {Thing::Apple, Colours::red, "red apple"},        {Thing::Apple, Colours::green, "green apple"},
        {Thing::Fish, Colours::sky, "blue fish"},         {Thing::Fish, Colours::orange, "orange fish"},
        {Thing::Star, Colours::sun, "yellow star"},       {Thing::Star, Colours::purple, "purple star"},
        {Thing::Heart, Colours::berry, "red heart"},      {Thing::Heart, Colours::blue, "blue heart"},
        {Thing::Flower, Colours::rose, "pink flower"},    {Thing::Flower, Colours::lilac, "purple flower"},
        {Thing::Ball, Colours::coral, "orange ball"},     {Thing::Ball, Colours::leaf, "green ball"},
        {Thing::Block, Colours::blue, "blue block"},      {Thing::Block, Colours::yellow, "yellow block"},
        {Thing::Balloon, Colours::red, "red balloon"},    {Thing::Balloon, Colours::sky, "blue balloon"},
        {Thing::House, Colours::coral, "orange house"},   {Thing::House, Colours::lilac, "purple house"},
        {Thing::Triangle, Colours::leaf, "green triangle"}, {Thing::Square, Colours::pink, "pink square"},
    };
    // The twins lie apart in the box: the first of each pair in the top
    // half, its twin in the bottom half, in another order.
    std::vector<int> order;
    for (int k = 0; k < 20; ++k) order.push_back(k);
    for (int k = 0; k < 20; ++k) order.push_back((k * 7 + 3) % 20);
    for (int k : order)
        tray.Add(ContentSymbols::Picture(movie, kinds[k].thing, kinds[k].colour, 56), Hint::Piece(kinds[k].match));
    const Coloured many[] = {{Thing::Circle, Colours::sky, "blue dot"}, Plain(Thing::Sun), Plain(Thing::Cloud)};
    for (const Coloured& m : many)
        tray.Add(ContentSymbols::Picture(movie, m.thing, m.colour, 56), Hint::Piece(m.match));
    tray.Place(screen);
    return screen;
}

// --- The games. ---

// Twelve cards in two rows of six: btn0 .. btn5 on top, their twins below
// in another order (btn i and btn 11 - i are twins).
void TwinRows(ContentScreen& screen, const std::vector<Coloured>& top) {
    const int bottomOrder[] = {9, 11, 7, 10, 6, 8};  // the bottom row, from the left
    for (int i = 0; i < 6; ++i)
        LinkKit::ThingCard(screen, Name("btn", i), top[i].thing, top[i].colour, 124, Side::Bottom,
                               {165.0 + i * 190, 232}, Hint::Link(top[i].match));
    for (int place = 0; place < 6; ++place) {
        const int j = bottomOrder[place];
        const Coloured& twin = top[11 - j];
        LinkKit::ThingCard(screen, Name("btn", j), twin.thing, twin.colour, 124, Side::Top,
                               {165.0 + place * 190, 492}, Hint::Link(twin.match));
    }
}

ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap a picture, then tap its twin to join them.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    TwinRows(screen, {Plain(Thing::Apple), Plain(Thing::Fish), Plain(Thing::Star), Plain(Thing::Heart),
                      Plain(Thing::Flower), Plain(Thing::Ball)});
    return screen;
}

// Five cards: two suns to join, and a cloud, a flower and an apple that no
// line has to reach.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Find the two suns and join them.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const struct {
        Thing thing;
        Point at;
        Side side;
    } cards[] = {{Thing::Sun, {400, 200}, Side::Right},  {Thing::Cloud, {400, 362}, Side::Right},
                 {Thing::Flower, {400, 524}, Side::Right}, {Thing::Apple, {880, 280}, Side::Left},
                 {Thing::Sun, {880, 444}, Side::Left}};
    for (int i = 0; i < 5; ++i) {
        const bool sun = cards[i].thing == Thing::Sun;
        LinkKit::ThingCard(screen, Name("btn", i), cards[i].thing, Things::Colour(cards[i].thing), 130,
                               cards[i].side, cards[i].at, sun ? Hint::Link("sun") : nlohmann::json());
    }
    return screen;
}

ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Join each balloon to the one of the same colour.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    TwinRows(screen, {{Thing::Balloon, Colours::red, "red"},       {Thing::Balloon, Colours::yellow, "yellow"},
                      {Thing::Balloon, Colours::blue, "blue"},     {Thing::Balloon, Colours::green, "green"},
                      {Thing::Balloon, Colours::orange, "orange"}, {Thing::Balloon, Colours::purple, "purple"}});
    return screen;
}

// The numbers 1 to 4 on the left (btn0 .. btn3), cards of that many fish on
// the right (btn7 shows one, btn4 four), in another order.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Join each number to the card with that many.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        LinkKit::Card(screen, Name("btn", i), "Number_" + std::to_string(n), 108, 108, Side::Right,
                          [&](ClipDraft& card) {
                              card.WriteCentred(std::to_string(n), Lettering::Numeral(56), 0, -12, 108);
                              SharedArt::Dots(card, n, 0, 34, 6);
                          },
                          {400, 190.0 + i * 122}, Hint::Link(std::to_string(n)), Colours::butter);
    }
    const int rightRows[] = {2, 0, 3, 1};  // the rows of btn4 (four) .. btn7 (one)
    for (int j = 4; j < 8; ++j) {
        const int n = 8 - j;
        LinkKit::Card(screen, Name("btn", j), "Fish_" + std::to_string(n), 108, 108, Side::Left,
                          [&](ClipDraft& card) { Things::DrawMany(card, Thing::Fish, n, 0, 0, n == 1 ? 60 : 38, 44); },
                          {880, 190.0 + rightRows[j - 4] * 122}, Hint::Link(std::to_string(n)));
    }
    return screen;
}

// Two boards of five pairs: on each, the first of every pair in the left
// column (even buttons) and its twin in the right column (the next odd
// button), in another order.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Join each picture to its twin on the same mat.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const Coloured things[] = {Plain(Thing::Apple), Plain(Thing::Fish),   Plain(Thing::Star),
                               Plain(Thing::Heart), Plain(Thing::Flower), Plain(Thing::Ball),
                               {Thing::Block, Colours::blue, "block"}, Plain(Thing::Sun),
                               {Thing::Balloon, Colours::green, "balloon"}, Plain(Thing::House)};
    const int twinRows[] = {3, 0, 4, 1, 2};  // the row of each pair's twin
    for (int board = 0; board < 2; ++board) {
        const double left = board == 0 ? 180 : 800, right = left + 300;
        screen.GroupMat(560, 500, board == 0 ? Colours::sky : Colours::sun, {(left + right) / 2, 362});
        for (int k = 0; k < 5; ++k) {
            const int pair = board * 5 + k;
            const Coloured& c = things[pair];
            LinkKit::ThingCard(screen, Name("btn", 2 * pair), c.thing, c.colour, 86, Side::Right,
                                   {left, 162.0 + k * 100}, Hint::Link(c.match));
            LinkKit::ThingCard(screen, Name("btn", 2 * pair + 1), c.thing, c.colour, 86, Side::Left,
                                   {right, 162.0 + twinRows[k] * 100}, Hint::Link(c.match));
        }
    }
    return screen;
}

// Five big pictures on the left (even buttons) and their little ones on the
// right (the next odd button), in another order.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Join each big picture to its little one.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    const Coloured things[] = {Plain(Thing::Fish), Plain(Thing::Star), Plain(Thing::Heart), Plain(Thing::Ball),
                               Plain(Thing::Flower)};
    const int littleRows[] = {2, 4, 0, 3, 1};
    for (int k = 0; k < 5; ++k) {
        const Coloured& c = things[k];
        LinkKit::Card(screen, Name("btn", 2 * k), "Big_" + c.match, 86, 86, Side::Right,
                          [&](ClipDraft& card) { Things::Draw(card, c.thing, 0, 0, 74, c.colour); },
                          {400, 162.0 + k * 100}, Hint::Link(c.match));
        LinkKit::Card(screen, Name("btn", 2 * k + 1), "Little_" + c.match, 86, 86, Side::Left,
                          [&](ClipDraft& card) { Things::Draw(card, c.thing, 0, 0, 34, c.colour); },
                          {880, 162.0 + littleRows[k] * 100}, Hint::Link(c.match));
    }
    return screen;
}

// Four groups of 5, 6, 7 and 9 things, each with the box its number goes
// in, and the four numbers in a mixed row below.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Count each group. Put its number in the box.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    const int wants[] = {5, 6, 7, 9};
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart};
    for (int i = 0; i < 4; ++i) {
        const double x = 250 + i * 260;
        screen.Root().Put(CountingKit::GroupCard(movie, things[i], wants[i], 244, 134, CountingKit::Layout::Rows)).At(x, 226);
        CountingKit::NumberSlot(screen, Name("area", i), wants[i], {x, 380}, 112);
    }
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), wants[row[place]], {250.0 + place * 260, 540}, 100);
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set21", "content", "content set 21: find a friend (lesson 21)", Make}); }

}  // namespace art::Set21
