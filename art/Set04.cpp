// Content set 4 (lesson folder 4, "How Many?"): counting groups and finding
// the same number. Bear counts his toys in the story; the child opens boxes
// to see how many are inside, builds with a toy box, draws as many as the
// pictures ask, puts that many apples in each box, links groups to their
// numbers and to groups of the same number, and puts numerals under groups.
#include <iterator>
#include <string>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set03Counting.h"

namespace art::Set04 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 4;

// Bear among his toys: one ball, two blocks, three balloons, four flowers
// and five fish. Tapping Bear counts them aloud.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear has many toys. Tap Bear to hear how many.",
                         {B::Return, B::Intro});
    screen.Sound(1, "Let's count Bear's toys! One ball. Two blocks. Three balloons. "
                    "Four flowers. And five fish in the pond.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    Pictures::Ball(root, 420, 540, 80);
    for (int i = 0; i < 2; ++i) Pictures::Block(root, 560 + i * 84, 546, 76, i ? Colours::sun : Colours::sky);
    for (int i = 0; i < 4; ++i) Pictures::Flower(root, 150 + i * 90, 570, 70, i % 2 ? Colours::rose : Colours::lilac);
    root.Draw(Draw::Ellipse(980, 500, 220, 90).Fill(Colours::mist).Stroke(4, Colours::sky));
    for (int i = 0; i < 5; ++i) Pictures::Fish(root, 840 + (i % 3) * 130 + (i / 3) * 65, 470 + (i / 3) * 60, 64);

    // The three balloons sway on their strings.
    ClipDraft& balloons = movie.Symbol("Balloons");
    balloons.Frames(48).StopAtEnd();
    const std::uint32_t hues[] = {Colours::red, Colours::sun, Colours::sky};
    for (int i = 0; i < 3; ++i) {
        balloons.Draw(Draw::Line(-60 + i * 60, 60, 0, 190).Stroke(2, Colours::inkSoft));
        balloons.Put(ContentSymbols::Picture(movie, Thing::Balloon, hues[i], 110))
            .At(-60 + i * 60, 0)
            .Tween(24).At(-60 + i * 60, -16).Rotate(i % 2 ? 5 : -5)
            .Tween(48).At(-60 + i * 60, 0).Rotate(0);
    }
    root.Put(balloons).At(800, 220);

    root.Put(ContentSymbols::StoryTeller(movie, 220), "btn0").At(330, 300);
    return screen;
}

// Five closed boxes; a tap on the button below one opens it: 1 to 5 things
// and their numeral.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a button to open a box. How many are inside?",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    const Thing things[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Ball, Thing::Flower};
    const int counts[] = {3, 1, 5, 2, 4};
    for (int i = 0; i < 5; ++i) {
        const double x = 180 + i * 230;
        ClipDraft& box = movie.Symbol("Box" + std::to_string(i));
        box.Frames(2).Stop(1).Stop(2);
        // Frame 1: the lid on. Frame 2: the lid off and the things standing
        // in the open box, its numeral on the front.
        for (Point p : Things::Arrangement(counts[i]))
            box.Put(ContentSymbols::Picture(movie, things[i], Things::Colour(things[i]), 52))
                .At(p.x * 56, -46 + p.y * 50)
                .Span(2, 2);
        box.Draw(Draw::Box(0, 70, 190, 150, 16).Fill(Colours::cocoa).Stroke(4, Colours::ink));
        box.Draw(Draw::Box(0, -12, 206, 34, 12).Fill(Colours::peach).Stroke(4, Colours::ink)).Span(1, 1);
        box.Draw(Draw::Circle(0, -34, 14).Fill(Colours::sun).Stroke(3, Colours::ink)).Span(1, 1);
        box.Draw(Draw::Box(0, 4, 170, 12, 6).Fill(Colours::ink, 0.45)).Span(2, 2);
        box.Draw(Draw::Box(0, 80, 80, 80, 16).Fill(Colours::butter).Stroke(3, Colours::sun)).Span(2, 2);
        box.WriteCentred(std::to_string(counts[i]), Lettering::Numeral(56), 0, 80, 80).Span(2, 2);
        screen.Root().Put(box, Name("mc", i)).At(x, 340);

        ClipDraft& button = movie.Symbol("Open");
        if (button.Peek().layers.front().children.empty()) {
            button.Stop(1);
            SharedArt::ButtonFace(button, 0, 0, 40, Colours::sky);
            // A little box with an arrow lifting its lid.
            button.Draw(Draw::Box(0, 12, 38, 22, 5).Fill(Colours::white));
            button.Draw(Draw::Box(0, -4, 44, 8, 4).Fill(Colours::white));
            button.Draw(Draw::Polygon({{0, -30}, {12, -16}, {4, -16}, {4, -10}, {-4, -10}, {-4, -16}, {-12, -16}})
                            .Fill(Colours::white));
        }
        screen.Root().Put(button, Name("btn", i)).At(x, 545);
    }
    return screen;
}

