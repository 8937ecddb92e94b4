// Content set 24 (lesson folder 24, "Number Party"): the numbers five to
// eight at Bear's party. Bear counts his balloons in the story; the child
// sees seven and one more make eight and counts the candles, builds with
// numbers and party things, puts numbers under groups, colours, marks just
// one cake in a row, puts party things in their places, marks how many and
// colours that many beads, and joins the cards of eight to the big 8.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/LinkKit.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set23Pictures.h"

namespace art::Set24 {

using platform::Point;
using B = StandardButton;
using namespace art::LastLessons;
using Side = LinkKit::Side;

namespace {

constexpr int lesson = 24;

// A party cake, `candles` candles on it, its plate's centre at (0, 0).
void Cake(ClipDraft& clip, double cx, double cy, double width, int candles) {
    const double h = width * 0.45;
    clip.Draw(Draw::Ellipse(cx, cy + h * 0.55, width * 0.62, h * 0.16).Fill(Colours::paper).Stroke(3, Colours::ink));
    clip.Draw(Draw::Box(cx, cy, width, h, width * 0.08).Fill(Colours::rose).Stroke(4, Colours::ink));
    clip.Draw(Draw::Box(cx, cy - h * 0.32, width, h * 0.36, width * 0.08).Fill(Colours::paper).Stroke(4, Colours::ink));
    for (int i = 0; i < candles; ++i) {
        const double x = cx + (i - (candles - 1) / 2.0) * width * 0.11;
        clip.Draw(Draw::Box(x, cy - h * 0.72, width * 0.05, h * 0.45, 3).Fill(Colours::sky).Stroke(2, Colours::ink));
        clip.Draw(Draw::Ellipse(x, cy - h * 1.02, width * 0.03, width * 0.05).Fill(Colours::orange));
    }
}

// Bear's party: eight balloons sway over the table.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear has a party. Tap Bear to hear the story.", {B::Return, B::Intro});
    screen.Sound(1, "Bear has a party! Let's count his balloons. One, two, three, four, five, six, seven, eight!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(820, 520, 560, 40, 10).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    ClipDraft& cake = movie.Symbol("PartyCake");
    Cake(cake, 0, 0, 200, 8);
    root.Put(cake).At(820, 440);
    ClipDraft& balloons = movie.Symbol("Balloons");
    balloons.Frames(48).StopAtEnd();
    for (int i = 0; i < 8; ++i) {
        const double x = -280 + i * 80, y = (i % 2) * 40;
        balloons.Draw(Draw::Line(x, y + 50, 0, 200).Stroke(2, Colours::inkSoft));
        balloons.Put(ContentSymbols::Picture(movie, Thing::Balloon, Colours::cardHues[i], 90))
            .At(x, y)
            .Tween(24).At(x, y - 14).Rotate(i % 2 ? 5 : -5)
            .Tween(48).At(x, y).Rotate(0);
    }
    root.Put(balloons).At(820, 220);
    StoryBear(screen, {260, 420}, 220);
    return screen;
}

// The dots button shows seven dots and one more with the numeral 8; the
// cake button lights eight candles one by one and shows eight stars.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the dots. Then tap the cake and count.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "Seven dots and one more dot. That makes eight.");
    screen.Sound(2, "Count the candles with me. One, two, three, four, five, six, seven, eight!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    ClipDraft& more = movie.Symbol("SevenAndOne");
    SharedArt::PieceCard(more, 420, 150, Colours::paper);
    SharedArt::Dots(more, 7, -110, 0, 13, Colours::coral);
    more.WriteCentred("+", Lettering::Numeral(60), 20, 0, 60);
    more.Draw(Draw::Circle(80, 0, 13).Fill(Colours::sky).Stroke(2, Colours::ink));
    more.WriteCentred("8", Lettering::Numeral(90), 160, 0, 100);
    root.Put(more, "numMc").At(690, 220);

    ClipDraft& stars = movie.Symbol("EightStars");
    SharedArt::PieceCard(stars, 420, 150, Colours::butter);
    Things::DrawMany(stars, Thing::Star, 8, -60, 0, 34, 40);
    stars.WriteCentred("8", Lettering::Numeral(90), 140, 0, 100);
    root.Put(stars, "eight").At(690, 220);

    // The cake: frame 1 without candles, then one candle after another.
    ClipDraft& candles = movie.Symbol("Candles");
    constexpr int step = 8;
    candles.Frames(1 + 8 * step).Stop(1).StopAtEnd();
    for (int n = 0; n <= 8; ++n) {
        ClipDraft& shown = movie.Symbol(Name("Cake", n));
        Cake(shown, 0, 0, 320, n);
        const int from = n == 0 ? 1 : 2 + (n - 1) * step, to = n == 0 ? 1 : n == 8 ? 1 + 8 * step : 1 + n * step;
        candles.Put(shown).Span(from, to);
    }
    root.Put(candles, "newMc").At(690, 480);

    RoundButton(screen, "btnT0", "DotsButton", Colours::paper,
                [](ClipDraft& face) { SharedArt::Dots(face, 8, 0, 0, 7, Colours::coral); }, {160, 250});
    RoundButton(screen, "btnT1", "CakeButton", Colours::butter, [](ClipDraft& face) { Cake(face, 0, 10, 70, 3); },
                {160, 470});
    return screen;
}

// A toy box of 34: the numbers 1 to 8 (copied big), a cake and a hat, eight
// balloons and eight stars, and one each of 22 party things.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many things.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 590, 450, Colours::leaf, {335, 375}, Hint::Board());
    CopyTray tray({734, 150, 520, 456}, 7, 70, {682, 210}, {682, 320});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    for (int n = 1; n <= 8; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    ClipDraft& cake = movie.Symbol("TrayCake");
    SharedArt::PieceCard(cake, 56, 56);
    Cake(cake, 0, 8, 40, 2);
    tray.Add(cake, Hint::Piece("cake"));
    tray.Add(ContentSymbols::PieceCard(movie, Thing::Heart, Things::Colour(Thing::Heart), 56), Hint::Piece("heart"));
    // The two that yield eight copies each: a stack of cards shows "many".
    for (Thing many : {Thing::Balloon, Thing::Star}) {
        ClipDraft& stack = movie.Symbol("Stack_" + Things::Name(many));
        SharedArt::PieceCard(stack, 56, 56, Colours::sand);
        stack.Put(ContentSymbols::PieceCard(movie, many, Things::Colour(many), 56)).At(-4, -4);
        tray.Add(stack, Hint::Piece(Things::Name(many)));
    }
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Flower, Thing::Ball, Thing::Block, Thing::Sun};
    for (int i = 0; i < 22; ++i) {
        const Thing thing = things[i % 6];
        tray.Add(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), 56), Hint::Piece(Things::Name(thing)));
    }
    tray.Place(screen);
    return screen;
}

