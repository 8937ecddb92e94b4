// Content set 3 (lesson folder 3, "One to Ten"): counting and numerals.
// Bear counts balloons in the story; the child looks at the numbers with
// their groups, builds numbers from a toy box, and in the games taps a
// numeral to hear its count, colours just one balloon, puts numerals under
// the groups they count, marks the card with seven stars and links numbers
// to their groups.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/FramePatch.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set03Counting.h"

namespace art::Set03 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 3;

// The numeral `number` on a card of the storyteller's kind, for pictures.
void Numeral(ClipDraft& clip, int number, double cx, double cy, double size) {
    clip.Draw(Draw::Box(cx + 2, cy + 4, size, size, size * 0.2).Fill(Colours::ink, 0.12));
    clip.Draw(Draw::Box(cx, cy, size, size, size * 0.2).Fill(Colours::butter).Stroke(3, Colours::sun));
    clip.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.62), cx, cy, size);
}

// Nine balloons rise one after another over the numerals 1 to 9; the story
// is the screen's own timeline (50 frames), and tapping Bear plays it again.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Count the balloons with Bear. Tap Bear to see it again.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr int frames = 50;
    root.Frames(frames).Label("lb_play", 1);

    const std::uint32_t hues[] = {Colours::red,   Colours::orange, Colours::sun,  Colours::leaf, Colours::sky,
                                  Colours::blue,  Colours::lilac,  Colours::rose, Colours::berry};
    for (int i = 0; i < 9; ++i) {
        const double x = 330 + i * 100;
        Numeral(root, i + 1, x, 560, 64);
        // Each balloon's string reaches down to its numeral, so that it
        // rises from the number it counts.
        const double y = 300 + (i % 2) * 60;
        ClipDraft& balloon = movie.Symbol("Balloon" + std::to_string(i + 1));
        balloon.Draw(Draw::Line(2, 48, 0, 560 - 34 - y).Stroke(2, Colours::inkSoft));
        balloon.Put(ContentSymbols::Picture(movie, Thing::Balloon, hues[i], 96));
        // Each rises in turn, five frames after the one before.
        const int start = 2 + i * 5;
        root.Put(balloon).Span(start).At(x, 620).Alpha(0).Tween(start + 6).At(x, y).Alpha(1);
    }
    ClipDraft& bear = movie.Symbol("TellerBear");
    bear.Put(ContentSymbols::Bear(movie, 230));
    // A round "again" sign on Bear's tummy: tap me and it starts over.
    bear.Draw(Draw::Circle(70, -100, 30).Fill(Colours::paper).Stroke(4, Colours::ink));
    bear.Draw(Draw::Arc(70, -100, 15, 30, 300).Stroke(5, Colours::coral));
    bear.Draw(Draw::Polygon({{77, -122}, {62, -116}, {73, -104}}).Fill(Colours::coral)).Rotate(-10);
    root.Put(bear, "btn0").At(150, 420);
    return screen;
}

// The numbers 1 to 9, each above as many things, to look at and count.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Look at each number, and count the things beside it.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    const Thing things[] = {Thing::Sun,    Thing::Heart, Thing::Apple, Thing::Fish,  Thing::Star,
                            Thing::Flower, Thing::Ball,  Thing::Block, Thing::Balloon};
    // The three reddish mats (berry, red, blush) share no row and no column.
    const int rowHues[] = {0, 1, 2, 3, 4, 6, 5, 8, 7};
    for (int n = 1; n <= 9; ++n) {
        const int i = n - 1;
        const double x = 240 + (i % 3) * 400, y = 190 + (i / 3) * 160;
        screen.GroupMat(370, 140, Colours::matHues[rowHues[i]], {x, y});
        Numeral(screen.Root(), n, x - 125, y, 92);
        ClipDraft& group = movie.Symbol("Count" + std::to_string(n));
        CountingKit::Rows(group, things[i], n, 0, 0, n > 5 ? 40 : 44, n > 5 ? 46 : 50);
        screen.Root().Put(group).At(x + 60, y);
    }
    return screen;
}