// A toy box: the numbers 1 to 5 (copied three times bigger) and fifteen
// toys, one of each, to put down a number and that many toys.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many toys.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 860, 450, Colours::leaf, {475, 365}, Hint::Board());
    CopyTray tray({965, 200, 290, 360}, 4, 72, {1200, 150}, {1100, 150});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    // Pictures fill less of their square than cards: drawn bigger, they span 56 px too.
    constexpr double picture = 64;
    for (int n = 1; n <= 5; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    const Thing toys[] = {Thing::Apple, Thing::Fish,  Thing::Star, Thing::Heart, Thing::Flower,
                          Thing::Ball,  Thing::Block, Thing::Sun,  Thing::Balloon};
    for (int i = 0; i < 15; ++i) {
        const Thing toy = toys[i % 9];
        tray.Add(ContentSymbols::Picture(movie, toy, Things::Colour(toy), picture), Hint::Piece(Things::Name(toy)));
    }
    tray.Place(screen);
    return screen;
}

// The faint balloons of game 1: five, each waiting for its string.
void BalloonsWithoutStrings(ClipDraft& board) {
    const std::uint32_t hues[] = {Colours::red, Colours::sun, Colours::sky, Colours::leaf, Colours::lilac};
    for (int i = 0; i < 5; ++i) {
        const double x = 250 + i * 155, y = 230 + (i % 2) * 50;
        board.Draw(Draw::Ellipse(x, y, 52, 64).Fill(hues[i], 0.85).Stroke(4, Colours::ink));
        board.Draw(Draw::Polygon({{x - 9, y + 72}, {x + 9, y + 72}, {x, y + 60}})
                       .Fill(hues[i])
                       .Stroke(3, Colours::ink));
        board.Draw(Draw::Ellipse(x - 16, y - 24, 9, 15).Fill(Colours::white, 0.6));
    }
    // A faint dotted string below each, to follow with the pen.
    for (int i = 0; i < 5; ++i) {
        const double x = 250 + i * 155, y = 230 + (i % 2) * 50;
        for (int d = 0; d < 7; ++d)
            board.Draw(Draw::Circle(x + (d % 2 ? 6 : -2), y + 92 + d * 26, 4).Fill(Colours::sand));
    }
}

ContentScreen DrawingScreen(const std::string& label, const std::string& intro,
                            std::initializer_list<StandardButton> buttons, const Counting::Prompt& prompt) {
    ContentScreen screen(lesson, label, intro, buttons);
    // Five easel parts before mcBoard: with the page (three) and the caption
    // (two) they are the ten children that a board at child index 10 lies above.
    DrawingKit::Easel(screen.Root(), Counting::boardBox);
    Counting::Board(screen, prompt);
    Counting::DrawingTools(screen);
    return screen;
}

ContentScreen Game1() {
    return DrawingScreen("Game1", "Draw a string on each balloon. Pick a colour first.",
                         {B::Return, B::Intro, B::Restart, B::Next}, BalloonsWithoutStrings);
}

// Three frames with the numerals 1, 2 and 3, each waiting for that many dots.
void NumberedFrames(ClipDraft& board) {
    for (int i = 0; i < 3; ++i) {
        const double x = 260 + i * 300;
        board.Draw(Draw::RoundRect(x - 125, 190, 250, 350, 26).NoFill().Stroke(5, Colours::sand));
        board.Draw(Draw::Box(x, 250, 90, 90, 18).Fill(Colours::butter).Stroke(3, Colours::sun));
        board.WriteCentred(std::to_string(i + 1), Lettering::Numeral(64), x, 250, 90);
    }
}