// Five, six, seven and eight things, each with its number box.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Count each group. Put its number in the box.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    CountAndNumber(screen, {Thing::Apple, Thing::Star, Thing::Fish, Thing::Balloon}, {5, 6, 7, 8}, {5, 6, 7, 8},
                   {2, 0, 3, 1});
    return screen;
}

// A red balloon and a yellow star, each with the dot of its colour.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Colour each picture like the dot beside it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00;  // the screen's palette
    const std::uint32_t paletteColours[] = {red, yellow};
    screen.PaletteColumn({110, 362}, paletteColours);
    screen.Patch("btn0", Things::Region(Thing::Balloon, 0, 0, 260), {470, 340}, Hint::Patch(red));
    screen.Root().Draw(Draw::Line(470, 470, 490, 580).Stroke(3, Colours::inkSoft));
    screen.Swatch({620, 420}, red, 24);
    screen.Patch("btn1", Draw::Star(0, 0, 140, 62), {900, 340}, Hint::Patch(yellow));
    screen.Swatch({1080, 420}, yellow, 24);
    return screen;
}

// Seven, five, six and eight things; the slots want 7, 5, 6, 8.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "How many in each group? Put the number below.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    CountAndNumber(screen, {Thing::Heart, Thing::Ball, Thing::Flower, Thing::Star}, {7, 5, 6, 8}, {5, 6, 7, 8},
                   {3, 1, 0, 2});
    return screen;
}

