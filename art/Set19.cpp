// Content set 19 (lesson folder 19, "Count and Check"): counting up to five. Bear
// lets go of balloons one by one in the story; the child counts apples
// falling into a basket, builds groups with numbers from a toy box, puts
// cards on their dots and numbers on their places, marks groups of as
// many, colours as many as a number says, puts as many apples in each
// basket as it asks, colours three shapes and joins groups to numbers.
#include <functional>
#include <string>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/RecipeBook.h"
#include "art/Set19Rows.h"

namespace art::Set19 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 19;

// Bear lets go of five balloons, one by one; each rises to its place and
// its number appears below it.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear lets go of the balloons. Count them with Bear.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 150;
    story.Frames(frames).StopAtEnd();
    story.Put(ContentSymbols::Bear(movie, 220)).At(640, 470).Tween(70).At(640, 455).Tween(frames).At(640, 470);
    const std::uint32_t hues[] = {Colours::red, Colours::yellow, Colours::blue, Colours::green, Colours::purple};
    for (int i = 0; i < 5; ++i) {
        const int start = 10 + i * 24;
        const double x = 260 + i * 190.0;
        ClipDraft& balloon = ContentSymbols::Picture(movie, Thing::Balloon, hues[i], 100);
        story.Put(balloon).At(690, 400).Scale(0.4).Hold(start).Tween(start + 18).At(x, 220).Scale(1);
        ClipDraft& number = movie.Symbol("BalloonNumber" + std::to_string(i + 1));
        number.Draw(Draw::Circle(0, 0, 30).Fill(Colours::paper).Stroke(4, hues[i]));
        number.WriteCentred(std::to_string(i + 1), Lettering::Numeral(40), 0, 0, 60);
        story.Put(number).Span(start + 18).At(x, 330);
    }
    screen.Root().Put(story);
    return screen;
}

// A play button and a basket under a tree: a tap lets five apples fall
// into the basket one by one, each with its number.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the button. Count the apples as they fall.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& button = movie.Symbol("FallButton");
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, 62, Colours::sun);
    button.Draw(Draw::Polygon({{-16, -24}, {-16, 24}, {24, 0}}).Fill(Colours::white).Stroke(3, Colours::ink));
    screen.Root().Put(button, "btn0").At(150, 360);

    ClipDraft& fall = movie.Symbol("AppleFall");
    constexpr int frames = 130;
    fall.Frames(frames).Stop(1).StopAtEnd();
    // The tree: a trunk and a round crown, with five apples on it.
    fall.Draw(Draw::Box(0, 10, 70, 260, 16).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    fall.Draw(Draw::Cloud(0, -130, 480, 200).Fill(Colours::leaf).Stroke(4, Colours::ink));
    // The basket on the grass beside the trunk.
    fall.Draw(Draw::Box(0, 170, 400, 100, 24).Fill(Colours::peach).Stroke(4, Colours::ink));
    ClipDraft& apple = ContentSymbols::Picture(movie, Thing::Apple, Things::Colour(Thing::Apple), 64);
    for (int i = 0; i < 5; ++i) {
        const int start = 4 + i * 24;
        const double fromX = -180 + i * 90.0, fromY = i % 2 ? -170 : -110;
        const double inX = -150 + i * 75.0;
        fall.Put(apple).At(fromX, fromY).Hold(start).Tween(start + 14).At(inX, 150);
        ClipDraft& number = movie.Symbol("AppleNumber" + std::to_string(i + 1));
        number.Draw(Draw::Circle(0, 0, 24).Fill(Colours::paper).Stroke(3, Colours::coral));
        number.WriteCentred(std::to_string(i + 1), Lettering::Numeral(32), 0, 0, 48);
        fall.Put(number).Span(start + 14).At(inX, 200);
    }
    screen.Root().Put(fall, "mc").At(700, 360);
    return screen;
}