// Four flower pots, each waiting for its flower.
void EmptyPots(ClipDraft& board) {
    for (int i = 0; i < 4; ++i) {
        const double x = 230 + i * 220;
        board.Draw(Draw::Polygon({{x - 70, 440}, {x + 70, 440}, {x + 50, 560}, {x - 50, 560}})
                       .Fill(Colours::coral)
                       .Stroke(4, Colours::ink));
        board.Draw(Draw::Box(x, 440, 160, 30, 8).Fill(Colours::peach).Stroke(4, Colours::ink));
    }
}

ContentScreen Game3() {
    return DrawingScreen("Game3", "Draw as many dots as the number in each box.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next}, NumberedFrames);
}

ContentScreen Game4() {
    return DrawingScreen("Game4", "Draw one flower in each pot.", {B::Return, B::Intro, B::Restart, B::Prev, B::Next},
                         EmptyPots);
}

// Eleven apples and four boxes that ask for 1, 3, 2 and 5 of them.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Put as many apples in each box as its number.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const int wants[] = {1, 3, 2, 5};
    const std::uint32_t hues[] = {Colours::sky, Colours::lilac, Colours::leaf, Colours::sun};
    for (int i = 0; i < 4; ++i) {
        const double x = 170 + i * 313;
        ClipDraft& box = movie.Symbol("Box" + std::to_string(wants[i]));
        SharedArt::AreaMat(box, 290, 270, hues[i]);
        // The tag: the numeral and as many dots.
        box.Draw(Draw::Box(0, -160, 150, 64, 18).Fill(Colours::paper).Stroke(4, hues[i]));
        box.WriteCentred(std::to_string(wants[i]), Lettering::Numeral(46), -44, -160, 56);
        SharedArt::Dots(box, wants[i], 26, -160, wants[i] > 3 ? 7 : 9);
        // Every apple counts the same: the box asks only how many.
        nlohmann::json hint = Hint::Area("apple");
        hint["count"] = wants[i];
        screen.Root().Put(box, Name("area", i)).At(x, 320).Hint(hint);
    }
    for (int i = 0; i < 11; ++i)
        screen.Piece(Name("mc", i), Thing::Apple, {80.0 + i * 100, 560}, 84);
    return screen;
}

// Five groups on top, in mirror pairs with five cards below (btn i with
// btn 9 - i), the lower ones in another order.
ContentScreen MirrorLinks(const std::string& label, const std::string& intro,
                          std::initializer_list<StandardButton> buttons, bool numeralsBelow) {
    ContentScreen screen(lesson, label, intro, buttons);
    MovieDraft& movie = screen.Movie();
    const int counts[] = {3, 5, 1, 4, 2};
    const Thing above[] = {Thing::Apple, Thing::Star, Thing::Fish, Thing::Flower, Thing::Ball};
    const Thing below[] = {Thing::Heart, Thing::Sun, Thing::Block, Thing::Balloon, Thing::Apple};
    const int places[] = {2, 4, 0, 3, 1};  // where the partner of btn i stands in the lower row
    for (int i = 0; i < 5; ++i) {
        const std::string match = std::to_string(counts[i]);
        screen.Root()
            .Put(CountingKit::GroupCard(movie, above[i], counts[i], 216, 130, CountingKit::Layout::Rows), Name("btn", i))
            .At(180 + i * 230.0, 220)
            .Hint(Hint::Link(match));
        ClipDraft& partner = numeralsBelow ? CountingKit::NumeralFace(movie, counts[i], 120)
                                           : CountingKit::GroupCard(movie, below[i], counts[i], 216, 130, CountingKit::Layout::Rows);
        screen.Root().Put(partner, Name("btn", 9 - i)).At(180 + places[i] * 230.0, 500).Hint(Hint::Link(match));
    }
    return screen;
}

ContentScreen Game5() {
    return MirrorLinks("Game5", "Tap a group, then tap its number.",
                       {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next}, true);
}

ContentScreen Game7() {
    return MirrorLinks("Game7", "Tap a group, then tap the group with the same number.",
                       {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next}, false);
}