// A party hat to colour in any colour; the two clouds stay white. No Check.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour the party hat. The clouds stay white.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    const std::vector<std::uint32_t> colours = {0xFF0000, 0xFFFF00, 0x0000FF};  // the screen's palette
    screen.PaletteColumn({110, 362}, colours);
    screen.Patch("btnA0", Draw::Polygon({{0, -150}, {110, 120}, {-110, 120}}), {640, 380}, Hint::AnyColour());
    screen.Root().Draw(Draw::Circle(640, 224, 22).Fill(Colours::sun).Stroke(3, Colours::ink));
    screen.Patch("btnA1", Draw::Cloud(0, 0, 230, 120), {340, 220}, Hint::Uncoloured());
    screen.Swatch({470, 270}, Colours::white, 20);
    screen.Patch("btnA2", Draw::Cloud(0, 0, 230, 120), {1000, 220}, Hint::Uncoloured());
    screen.Swatch({1130, 270}, Colours::white, 20);
    return screen;
}

// Two rows of eight cakes: any one cake of each row is the one to mark.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark just one cake in each row.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    for (int r = 0; r < 2; ++r) {
        const double y = 250 + r * 220;
        screen.GroupMat(1120, 180, r ? Colours::sky : Colours::coral, {620, y});
        screen.QuestionCard({130, y}, 110, 130, [](ClipDraft& card) {
            card.WriteCentred("1", Lettering::Numeral(70), 0, -14, 110);
            SharedArt::Dots(card, 1, 0, 40, 10);
        });
        for (int i = 0; i < 8; ++i)
            screen
                .Choice(Name("btn", r * 8 + i), "CakeCard", 112, 140, 2,
                        [](ClipDraft& card) { Cake(card, 0, 14, 84, 1); }, {265.0 + i * 122, y}, true)
                .Hint(Hint::OneOf("row" + std::to_string(r)));  // any one cake of the row answers
    }
    screen.Marker({1215, 360});
    return screen;
}

// A dropping place: frame 1 the thing's shadow, frame 2 the thing itself.
Placed DropPlace(ContentScreen& screen, const std::string& name, Thing thing, Point at, double size) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "DropPlace_" + Things::Name(thing);
    if (!movie.Has(id)) {
        ClipDraft& place = movie.Symbol(id);
        place.Frames(2).Stop(1).Stop(2);
        SharedArt::SlotPlace(place, size, size);
        place.Put(ContentSymbols::Picture(movie, thing, Colours::white, size * 0.72)).Alpha(0.7).Span(1, 1);
        place.Put(ContentSymbols::Picture(movie, thing, Things::Colour(thing), size * 0.72)).Span(2, 2);
    }
    return screen.Root().Put(movie.Symbol(id), name).At(at.x, at.y).Hint(Hint::Slot(Things::Name(thing)));
}

// Two apples into the basket, two fish into the pond, the star into the sky.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Put each picture on a shadow like it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(260, 280, 360, 200, 30).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::Ellipse(660, 300, 210, 110).Fill(Colours::mist).Stroke(4, Colours::sky));
    root.Draw(Draw::Box(1030, 280, 240, 200, 30).Fill(Colours::lilac).Stroke(4, Colours::ink));
    const struct {
        Thing thing;
        Point at;
    } places[] = {{Thing::Apple, {190, 280}}, {Thing::Apple, {330, 280}}, {Thing::Fish, {590, 300}},
                  {Thing::Fish, {730, 300}},  {Thing::Star, {1030, 280}}};
    for (int i = 0; i < 5; ++i) DropPlace(screen, Name("area", i), places[i].thing, places[i].at, 120);
    // From the left: a fish, the star, an apple, the other fish, the other apple.
    const int row[] = {2, 4, 0, 3, 1};
    for (int place = 0; place < 5; ++place)
        screen.Piece(Name("btn", row[place]), places[row[place]].thing, {300.0 + place * 170, 520}, 110);
    return screen;
}

