// Content set 22 (lesson folder 22, "Patterns"): things that come again and
// again in the same order. Patterns grow at a tap in the scene; a
// caterpillar and a train show theirs; a toy box holds beads and numbers;
// the games finish bead, flower and picture patterns, mark what comes next,
// join patterns and socks to their twins, and count growing towers.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/FramePatch.h"
#include "art/LinkKit.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set21Parts.h"

namespace art::Set22 {

using platform::Point;
using B = StandardButton;
using Side = LinkKit::Side;

namespace {

constexpr int lesson = 22;

// A thing in a colour, with the words its hint matches by.
struct Coloured {
    Thing thing;
    std::uint32_t colour;
    std::string match;
};

Coloured Plain(Thing thing) { return {thing, Things::Colour(thing), Things::Name(thing)}; }

// `count` items of a pattern in a row centred on (cx, cy), `step` apart:
// item k is pattern[k % size].
void Strip(ClipDraft& clip, const std::vector<Coloured>& pattern, int count, double cx, double cy, double size,
           double step) {
    for (int k = 0; k < count; ++k) {
        const Coloured& item = pattern[k % pattern.size()];
        Things::Draw(clip, item.thing, cx + (k - (count - 1) / 2.0) * step, cy, size, item.colour);
    }
}

// A dashed empty place with a question mark: "what goes here?".
void AskPlace(ClipDraft& clip, double cx, double cy, double size) {
    clip.Draw(Draw::Box(cx, cy, size, size, size * 0.2).Fill(Colours::sand, 0.6).Stroke(3, Colours::inkSoft));
    clip.WriteCentred("?", Lettering::Numeral(size * 0.62), cx, cy, size);
}

// --- The scene (as set 21's: three buttons that show and play three
// hidden animations). ---

// Three rows; a tap on a row's button makes its pattern grow, one picture
// after another. Frame 1 is the empty row (a stop), the pattern grows from
// frame 2 and stops at its end.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Tap a button to see a pattern grow.",
                         {B::Return, B::Intro, B::Restart});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const std::vector<Coloured> patterns[] = {
        {{Thing::Circle, Colours::red, "red"}, {Thing::Circle, Colours::yellow, "yellow"}},
        {Plain(Thing::Star), Plain(Thing::Heart)},
        {{Thing::Fish, Colours::blue, "blue fish"}, {Thing::Fish, Colours::orange, "orange fish"}},
    };
    const std::uint32_t hues[] = {Colours::berry, Colours::plum, Colours::sky};
    constexpr int items = 7, every = 7;
    for (int i = 0; i < 3; ++i) {
        const double y = 212 + i * 150;
        screen.GroupMat(900, 128, hues[i], {745, y});
        const std::vector<Coloured>& p = patterns[i];
        // A light button, so that the pattern on it stands out.
        root.Put(Pairing::PictureButton(movie, "Grow_" + std::to_string(i), 56, Colours::paper, hues[i],
                                        [&](ClipDraft& b) { Strip(b, p, 2, 0, 2, 38, 40); }),
                 Name("btnT", i))
            .At(150, y);
        ClipDraft& story = movie.Symbol("Pattern_" + std::to_string(i));
        story.Frames(2 + items * every + 6).Stop(1).StopAtEnd();
        for (int k = 0; k < items; ++k) {
            const Coloured& item = p[k % p.size()];
            Pairing::PopIn(story, ContentSymbols::Picture(movie, item.thing, item.colour, 92),
                           {(k - (items - 1) / 2.0) * 122, 4}, 2 + k * every);
        }
        root.Put(story, Name("mc", i)).At(745, y);
    }
    return screen;
}

// --- The first exploration. ---