// A toy box: the numbers 1 to 10 (copied bigger), two pots of ten counters
// and toys, to put down a number and that many counters on the table.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many counters.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 860, 450, Colours::leaf, {475, 365}, Hint::Board());
    // A faint example in the board's corner: the numeral 3 and three counters.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 190, 64, 18).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("3", Lettering::Numeral(40), -60, 0, 50);
    SharedArt::Dots(example, 3, 30, 0, 12);
    screen.Root().Put(example).At(160, 186).Alpha(0.75);

    CopyTray tray({965, 190, 290, 420}, 4, 70, {1200, 150}, {1100, 150});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    // Pictures fill less of their square than cards: drawn bigger, they span 56 px too.
    constexpr double picture = 64;
    for (int n = 1; n <= 10; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    auto toy = [&](Thing thing) {
        tray.Add(ContentSymbols::Picture(movie, thing, Things::Colour(thing), picture),
                 Hint::Piece(Things::Name(thing)));
    };
    toy(Thing::House);  // btn10
    toy(Thing::Sun);    // btn11
    tray.Add(ContentSymbols::Counter(movie, Colours::coral, picture), Hint::Piece("counter"));  // btn12: ten copies
    tray.Add(ContentSymbols::Counter(movie, Colours::sky, picture), Hint::Piece("counter"));    // btn13: ten copies
    for (Thing thing : {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart, Thing::Flower, Thing::Ball})
        toy(thing);  // btn14-btn19
    // btn20: two copies.
    tray.Add(ContentSymbols::Picture(movie, Thing::Balloon, Colours::red, picture), Hint::Piece("balloon"));
    toy(Thing::Block);  // btn21
    toy(Thing::Cloud);  // btn22
    tray.Place(screen);
    return screen;
}

// The numeral 1 hops when tapped; one balloon of two is to be coloured red.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap the 1. Colour one balloon red, like its dot.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    MovieDraft& movie = screen.Movie();
    constexpr std::uint32_t red = 0xFF0000;  // the screen's palette
    const std::uint32_t paletteColours[] = {red};
    screen.PaletteColumn({110, 362}, paletteColours);

    ClipDraft& one = movie.Symbol("HoppingOne");
    one.Frames(25).Stop(1).StopAtEnd();
    ClipDraft& card = movie.Symbol("OneCard");
    SharedArt::PieceCard(card, 170, 200, Colours::butter);
    card.WriteCentred("1", Lettering::Numeral(110), 0, -22, 170);
    SharedArt::Dots(card, 1, 0, 62, 14);
    one.Put(card).At(0, 0).Hold(2).Tween(8).At(0, -60).Rotate(-6).Tween(14).At(0, 0).Rotate(0).Tween(19).At(0, -24)
        .Tween(25).At(0, 0);
    screen.Root().Put(one, "btn").At(360, 370);

    // Each balloon's body is its patch; the string hangs below, drawn above it.
    const Drawing body = Draw::Ellipse(0, 0, 78, 96);
    const Point places[] = {{720, 320}, {1010, 320}};
    const bool coloured[] = {true, false};
    for (int i = 0; i < 2; ++i) {
        const Point p = places[i];
        screen.Root().Draw(Draw::Path("M " + Draw::Number(p.x) + " " + Draw::Number(p.y + 104) + " Q " +
                                      Draw::Number(p.x - 24) + " " + Draw::Number(p.y + 170) + " " +
                                      Draw::Number(p.x + 6) + " " + Draw::Number(p.y + 240))
                               .Stroke(4, Colours::inkSoft));
        screen.Root().Draw(Draw::Polygon({{p.x - 12, p.y + 108}, {p.x + 12, p.y + 108}, {p.x, p.y + 92}})
                               .Fill(Colours::white)
                               .Stroke(3, Colours::ink));
        screen.Patch(Name("btnA", i), body, p, coloured[i] ? Hint::Patch(red) : Hint::Uncoloured());
        screen.Swatch({p.x + 120, p.y + 80}, coloured[i] ? red : Colours::white, 22);
    }
    return screen;
}