// Five groups of 1 to 5 with a place below each for its numeral.
ContentScreen NumbersUnderGroups(const std::string& label, const std::string& intro,
                                 std::initializer_list<StandardButton> buttons, Thing thing, int firstHue) {
    ContentScreen screen(lesson, label, intro, buttons);
    MovieDraft& movie = screen.Movie();
    const int wants[] = {2, 1, 4, 5, 3};
    for (int i = 0; i < 5; ++i) {
        const double x = 200 + i * 220;
        screen.GroupMat(200, 380, Colours::matHues[(firstHue + i) % std::size(Colours::matHues)], {x, 320});
        ClipDraft& group = movie.Symbol("Column" + std::to_string(wants[i]));
        // Laid out as on a die, to be seen at a glance.
        Things::DrawMany(group, thing, wants[i], 0, 0, 62, 64);
        screen.Root().Put(group).At(x, 250);
        CountingKit::NumberSlot(screen, Name("area", i), wants[i], {x, 440}, 110);
    }
    const int row[] = {3, 0, 4, 2, 1};
    for (int place = 0; place < 5; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), row[place] + 1, {200.0 + place * 220, 565}, 90);
    return screen;
}

ContentScreen Game6() {
    return NumbersUnderGroups("Game6", "Count each group. Put its number in the box below.",
                              {B::Return, B::Intro, B::Restart, B::Check, B::Prev}, Thing::Fish, 3);
}

ContentScreen Game8() {
    return NumbersUnderGroups("Game8", "Count the balloons. Put the right number below.",
                              {B::Return, B::Intro, B::Restart, B::Check, B::Prev}, Thing::Balloon, 0);
}

// Five groups that count themselves (the play button hops them one by one),
// each with a point to link to its numeral on the right.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Tap play to count. Then link each group to its number.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    const int counts[] = {3, 1, 5, 2, 4};
    const Thing things[] = {Thing::Star, Thing::Sun, Thing::Apple, Thing::Fish, Thing::Heart};
    const int numeralRow[] = {3, 0, 4, 1, 2};  // the row of Btn(2i + 1), the numeral of group i
    ClipDraft& play = movie.Symbol("Play");
    play.Stop(1);
    SharedArt::ButtonFace(play, 0, 0, 34, Colours::leaf);
    play.Draw(Draw::Polygon({{-9, -15}, {-9, 15}, {16, 0}}).Fill(Colours::white));
    for (int i = 0; i < 5; ++i) {
        const double y = 160 + i * 100;
        screen.Root().Put(play, Name("btn", i)).At(120, y);
        ClipDraft& strip = movie.Symbol("Count" + std::to_string(i));
        const int hop = 8;
        strip.Frames(1 + counts[i] * hop).Stop(1).StopAtEnd();
        strip.Draw(Draw::Box(0, 0, 380, 88, 18).Fill(Colours::paper).Stroke(3, Colours::sand));
        // Each thing hops in its turn, left to right, as a finger counts.
        for (int j = 0; j < counts[i]; ++j) {
            const double x = (j - (counts[i] - 1) / 2.0) * 72;
            const int from = 2 + j * hop;
            strip.Put(ContentSymbols::Picture(movie, things[i], Things::Colour(things[i]), 62))
                .At(x, 0).Hold(from).Tween(from + hop / 2).At(x, -22).Tween(from + hop - 1).At(x, 0);
        }
        screen.Root().Put(strip, Name("mc", i)).At(390, y);
        const std::string match = std::to_string(counts[i]);
        ClipDraft& point = movie.Symbol("LinkPoint");
        if (point.Peek().layers.front().children.empty()) SharedArt::LinkPoint(point, 32, Colours::butter);
        screen.Root().Put(point, Name("Btn", 2 * i)).At(640, y).Hint(Hint::Link(match));
        screen.Root()
            .Put(CountingKit::NumeralFace(movie, counts[i], 86), Name("Btn", 2 * i + 1))
            .At(1010, 160 + numeralRow[i] * 100.0)
            .Hint(Hint::Link(match));
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Game7(), Game8(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set04", "content", "content set 4: how many? (lesson 4)", Make}); }

}  // namespace art::Set04