// A toy box: the numbers 1 to 5 and ten things one copy each, and five
// apples and five stars to count with.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 800, 450, Colours::leaf, {440, 372}, Hint::Board());
    // A faint example in the board's corner: the numeral 3 and three stars.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 200, 70, 20).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("3", Lettering::Numeral(40), -64, 0, 50);
    Things::DrawMany(example, Thing::Star, 3, 24, 0, 34, 40);
    screen.Root().Put(example).At(160, 196).Alpha(0.8);
    CopyTray tray({900, 196, 344, 404}, 4, 84, {1190, 150}, {1090, 150});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    for (int n = 1; n <= 5; ++n) tray.Add(CountingKit::NumeralFace(movie, n, 64, Colours::paper), Hint::Piece(std::to_string(n)));
    const Thing things[] = {Thing::Fish, Thing::Heart, Thing::Flower, Thing::Ball, Thing::Block,
                            Thing::Sun,  Thing::Balloon, Thing::Cloud, Thing::House, Thing::Circle};
    // On cards, so that every piece is as big as a fingertip.
    for (Thing thing : things)
        tray.Add(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), 64), Hint::Piece(Things::Name(thing)));
    for (Thing counter : {Thing::Apple, Thing::Star})
        tray.Add(ContentSymbols::PieceCard(movie, counter, Things::Colour(counter), 64), Hint::Piece(Things::Name(counter)));
    tray.Place(screen);
    return screen;
}

// Four columns, each with a place for a card and two groups to choose
// from; the right group of each column has as many as the place asks for.
struct Column {
    int count;      // what the place asks for
    Thing thing;    // the choices' things
    int wrong;      // the other choice's count
};

void ChoiceColumns(ContentScreen& screen, const Column (&columns)[4],
                   const std::function<void(int i, Point at)>& place) {
    for (int i = 0; i < 4; ++i) {
        const double x = 200 + i * 250.0;
        screen.GroupMat(232, 310, Colours::matHues[i], {x, 272});
        place(i, {x, 190});
        const Column& c = columns[i];
        // btn 2i is the other group, btn 2i + 1 the one of as many.
        const int counts[] = {c.wrong, c.count};
        const double sides[] = {i % 2 ? 55.0 : -55.0, i % 2 ? -55.0 : 55.0};
        for (int j = 0; j < 2; ++j) {
            const std::string id = "Group_" + Things::Name(c.thing) + "_" + std::to_string(counts[j]);
            screen.Choice(Name("btn", i * 2 + j), id, 100, 100, 2,
                          [&](ClipDraft& card) { CountingKit::Group(card, c.thing, counts[j], 0, 0, 100); },
                          {x + sides[j], 350}, j == 1);
        }
    }
    screen.Marker({1170, 268});
}

// The places show dots: two of four dots and two of two. Either card of
// four fits either place of four, either card of two either place of two.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Put each card on its dots. Mark the group of as many.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    // mc0 and mc2 take btnA2 or btnA3 (four), mc1 and mc3 btnA0 or btnA1 (two).
    const Column columns[] = {{4, Thing::Flower, 3}, {2, Thing::Fish, 3}, {4, Thing::Star, 5}, {2, Thing::Heart, 1}};
    ChoiceColumns(screen, columns,
                  [&](int i, Point at) { screen.DotSlot(Name("mc", i), columns[i].count, at, 124); });
    const int counts[] = {2, 2, 4, 4};
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place) {
        const int a = row[place];
        screen.CountPiece(Name("btnA", a), Thing::Apple, counts[a], {330.0 + place * 180, 545}, 112);
    }
    return screen;
}

// Rows of shapes to colour: the card on the left says how many.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Colour as many shapes as the number says.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;  // the screen's palette
    const std::uint32_t colours[] = {red, green, blue};
    screen.PaletteColumn({90, 362}, colours);
    struct Row {
        int patches, coloured;
        Thing shape;
    };
    const Row rows[] = {{3, 2, Thing::Circle}, {5, 3, Thing::Heart}, {4, 4, Thing::Star}, {6, 5, Thing::Square}};
    int btn = 0;
    for (int r = 0; r < 4; ++r) {
        const double y = 172 + r * 126.0;
        screen.GroupMat(1000, 116, Colours::cardHues[r * 2 + 1], {720, y});
        const int n = rows[r].coloured;
        screen.QuestionCard({300, y}, 110, 100, [&](ClipDraft& card) {
            card.WriteCentred(std::to_string(n), Lettering::Numeral(50), -22, 0, 60);
            SharedArt::Dots(card, n, 28, 0, n > 3 ? 6 : 8);
        });
        // The first ones carry the hint; any as many of the row are right.
        for (int j = 0; j < rows[r].patches; ++j, ++btn)
            screen.Patch(Name("btn", btn), Things::Region(rows[r].shape, 0, 0, 92), {430 + j * 128.0, y},
                         j < n ? Hint::AnyColour() : Hint::Uncoloured());
    }
    return screen;
}