// Two views behind two buttons: a caterpillar of red and yellow in the
// garden (mc0 crawling over the garden mc2), and a train of blue and green
// wagons on its track (mc1 rolling over the track mc3). Each crawl or ride
// plays once from frame 1 and stops at its end.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a button to see a pattern.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "Red, yellow, red, yellow. The caterpillar has a pattern!");
    screen.Sound(2, "Blue, green, blue, green. The train has a pattern too!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const std::uint32_t caterpillar[] = {Colours::red, Colours::yellow};
    const std::uint32_t wagons[] = {Colours::blue, Colours::green};

    root.Put(Pairing::PictureButton(movie, "CaterpillarButton", 56, Colours::paper, Colours::sun,
                                    [&](ClipDraft& b) {
                                        for (int k = 0; k < 3; ++k)
                                            b.Draw(Draw::Circle(-24 + k * 24, 4, 14)
                                                       .Fill(caterpillar[k % 2])
                                                       .Stroke(2, Colours::ink));
                                    }),
             "btnT0")
        .At(140, 270);
    root.Put(Pairing::PictureButton(movie, "TrainButton", 56, Colours::paper, Colours::sky,
                                    [&](ClipDraft& b) {
                                        for (int k = 0; k < 2; ++k)
                                            b.Draw(Draw::Box(-14 + k * 28, 2, 24, 22, 4)
                                                       .Fill(wagons[k])
                                                       .Stroke(2, Colours::ink));
                                    }),
             "btnT1")
        .At(140, 460);

    // The views' backdrops.
    ClipDraft& garden = movie.Symbol("Garden");
    garden.Draw(Draw::RoundRect(280, 140, 940, 450, 36).Fill(Colours::mint).Stroke(4, Colours::leaf));
    for (int k = 0; k < 6; ++k) Things::Draw(garden, Thing::Flower, 340 + k * 165, 540, 60, Colours::rose);
    garden.Draw(Draw::Ellipse(750, 400, 420, 36).Fill(Colours::leaf, 0.5));
    ClipDraft& track = movie.Symbol("Track");
    track.Draw(Draw::RoundRect(280, 140, 940, 450, 36).Fill(Colours::mist).Stroke(4, Colours::sky));
    track.Draw(Draw::Rect(290, 452, 920, 8).Fill(Colours::cocoa));
    for (int k = 0; k < 16; ++k) track.Draw(Draw::Rect(300 + k * 58, 460, 14, 22).Fill(Colours::cocoa, 0.7));
    Pictures::Sun(track, 1120, 210, 90);

    // The caterpillar: a head and six segments in turn, crawling in.
    ClipDraft& body = movie.Symbol("Caterpillar");
    for (int k = 5; k >= 0; --k)
        body.Draw(Draw::Circle(-k * 52, 0, 32).Fill(caterpillar[k % 2]).Stroke(4, Colours::ink));
    body.Draw(Draw::Circle(52, -6, 34).Fill(Colours::leaf).Stroke(4, Colours::ink));
    body.Draw(Draw::Circle(62, -14, 6).Fill(Colours::ink));
    body.Draw(Draw::Line(46, -38, 36, -66).Stroke(4, Colours::ink));
    body.Draw(Draw::Line(64, -38, 74, -66).Stroke(4, Colours::ink));
    ClipDraft& crawl = movie.Symbol("Crawl");
    crawl.Frames(60).StopAtEnd();
    crawl.Put(body).At(560, 396).Tween(20).At(680, 386).Tween(40).At(800, 396).Tween(60).At(900, 390);

    // The train: an engine pulling four wagons in turn.
    ClipDraft& train = movie.Symbol("Train");
    train.Draw(Draw::Box(0, -6, 120, 90, 14).Fill(Colours::red).Stroke(4, Colours::ink));
    train.Draw(Draw::Box(-28, -74, 44, 46, 8).Fill(Colours::red).Stroke(4, Colours::ink));
    auto wheels = [&](double x) {
        for (double side : {-34.0, 34.0})
            train.Draw(Draw::Circle(x + side, 40, 16).Fill(Colours::ink).Stroke(3, Colours::sand));
    };
    for (int k = 0; k < 4; ++k) {
        const double x = -150 - k * 140;
        train.Draw(Draw::Box(x, 0, 120, 76, 12).Fill(wagons[k % 2]).Stroke(4, Colours::ink));
        train.Draw(Draw::Line(x + 60, 10, x + 80, 10).Stroke(6, Colours::ink));
        wheels(x);
    }
    wheels(0);
    ClipDraft& ride = movie.Symbol("Ride");
    ride.Frames(60).StopAtEnd();
    ride.Put(train).At(760, 396).Tween(60).At(1120, 396);

    root.Put(garden, "mc2");
    root.Put(crawl, "mc0");
    root.Put(track, "mc3");
    root.Put(ride, "mc1");
    return screen;
}

// --- The second exploration. ---