// Three rows: a group to count, three numbers to mark, eight beads to colour.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Mark how many. Then colour that many beads.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    const std::vector<std::uint32_t> colours = {0xFF0000, 0xFFFF00, 0x0000FF};  // the screen's palette
    screen.PaletteColumn({1195, 300}, colours);
    screen.Marker({1195, 545});
    const struct {
        Thing thing;
        int count;
        int numbers[3];  // the choices btnA(3r) .. btnA(3r + 2)
    } rows[] = {{Thing::Apple, 7, {6, 7, 8}}, {Thing::Fish, 6, {8, 7, 6}}, {Thing::Star, 8, {6, 7, 8}}};
    for (int r = 0; r < 3; ++r) {
        const double y = 190 + r * 160;
        screen.GroupMat(1060, 148, Colours::cardHues[r * 2], {565, y});
        root.Draw(Draw::Box(140, y, 190, 128, 20).Fill(Colours::paper).Stroke(3, Colours::sand));
        Row(root, rows[r].thing, rows[r].count, 140, y, 36);
        for (int k = 0; k < 3; ++k) {
            const int n = rows[r].numbers[k];
            screen.Choice(Name("btnA", r * 3 + k), "NumberChoice_" + std::to_string(n), 72, 96, 2,
                          [n](ClipDraft& card) { card.WriteCentred(std::to_string(n), Lettering::Numeral(56), 0, 0, 72); },
                          {290.0 + k * 82, y}, n == rows[r].count);
        }
        // The beads on their string; any that many of them are right, the
        // solvers colour the first ones.
        root.Draw(Draw::Line(560, y, 1070, y).Stroke(4, Colours::inkSoft));
        for (int b = 0; b < 8; ++b)
            screen.Patch(Name("btn", r * 8 + b), Draw::Circle(0, 0, 28), {585.0 + b * 66, y},
                         b < rows[r].count ? Hint::AnyColour() : Hint::Uncoloured());
    }
    return screen;
}

// A big 8 in the middle; the two cards of eight join it, the cards of five
// and six stay.
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Join every card of eight to the big 8.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    LinkKit::Card(screen, "btn4", "BigEight", 200, 200, Side::None, [](ClipDraft& card) {
        card.WriteCentred("8", Lettering::Numeral(120), 0, -16, 200);
        SharedArt::Dots(card, 8, 0, 66, 8);
    }, {640, 360}, Hint::LinkHub("8"), Colours::butter);
    const struct {
        int btn;
        Thing thing;
        int count;
        Point at;
    } cards[] = {{0, Thing::Balloon, 8, {250, 230}}, {1, Thing::Balloon, 5, {1030, 230}},
                 {2, Thing::Star, 6, {250, 500}},    {3, Thing::Star, 8, {1030, 500}}};
    for (const auto& c : cards) {
        LinkKit::Card(screen, Name("btn", c.btn), "Many_" + Things::Name(c.thing) + std::to_string(c.count), 230, 170,
                 c.at.x < 640 ? Side::Right : Side::Left,
                 [c](ClipDraft& card) { Things::DrawMany(card, c.thing, c.count, 0, 0, 40, 50); }, c.at,
                 c.count == 8 ? Hint::Link("8") : nlohmann::json());
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Baobao(), Game1(), Game2(), Game3(), Game4(), Game5(),
                                 Game6(), Game7()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set24", "content", "content set 24: number party (lesson 24)", Make}); }

}  // namespace art::Set24