// The places show numerals faintly; the pieces are the numerals 1 to 4.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Put each number on its place. Mark the group of as many.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const Column columns[] = {{3, Thing::Ball, 2}, {1, Thing::Sun, 2}, {4, Thing::Apple, 5}, {2, Thing::Balloon, 3}};
    ChoiceColumns(screen, columns, [&](int i, Point at) {
        const int n = columns[i].count;
        const std::string id = "NumeralPlace_" + std::to_string(n);
        if (!movie.Has(id)) {
            ClipDraft& slot = movie.Symbol(id);
            SharedArt::SlotPlace(slot, 124, 124);
            slot.WriteCentred(std::to_string(n), Lettering::Coloured(Lettering::Numeral(64), Colours::inkSoft), 0, 0, 124);
        }
        screen.Root().Put(movie.Symbol(id), Name("area", i)).At(at.x, at.y).Hint(Hint::Slot(std::to_string(n)));
    });
    const int row[] = {1, 3, 0, 2};
    for (int place = 0; place < 4; ++place) {
        const int i = row[place];
        screen.Root()
            .Put(CountingKit::NumeralFace(movie, columns[i].count, 112, Colours::paper), Name("mc", i))
            .At(330.0 + place * 180, 545)
            .Hint(Hint::Piece(std::to_string(columns[i].count)));
    }
    return screen;
}

// Twenty-six apples on a tree and four baskets that ask for 2, 3, 4 and 5.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Put as many apples in each basket as it says.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(270, 540, 60, 100, 12).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::Cloud(270, 350, 400, 420).Fill(Colours::leaf).Stroke(4, Colours::ink));
    const int wants[] = {2, 3, 4, 5};
    const Point baskets[] = {{710, 260}, {1070, 260}, {710, 490}, {1070, 490}};
    for (int i = 0; i < 4; ++i)
        Rows1920::CountBox(screen, Name("area", i), wants[i], "apple", 320, 180, Colours::cardHues[i * 2 + 1], baskets[i]);
    // Five rows of five on the crown and one apple on the grass. The first
    // fourteen are the ones counted into the baskets; the others look the
    // same and stay on the tree, so they carry no hint.
    for (int i = 0; i < 26; ++i) {
        const Point at = i < 25 ? Point{140 + (i % 5) * 65.0, 215 + (i / 5) * 66.0} : Point{150, 560};
        if (i < 14)
            screen.Piece(Name("btn", i), Thing::Apple, at, 60);
        else
            root.Put(ContentSymbols::PieceCard(screen.Movie(), Thing::Apple, Things::Colour(Thing::Apple), 60), Name("btn", i))
                .At(at.x, at.y);
    }
    return screen;
}

// A red heart, a yellow star and a blue circle to colour like their dots.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Colour each shape like the little dot beside it.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;  // the screen's palette
    const std::uint32_t colours[] = {red, yellow, blue};
    screen.PaletteColumn({110, 362}, colours);
    const Thing shapes[] = {Thing::Heart, Thing::Star, Thing::Circle};
    // Mats far from the colour each patch wants, so that the patch stands out.
    const std::uint32_t mats[] = {Colours::leaf, Colours::plum, Colours::sun};
    for (int i = 0; i < 3; ++i) {
        const Point at{400 + i * 300.0, 360};
        screen.GroupMat(250, 300, mats[i], at);
        screen.Patch(Name("btn", i), Things::Region(shapes[i], 0, 0, 180), at, Hint::Patch(colours[i]));
        screen.Swatch({at.x + 90, at.y + 120}, colours[i], 20);
    }
    return screen;
}

// Five groups above, their numbers below in another order.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Tap a group, then tap its number.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    Rows1920::MirrorRows rows{{3, 1, 5, 2, 4},
                              {1, 3, 4, 0, 2},
                              [](MovieDraft& movie, int n) -> ClipDraft& {
                                  return CountingKit::GroupCard(movie, Thing::Fish, n, 170, 150);
                              },
                              [](MovieDraft& movie, int n) -> ClipDraft& { return CountingKit::NumeralFace(movie, n, 120, Colours::paper); }};
    Rows1920::PlaceMirrorRows(screen, rows);
    return screen;
}

// Ten balls and three baskets that ask for 2, 5 and 3.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put as many balls in each basket as it says.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    const int wants[] = {2, 5, 3};
    for (int i = 0; i < 3; ++i)
        Rows1920::CountBox(screen, Name("area", i), wants[i], "ball", 360, 230, Colours::cardHues[i * 2 + 2],
                           {250 + i * 390.0, 300});
    for (int i = 0; i < 10; ++i) screen.Piece(Name("btn", i), Thing::Ball, {145 + i * 110.0, 545}, 96);
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(),
                                 Game6(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set19", "content", "content set 19: count and check (lesson 19)", Make}); }

}  // namespace art::Set19