// The toy box: the numbers 1 to 6 (copied big) and six each of four beads,
// to lay a pattern and count it.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Make a pattern with the beads.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    // A wide board, for the numbers are copied three times their size; the
    // tray is narrow and tall.
    screen.Area("board", 770, 450, Colours::leaf, {425, 375}, Hint::Board());
    // A faint example in the board's corner: red, yellow, red, yellow.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 190, 62, 20).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    Strip(example, {{Thing::Circle, Colours::red, ""}, {Thing::Circle, Colours::yellow, ""}}, 4, 0, 0, 34, 42);
    screen.Root().Put(example).At(150, 190).Alpha(0.8);
    CopyTray tray({914, 166, 336, 408}, 5, 64, {862, 220}, {862, 330});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    for (int n = 1; n <= 6; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    const Coloured beads[] = {{Thing::Circle, Colours::red, "red bead"},
                              {Thing::Circle, Colours::yellow, "yellow bead"},
                              {Thing::Square, Colours::blue, "blue square"},
                              {Thing::Triangle, Colours::green, "green triangle"}};
    for (const Coloured& bead : beads)
        for (int k = 0; k < 6; ++k)
            tray.Add(ContentSymbols::Picture(movie, bead.thing, bead.colour, 56), Hint::Piece(bead.match));
    tray.Place(screen);
    return screen;
}

// --- The games. ---

// A string of beads, red and yellow in turn; the last two are to colour
// (btn0 yellow, btn1 red), each with its dot below.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Colour the last two beads to finish the pattern.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00;  // the screen's palette
    ClipDraft& root = screen.Root();
    const std::uint32_t paletteColours[] = {red, yellow};
    screen.PaletteColumn({100, 362}, paletteColours);
    root.Draw(Draw::Line(250, 340, 1220, 340).Stroke(6, Colours::cocoa));
    const std::uint32_t beads[] = {red, yellow, red, yellow, red};
    for (int k = 0; k < 5; ++k)
        root.Draw(Draw::Circle(300 + k * 135, 340, 56).Fill(beads[k]).Stroke(4, Colours::ink));
    const std::uint32_t wanted[] = {yellow, red};
    for (int i = 0; i < 2; ++i) {
        const double x = 300 + (5 + i) * 135;
        screen.Patch(Name("btn", i), Draw::Circle(0, 0, 56), {x, 340}, Hint::Patch(wanted[i]));
        screen.Swatch({x, 470}, wanted[i], 22);
    }
    return screen;
}

// Two rows of six: six apples, then six fish, all alike, and a card asking
// for one of each. Any one card of a row is right; each row's first card
// carries the hint, the others none, as the solver taps every right card.
ContentScreen MarkOneOfEach(const std::string& label, Thing top, Thing bottom, const std::string& intro) {
    ContentScreen screen(lesson, label, intro, {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.Marker({1205, 362});
    const Thing rows[] = {top, bottom};
    for (int r = 0; r < 2; ++r) {
        const double y = 250 + r * 224;
        screen.GroupMat(1000, 180, r ? Colours::sky : Colours::coral, {620, y});
        screen.QuestionCard({190, y}, 120, 150, [&](ClipDraft& card) {
            card.WriteCentred("1", Lettering::Numeral(60), 0, -34, 120);
            Things::Draw(card, rows[r], 0, 34, 54);
        });
        for (int i = 0; i < 6; ++i) {
            // Any one card of the row answers.
            screen
                .Choice(Name("btn", r * 6 + i), "One_" + Things::Name(rows[r]), 118, 132, 2,
                        [&](ClipDraft& c) { Things::Draw(c, rows[r], 0, 0, 84); }, {345.0 + i * 134, y}, true)
                .Hint(Hint::OneOf("row" + std::to_string(r)));
        }
    }
    return screen;
}

ContentScreen Game2() {
    return MarkOneOfEach("Game2", Thing::Apple, Thing::Fish, "Pick up the crayon. Mark one apple and one fish.");
}

ContentScreen Game8() {
    return MarkOneOfEach("Game8", Thing::Star, Thing::Heart, "Pick up the crayon. Mark one star and one heart.");
}

// Apple, fish, star, three times over: the last three are shadows to fill.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Finish the pattern. Put each picture on its shadow.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const Thing pattern[] = {Thing::Apple, Thing::Fish, Thing::Star};
    screen.GroupMat(1160, 150, Colours::sun, {640, 262});
    for (int k = 0; k < 6; ++k) {
        const Thing t = pattern[k % 3];
        screen.Root().Put(ContentSymbols::PieceCard(movie, t, Things::Colour(t), 108)).At(124 + k * 129, 262);
    }
    for (int i = 0; i < 3; ++i) screen.Slot(Name("area", i), pattern[i], {124 + (6 + i) * 129.0, 262}, 112);
    const int row[] = {2, 0, 1};
    for (int place = 0; place < 3; ++place)
        screen.Piece(Name("btn", row[place]), pattern[row[place]], {470.0 + place * 170, 505}, 108);
    return screen;
}

// A square card showing a pattern in two rows of three.
ContentScreen::Face PatternFace(const std::vector<Coloured>& pattern, double size) {
    return [pattern, size](ClipDraft& card) {
        const double each = size * 0.26, step = size * 0.29;
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 3; ++k) {
                const Coloured& item = pattern[(row * 3 + k) % pattern.size()];
                Things::Draw(card, item.thing, (k - 1) * step, (row - 0.5) * step * 1.2, each, item.colour);
            }
    };
}