// Four numerals; each shows as many stars in the sky and says its count.
ContentScreen Game2() {
    // Its Check judges nothing, so the movie shows no Check button to tap.
    ContentScreen screen(lesson, "Game2", "Tap a number. Listen, and count the stars.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const int numbers[] = {6, 7, 8, 9};
    const char* words[] = {"six", "seven", "eight", "nine"};
    for (int k = 0; k < 4; ++k) {
        std::string counting = "One";
        const char* names[] = {"two", "three", "four", "five", "six", "seven", "eight", "nine"};
        for (int i = 1; i < numbers[k]; ++i) counting += std::string(", ") + names[i - 1];
        std::string word = words[k];
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        screen.Sound(k + 1, word + "! " + counting + ". " + word + " stars.");
    }
    // btn k shows frame k + 1, so frame 1, the picture at rest, is also the
    // first button's; frame 5 is the empty sky, which no button shows.
    ClipDraft& sky = movie.Symbol("Sky");
    sky.Frames(5);
    sky.Draw(Draw::RoundRect(-330, -220, 660, 440, 40).Fill(0x3B4A7A).Stroke(5, Colours::ink));
    Pictures::Cloud(sky, -200, 150, 150, 0xDDE6F5);
    for (int frame = 1; frame <= 5; ++frame) {
        sky.Stop(frame);
        if (frame == 5) continue;
        const int n = numbers[frame - 1];
        for (Point p : CountingKit::RowPlaces(n))
            sky.Put(ContentSymbols::Picture(movie, Thing::Star, Colours::sun, 86)).At(p.x * 112, p.y * 150 - 20)
                .Span(frame, frame);
        // The numeral tapped, in the corner of the sky it fills.
        ClipDraft& tag = movie.Symbol("SkyNumeral" + std::to_string(n));
        Numeral(tag, n, 0, 0, 80);
        sky.Put(tag).At(250, -160).Span(frame, frame);
    }
    screen.Root().Put(sky, "mc").At(760, 365);
    for (int k = 0; k < 4; ++k) {
        ClipDraft& button = movie.Symbol("Say" + std::to_string(numbers[k]));
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 52, Colours::butter);
        button.WriteCentred(std::to_string(numbers[k]), Lettering::Numeral(58), 0, 0, 104);
        screen.Root().Put(button, Name("btn", k)).At(190, 170.0 + k * 128);
    }
    return screen;
}

// The cloud stays white; the balloon may be red or blue (its dot shows both).
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour the balloon red or blue. The cloud stays white.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::blue};
    const std::uint32_t paletteColours[] = {colours[0], colours[1]};
    screen.PaletteColumn({110, 362}, paletteColours);
    screen.Root().Draw(Draw::RoundRect(260, 140, 900, 450, 40).Fill(Colours::mist).Stroke(4, Colours::sky));
    FramePatch::Plain(screen, "btn0", Thing::Cloud, 300, colours, {480, 330}, Hint::Uncoloured());
    FramePatch::Plain(screen, "btn1", Thing::Balloon, 300, colours, {900, 360}, Hint::AnyColour());
    // Beside the balloon, a dot half red and half blue: either will do.
    const Point dot{1080, 300};
    screen.Root().Draw(Draw::Circle(dot.x + 1.5, dot.y + 2.5, 24).Fill(Colours::ink, 0.15));
    screen.Root().Draw(Draw::Wedge(dot.x, dot.y, 24, 180, 360).Fill(colours[0]));
    screen.Root().Draw(Draw::Wedge(dot.x, dot.y, 24, 0, 180).Fill(colours[1]));
    screen.Root().Draw(Draw::Circle(dot.x, dot.y, 24).NoFill().Stroke(3, Colours::ink));
    screen.Swatch({640, 470}, Colours::white, 22);
    return screen;
}

// Nine groups of 2 to 10 things, each with an empty place for its numeral.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Count each group. Put its number in the box below.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const int wants[] = {9, 4, 10, 8, 3, 2, 7, 5, 6};
    const Thing things[] = {Thing::Apple, Thing::Fish,   Thing::Star,  Thing::Heart, Thing::Ball,
                            Thing::Sun,   Thing::Flower, Thing::Block, Thing::Balloon};
    for (int i = 0; i < 9; ++i) {
        const double x = 96 + i * 136;
        // A tall card, two things a row, so that ten still reads at a glance.
        ClipDraft& group = movie.Symbol("Tall_" + std::to_string(i));
        SharedArt::PieceCard(group, 118, 220, Colours::paper);
        for (int j = 0; j < wants[i]; ++j)
            Things::Draw(group, things[i], (j % 2 ? 24 : -24), -84 + (j / 2) * 42, 36);
        screen.Root().Put(group).At(x, 244);
        CountingKit::NumberSlot(screen, Name("area", i), wants[i], {x, 420}, 108);
    }
    // The numerals 2 to 10 (btn0 shows 2) in a mixed row below.
    const int row[] = {4, 8, 1, 6, 0, 3, 7, 2, 5};
    for (int place = 0; place < 9; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), row[place] + 2, {96.0 + place * 136, 554}, 96);
    return screen;
}