const std::vector<Coloured>& PatternOf(int k) {
    static const std::vector<Coloured> patterns[] = {
        {{Thing::Circle, Colours::red, ""}, {Thing::Circle, Colours::yellow, ""}},
        {{Thing::Star, Colours::sun, ""}, {Thing::Heart, Colours::berry, ""}},
        {{Thing::Square, Colours::blue, ""}, {Thing::Triangle, Colours::green, ""}},
        {{Thing::Heart, Colours::berry, ""}, {Thing::Heart, Colours::blue, ""}},
    };
    return patterns[k];
}

// Three patterns on the left (btn0 .. btn2), their twins on the right
// (btn5 .. btn3), in another order.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Join each pattern to the one just like it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const std::string names[] = {"red and yellow", "star and heart", "square and triangle"};
    const int rightRows[] = {1, 2, 0};  // the rows of btn3 .. btn5
    for (int i = 0; i < 3; ++i)
        LinkKit::Card(screen, Name("btn", i), "Pattern_" + std::to_string(i) + "_r", 140, 140, Side::Right,
                          PatternFace(PatternOf(i), 140), {400, 212.0 + i * 150}, Hint::Link(names[i]));
    for (int j = 3; j < 6; ++j)
        LinkKit::Card(screen, Name("btn", j), "Pattern_" + std::to_string(5 - j) + "_l", 140, 140, Side::Left,
                          PatternFace(PatternOf(5 - j), 140), {880, 212.0 + rightRows[j - 3] * 150},
                          Hint::Link(names[5 - j]));
    return screen;
}

// "What comes next?": a pattern of five with a question place, and three
// cards to mark one of.
ContentScreen WhatComesNext(const std::string& label, const std::vector<Coloured>& pattern,
                            const std::vector<Coloured>& choices, int right) {
    ContentScreen screen(lesson, label, "What comes next? Pick up the crayon and mark it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({640, 220}, 820, 150, [&](ClipDraft& card) {
        Strip(card, pattern, 5, -66, 0, 96, 128);
        AskPlace(card, 330, 0, 112);
    });
    screen.Marker({180, 470});
    for (int i = 0; i < 3; ++i) {
        const Coloured& c = choices[i];
        screen.Choice(Name("btn", i), label + "_" + c.match, 170, 170, 2,
                      [&](ClipDraft& card) { Things::Draw(card, c.thing, 0, 0, 120, c.colour); },
                      {440.0 + i * 220, 470}, i == right);
    }
    return screen;
}

ContentScreen Game5() {
    return WhatComesNext("Game5", {Plain(Thing::Apple), Plain(Thing::Star)},
                         {Plain(Thing::Fish), Plain(Thing::Apple), Plain(Thing::Star)}, 2);
}

ContentScreen Game6() {
    const Coloured red{Thing::Ball, Colours::red, "red ball"}, blue{Thing::Ball, Colours::blue, "blue ball"};
    return WhatComesNext("Game6", {red, blue}, {blue, red, {Thing::Ball, Colours::green, "green ball"}}, 1);
}


// Flowers in blue and orange in turn; the last two are to colour.
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Colour the last two flowers to finish the pattern.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const std::vector<std::uint32_t> colours = {Colours::blue, Colours::orange};
    screen.PaletteColumn({100, 362}, colours);
    screen.GroupMat(880, 200, Colours::leaf, {662, 340});
    for (int k = 0; k < 4; ++k)
        screen.Root().Put(ContentSymbols::Picture(movie, Thing::Flower, colours[k % 2], 130)).At(300 + k * 145, 340);
    for (int i = 0; i < 2; ++i) {
        const double x = 300 + (4 + i) * 145;
        FramePatch::Wanting(screen, Name("btn", i), Thing::Flower, 130, colours, {x, 340}, colours[i]);
        screen.Swatch({x, 480}, colours[i], 22);
    }
    return screen;
}

// A card showing a pattern, and four cards: only the last is just like it.
ContentScreen Game9() {
    ContentScreen screen(lesson, "Game9", "Pick up the crayon. Mark the card just like this one.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({170, 270}, 170, 170, PatternFace(PatternOf(1), 160));
    screen.Marker({170, 480});
    const int shown[] = {0, 3, 2, 1};  // btn3 shows the asked pattern
    for (int i = 0; i < 4; ++i)
        screen.Choice(Name("btn", i), "Strip_" + std::to_string(shown[i]), 180, 180, 2,
                      PatternFace(PatternOf(shown[i]), 180), {430.0 + i * 215, 380}, shown[i] == 1);
    return screen;
}

// A sock: a leg and a foot in one colour with three stripes of another.
ContentScreen::Face SockFace(std::uint32_t body, std::uint32_t stripe) {
    return [body, stripe](ClipDraft& card) {
        card.Draw(Draw::Polygon({{-13, -32}, {13, -32}, {13, 13}, {31, 18}, {36, 29}, {29, 36}, {-7, 36}, {-14, 27}})
                      .Fill(body)
                      .Stroke(3, Colours::ink));
        for (int k = 0; k < 3; ++k)
            card.Draw(Draw::Rect(-12, -27 + k * 13, 24, 5).Fill(stripe));
    };
}

// Five socks on the left (btn0 .. btn4), their twins on the right (btn9 ..
// btn5), in another order.
ContentScreen Game10() {
    ContentScreen screen(lesson, "Game10", "Join each sock to the one just like it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    const struct {
        std::uint32_t body, stripe;
        const char* match;
    } socks[] = {{Colours::red, Colours::white, "red sock"},     {Colours::blue, Colours::yellow, "blue sock"},
                 {Colours::green, Colours::pink, "green sock"},  {Colours::purple, Colours::sun, "purple sock"},
                 {Colours::orange, Colours::sky, "orange sock"}};
    const int rightRows[] = {3, 0, 4, 1, 2};  // the rows of btn5 .. btn9
    for (int i = 0; i < 5; ++i)
        LinkKit::Card(screen, Name("btn", i), std::string("Sock_") + socks[i].match + "_r", 86, 86, Side::Right,
                          SockFace(socks[i].body, socks[i].stripe), {400, 162.0 + i * 100},
                          Hint::Link(socks[i].match));
    for (int j = 5; j < 10; ++j) {
        const auto& sock = socks[9 - j];
        LinkKit::Card(screen, Name("btn", j), std::string("Sock_") + sock.match + "_l", 86, 86, Side::Left,
                          SockFace(sock.body, sock.stripe), {880, 162.0 + rightRows[j - 5] * 100},
                          Hint::Link(sock.match));
    }
    return screen;
}

// Four towers of 3, 4, 5 and 6 blocks, one more each time, each with the
// box its number goes in, and the four numbers in a mixed row below.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Count the blocks. Put each tower's number below it.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    ClipDraft& root = screen.Root();
    const int wants[] = {3, 4, 5, 6};
    constexpr double block = 42;
    for (int i = 0; i < 4; ++i) {
        const double x = 250 + i * 260;
        for (int k = 0; k < wants[i]; ++k)
            Things::Draw(root, Thing::Block, x, 350 - k * block, block, Colours::cardHues[i]);
        CountingKit::NumberSlot(screen, Name("area", i), wants[i], {x, 432}, 100);
    }
    const int row[] = {1, 3, 0, 2};
    for (int place = 0; place < 4; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), wants[row[place]], {250.0 + place * 260, 556}, 92);
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Game7(), Game8(), Game9(), Game10(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set22", "content", "content set 22: patterns (lesson 22)", Make}); }

}  // namespace art::Set22