// Two cards of stars; the card with seven is the one to mark.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Pick up the crayon. Mark the card with seven stars.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({200, 270}, 150, 170, [](ClipDraft& card) {
        card.WriteCentred("7", Lettering::Numeral(80), 0, -30, 150);
        Things::Draw(card, Thing::Star, 0, 48, 50);
    });
    screen.Marker({200, 470});
    const int counts[] = {7, 5};
    for (int i = 0; i < 2; ++i)
        screen.Choice(Name("btn", i), "Stars_" + std::to_string(counts[i]), 300, 240, 1,
                      [&](ClipDraft& card) { CountingKit::Rows(card, Thing::Star, counts[i], 0, 0, 48, 54); },
                      {600.0 + i * 380, 360}, counts[i] == 7);
    return screen;
}

// Six numerals on top, six groups below in another order: link each pair.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Tap a number, then tap the card with that many.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    MovieDraft& movie = screen.Movie();
    // Pair k is btn(2k), the numeral, and btn(2k + 1), its group.
    const int numbers[] = {4, 7, 5, 9, 6, 8};
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart, Thing::Flower, Thing::Ball};
    const int below[] = {3, 0, 5, 1, 4, 2};  // which pair's group stands in each place of the lower row
    for (int k = 0; k < 6; ++k) {
        const std::string match = std::to_string(numbers[k]);
        screen.Root()
            .Put(CountingKit::NumeralFace(movie, numbers[k], 120), Name("btn", 2 * k))
            .At(160 + k * 192.0, 220)
            .Hint(Hint::Link(match));
    }
    for (int place = 0; place < 6; ++place) {
        const int k = below[place];
        screen.Root()
            .Put(CountingKit::GroupCard(movie, things[k], numbers[k], 184, 120, CountingKit::Layout::Rows), Name("btn", 2 * k + 1))
            .At(160 + place * 192.0, 500)
            .Hint(Hint::Link(std::to_string(numbers[k])));
    }
    return screen;
}

// Four columns: a shadow for a picture, a group of that thing, and a place
// for the number of the group; the pieces wait in a mixed row below.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put each picture on its shadow, then its number below.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Flower};
    const int counts[] = {10, 7, 9, 8};
    for (int i = 0; i < 4; ++i) {
        const double x = 175 + i * 300;
        screen.GroupMat(270, 390, Colours::cardHues[i], {x, 310});
        screen.Slot(Name("Area", i), things[i], {x, 175}, 104);
        ClipDraft& group = screen.Movie().Symbol("Group" + std::to_string(i));
        CountingKit::Rows(group, things[i], counts[i], 0, 0, 40, 48);
        screen.Root().Put(group).At(x, 300);
        CountingKit::NumberSlot(screen, Name("area", i), counts[i], {x, 430}, 100);
    }
    // mc i is the picture for Area i; btn j shows the number 6 + j.
    struct Waiting {
        bool picture;
        int index;
    };
    const Waiting row[] = {{false, 2}, {true, 1}, {false, 4}, {true, 3}, {false, 0},
                           {true, 0},  {false, 3}, {true, 2}, {false, 1}};
    for (int place = 0; place < 9; ++place) {
        const Point at{120.0 + place * 130, 560};
        if (row[place].picture)
            screen.Piece(Name("mc", row[place].index), things[row[place].index], at, 92);
        else
            CountingKit::NumeralPiece(screen, Name("btn", row[place].index), 6 + row[place].index, at, 92);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen :
         {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set03", "content", "content set 3: one to ten (lesson 3)", Make}); }

}  // namespace art::Set03
