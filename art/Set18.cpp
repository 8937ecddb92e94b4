// Content set 18 (lesson folder 18, "In a Row"): things in a row, in order
// and in patterns. Bear lines up his toys in the story; balls roll into a
// row and flowers come up in a row; the child puts star cards up the
// steps, numbers on the wagons of a train, marks what comes next in six
// patterns, opens five doors and counts along the row, marks the blocks
// that go up like steps, fills the gaps of two patterns and joins rows of
// balls to their numbers.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/LinkKit.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set18 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 18;

using Side = LinkKit::Side;

// A place for a piece that is empty: sunken, with its thing very faint.
ClipDraft& Gap(MovieDraft& movie, Thing thing, std::uint32_t colour, double size) {
    const std::string id = "Gap_" + Things::Name(thing) + "_" + Hint::Hex(colour).substr(1) + "_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& gap = movie.Symbol(id);
    SharedArt::SlotPlace(gap, size, size);
    gap.Put(ContentSymbols::Picture(movie, thing, colour, size * 0.6)).Alpha(0.22);
    return gap;
}

// A sunken place with nothing in it: "something goes here".
ClipDraft& EmptyPlace(MovieDraft& movie, double size) {
    const std::string id = "Empty_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& place = movie.Symbol(id);
    SharedArt::SlotPlace(place, size, size);
    return place;
}

// `count` of a thing side by side, centred on (cx, cy).
void InARow(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step) {
    for (int i = 0; i < count; ++i) Things::Draw(clip, thing, cx + (i - (count - 1) / 2.0) * step, cy, size);
}

// Bear puts five toys in a row on his shelf; a tap on the picture plays it
// again.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear puts his toys in a row. Tap them to see it again.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 150;
    story.Frames(frames).StopAtEnd();
    // The room the story plays in, so that a tap anywhere on it reaches it.
    story.Draw(Draw::RoundRect(60, 126, 1160, 480, 40).Fill(Colours::mist, 0.45).Stroke(4, Colours::sky));
    story.Draw(Draw::Box(700, 470, 720, 22, 8).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    story.Put(ContentSymbols::Bear(movie, 230))
        .At(190, 420)
        .Tween(40)
        .At(190, 400)
        .Tween(80)
        .At(190, 420)
        .Tween(120)
        .At(190, 395)
        .Tween(frames)
        .At(190, 420);
    const Thing toys[] = {Thing::Ball, Thing::Block, Thing::Apple, Thing::Star, Thing::Flower};
    const Point floor[] = {{620, 560}, {1080, 565}, {420, 570}, {900, 560}, {760, 575}};
    for (int i = 0; i < 5; ++i) {
        const double x = 440 + i * 130;
        const int hop = 16 + i * 24;
        story.Put(ContentSymbols::Picture(movie, toys[i], Things::Colour(toys[i]), 92))
            .At(floor[i].x, floor[i].y)
            .Hold(hop)
            .At(floor[i].x, floor[i].y)
            .Tween(hop + 8)
            .At((floor[i].x + x) / 2, 260)
            .Tween(hop + 16)
            .At(x, 410);
    }
    ClipDraft& mc = movie.Symbol("Scene");
    mc.Put(story, "bang");
    screen.Root().Put(mc, "mc");
    return screen;
}

// The ball button rolls five balls into a row; the flower button makes
// five flowers come up in a row.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the ball or the flower. Watch them make a row.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const std::uint32_t hues[] = {Colours::red, Colours::sun, Colours::green, Colours::blue, Colours::purple};

    auto button = [&](const std::string& id, Thing thing, std::uint32_t colour) -> ClipDraft& {
        ClipDraft& clip = movie.Symbol(id);
        clip.Stop(1);
        SharedArt::ButtonFace(clip, 0, 0, 62, Colours::butter);
        Things::Draw(clip, thing, 0, 0, 70, colour);
        return clip;
    };
    screen.GroupMat(900, 190, Colours::sky, {720, 245});
    ClipDraft& roll = movie.Symbol("BallsRoll");
    constexpr int rollFrames = 100;
    roll.Frames(rollFrames).StopAtEnd();
    for (int i = 0; i < 5; ++i) {
        const double x = 400 + i * 160;
        const int start = 4 + i * 14;
        roll.Put(ContentSymbols::Picture(movie, Thing::Ball, hues[i], 110))
            .At(320, 245)
            .Alpha(0)
            .Hold(start)
            .At(320, 245)
            .Alpha(0)
            .Tween(start + 4)
            .At(340, 245)
            .Alpha(1)
            .Tween(start + 20)
            .At(x, 245)
            .Rotate(360);
    }
    root.Put(roll, "bang1");

    screen.GroupMat(900, 190, Colours::leaf, {720, 480});
    ClipDraft& grow = movie.Symbol("FlowersGrow");
    constexpr int growFrames = 90;
    grow.Frames(growFrames).StopAtEnd();
    for (int i = 0; i < 5; ++i) {
        const double x = 400 + i * 160;
        const int start = 4 + i * 14;
        grow.Put(ContentSymbols::Picture(movie, Thing::Flower, hues[i], 120))
            .At(x, 540)
            .Scale(0.05)
            .Alpha(0)
            .Hold(start)
            .At(x, 540)
            .Scale(0.05)
            .Alpha(0)
            .Tween(start + 14)
            .At(x, 470)
            .Scale(1)
            .Alpha(1);
    }
    root.Put(grow, "bang3");
    // The buttons lie above the rows, so a rolling ball never takes their tap.
    root.Put(button("BallButton", Thing::Ball, Colours::red), "btn0").At(150, 245);
    root.Put(button("FlowerButton", Thing::Flower, Colours::pink), "btn1").At(150, 480);
    return screen;
}

// A box of ten toys, one copy each, to put in rows on the shelves.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put the toys in a row.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 372}, Hint::Board());
    // Two shelves to line the toys up on.
    for (double y : {320.0, 500.0}) screen.Root().Draw(Draw::Box(500, y, 800, 14, 6).Fill(Colours::cocoa, 0.55));
    CopyTray tray({1040, 196, 190, 404}, 2, 80, {1185, 150}, {1085, 150});
    const Thing toys[] = {Thing::Apple, Thing::Fish,  Thing::Star,    Thing::Heart, Thing::Flower,
                          Thing::Ball,  Thing::Block, Thing::Balloon, Thing::Sun,   Thing::House};
    for (Thing toy : toys)
        tray.Add(ContentSymbols::Picture(movie, toy, Things::Colour(toy), 60), Hint::Piece(Things::Name(toy)));
    tray.Place(screen);
    return screen;
}

// Five steps going up, each with the dots of the star card that stands on
// it: the cards go up the steps from one to five, left to right.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put the star cards up the steps: 1, 2, 3, 4, 5.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    ClipDraft& root = screen.Root();
    for (int i = 0; i < 5; ++i) {
        const double x = 250 + i * 195, height = 30 + i * 48;
        root.Draw(Draw::Box(x, 600 - height / 2, 186, height, 10).Fill(Colours::cardHues[i]).Stroke(4, Colours::ink));
        screen.DotSlot(Name("step", i), i + 1, {x, 600 - height - 62}, 118);
    }
    // In a row above, mixed: btn i shows i + 1 stars.
    const int row[] = {2, 4, 0, 3, 1};
    for (int place = 0; place < 5; ++place)
        screen.CountPiece(Name("btn", row[place]), Thing::Star, row[place] + 1, {250.0 + place * 195, 180}, 110);
    return screen;
}

// A train of five wagons, each with the dots of its number.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Put each number on the wagon with that many dots.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Rect(40, 412, 1200, 8).Fill(Colours::cocoa));
    // The engine.
    root.Draw(Draw::Box(125, 335, 150, 110, 16).Fill(Colours::red).Stroke(4, Colours::ink));
    root.Draw(Draw::Box(95, 258, 70, 60, 10).Fill(Colours::red).Stroke(4, Colours::ink));
    root.Draw(Draw::Box(165, 252, 28, 44, 6).Fill(Colours::ink));
    for (double wx : {85.0, 165.0}) root.Draw(Draw::Circle(wx, 396, 22).Fill(Colours::ink).Stroke(4, Colours::sand));
    for (int i = 0; i < 5; ++i) {
        const double x = 320 + i * 196;
        root.Draw(Draw::Box(x, 360, 176, 66, 12).Fill(Colours::cardHues[i]).Stroke(4, Colours::ink));
        for (double side : {-52.0, 52.0})
            root.Draw(Draw::Circle(x + side, 396, 18).Fill(Colours::ink).Stroke(4, Colours::sand));
        root.Draw(Draw::Line(x - 100, 372, x - 88, 372).Stroke(6, Colours::ink));
        screen.DotSlot(Name("area", i), i + 1, {x, 268}, 124);
    }
    const int row[] = {3, 0, 4, 1, 2};
    for (int place = 0; place < 5; ++place) {
        const int i = row[place];
        root.Put(CountingKit::NumeralWithDots(movie, i + 1, 112), Name("btn", i))
            .At(250 + place * 195, 535)
            .Hint(Hint::Piece(std::to_string(i + 1)));
    }
    return screen;
}

// Six patterns, each of two things taking turns; of the two cards after
// each, the one that comes next is the one to mark.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Pick up the crayon. Mark what comes next in each row.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    struct Row {
        Thing first, second;
        bool rightOnLeft;  // the card that comes next is the left one of the two
    };
    // The right marks are btn0, btn3, btn5, btn7, btn9 and btn10.
    const Row rows[] = {{Thing::Apple, Thing::Fish, true},      {Thing::Star, Thing::Heart, false},
                        {Thing::Sun, Thing::Cloud, false},      {Thing::Ball, Thing::Block, false},
                        {Thing::Balloon, Thing::Flower, false}, {Thing::Circle, Thing::Square, true}};
    screen.Marker({640, 362});
    for (int r = 0; r < 6; ++r) {
        const Row& row = rows[r];
        const double cx = r < 3 ? 315 : 965, y = 205 + (r % 3) * 157;
        screen.GroupMat(530, 140, Colours::matHues[r], {cx, y});
        for (int k = 0; k < 4; ++k) {
            const Thing thing = k % 2 ? row.second : row.first;
            root.Put(ContentSymbols::Picture(movie, thing, Things::Colour(thing), 50)).At(cx - 232 + k * 58, y);
        }
        root.Put(EmptyPlace(movie, 60)).At(cx + 8, y);
        // The two cards to choose from stand apart from the row, behind a line.
        root.Draw(Draw::Line(cx + 60, y - 50, cx + 60, y + 50).Stroke(4, Colours::inkSoft, 0.5));
        const Thing left = row.rightOnLeft ? row.first : row.second;
        const Thing right = row.rightOnLeft ? row.second : row.first;
        for (int side = 0; side < 2; ++side) {
            const Thing thing = side ? right : left;
            const bool isNext = thing == row.first;
            screen.Choice(
                Name("btn", r * 2 + side), "Next_" + Things::Name(thing), 84, 84, 2,
                [&](ClipDraft& card) { Things::Draw(card, thing, 0, 0, 56); }, {cx + 113 + side * 96, y}, isNext);
        }
    }
    return screen;
}

// Five doors in a row, each with a toy behind it. When all are open, the
// star appears; it shows the five toys and counts them one by one.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Open all five doors. Then tap the star to count.",
                         {B::Return, B::Intro, B::Restart, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Thing toys[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart, Thing::Flower};
    constexpr double y = 320, width = 170, height = 220;
    auto xOf = [](int i) { return 240 + i * 200.0; };
    for (int i = 0; i < 5; ++i) {
        ClipDraft& door = movie.Symbol(Name("Door", i));
        door.Frames(2).Stop(1).Stop(2);
        // Closed: a door with its knob. Open: the toy in the doorway and the
        // door swung to the side.
        door.Draw(Draw::Box(0, 0, width, height, 14).Fill(Colours::cardHues[i]).Stroke(5, Colours::ink)).Span(1, 1);
        door.Draw(Draw::Box(0, -50, width - 50, 70, 10).Stroke(4, Colours::ink, 0.4)).Span(1, 1);
        door.Draw(Draw::Box(0, 50, width - 50, 70, 10).Stroke(4, Colours::ink, 0.4)).Span(1, 1);
        door.Draw(Draw::Circle(width / 2 - 24, 8, 10).Fill(Colours::sun).Stroke(3, Colours::ink)).Span(1, 1);
        door.Draw(Draw::Box(0, 0, width, height, 14).Fill(Colours::paper).Stroke(5, Colours::ink)).Span(2, 2);
        door.Put(ContentSymbols::Picture(movie, toys[i], Things::Colour(toys[i]), 110)).Span(2, 2);
        door.Draw(Draw::Polygon({{-width / 2, -height / 2},
                                 {-width / 2 - 34, -height / 2 + 18},
                                 {-width / 2 - 34, height / 2 - 18},
                                 {-width / 2, height / 2}})
                      .Fill(Colours::cardHues[i])
                      .Stroke(4, Colours::ink))
            .Span(2, 2);
        root.Put(door, Name("mc", i)).At(xOf(i), y);
    }
    // The row counted: frame n shows the numbers 1 to n under the toys.
    ClipDraft& counted = movie.Symbol("CountedRow");
    counted.Frames(5);
    for (int frame = 1; frame <= 5; ++frame) counted.Stop(frame);
    for (int i = 0; i < 5; ++i) {
        counted.Draw(Draw::Box(xOf(i), y, width, height, 14).Fill(Colours::paper).Stroke(5, Colours::ink));
        counted.Put(ContentSymbols::Picture(movie, toys[i], Things::Colour(toys[i]), 110)).At(xOf(i), y);
        counted.Draw(Draw::Circle(xOf(i), y + 160, 34).Fill(Colours::butter).Stroke(4, Colours::sun)).Span(i + 1);
        counted.WriteCentred(std::to_string(i + 1), Lettering::Numeral(44), xOf(i), y + 160, 80).Span(i + 1);
    }
    root.Put(counted, "mmc").Hidden();

    ClipDraft& star = movie.Symbol("CountStar");
    star.Stop(1);
    SharedArt::ButtonFace(star, 0, 0, 50, Colours::lilac);
    star.Draw(Draw::Star(0, 0, 34, 15).Fill(Colours::sun).Stroke(3, Colours::white));
    root.Put(star, "btn").At(1150, 560).Hidden();
    return screen;
}

// Two rows of two cards of blocks: in each, the blocks that go up like steps.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark the blocks that go up like steps.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    auto stacks = [](ClipDraft& card, const std::vector<int>& heights, std::uint32_t colour) {
        for (int c = 0; c < static_cast<int>(heights.size()); ++c)
            for (int k = 0; k < heights[c]; ++k)
                card.Draw(Draw::Box(-81 + c * 54, 62 - k * 38, 44, 34, 6).Fill(colour).Stroke(3, Colours::ink));
    };
    screen.QuestionCard({200, 265}, 170, 170, [&](ClipDraft& card) {
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k <= c; ++k)
                card.Draw(Draw::Box(-44 + c * 44, 50 - k * 36, 38, 32, 5).Fill(Colours::leaf).Stroke(3, Colours::ink));
    });
    screen.Marker({200, 480});
    const struct {
        std::vector<int> heights;
        std::uint32_t colour;
        bool steps;
        Point at;
    } cards[] = {{{3, 1, 4, 2}, Colours::sky, false, {560, 260}},
                 {{1, 2, 3, 4}, Colours::sky, true, {900, 260}},
                 {{2, 4, 1, 3}, Colours::coral, false, {560, 480}},
                 {{1, 2, 3, 4}, Colours::coral, true, {900, 480}}};
    for (int i = 0; i < 4; ++i) {
        const auto& c = cards[i];
        const std::string id = "Blocks_" + std::to_string(i);
        screen.Choice(
            Name("btn", i), id, 280, 200, 2, [&](ClipDraft& card) { stacks(card, c.heights, c.colour); }, c.at,
            c.steps);
    }
    return screen;
}

// Red, blue, red, blue: the two gaps of the row take the two blue balls.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Red, blue, red, blue. Put the blue balls in the gaps.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    screen.GroupMat(940, 200, Colours::sun, {640, 290});
    for (int i = 0; i < 4; ++i) {
        const Point at{310 + i * 220.0, 290};
        if (i % 2 == 0) {
            // A red ball already in its place: the template's slot, but full.
            root.Put(ContentSymbols::PieceCard(movie, Thing::Ball, Colours::red, 140), Name("area", i)).At(at.x, at.y);
        } else {
            root.Put(Gap(movie, Thing::Ball, Colours::blue, 150), Name("area", i))
                .At(at.x, at.y)
                .Hint(Hint::Slot(Things::Name(Thing::Ball)));
        }
    }
    screen.Piece("btn0", Thing::Ball, Colours::blue, {480, 520}, 130);
    screen.Piece("btn1", Thing::Ball, Colours::blue, {800, 520}, 130);
    return screen;
}

// Apple, fish, apple, fish ...: the last two places of the row are empty.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Apple, fish, apple, fish. What comes next? Fill the row.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr double y = 280, size = 132;
    screen.GroupMat(1080, 190, Colours::mist, {640, y});
    const Thing pattern[] = {Thing::Apple, Thing::Fish};
    auto xOf = [](int place) { return 215 + place * 170.0; };
    // Places 0 and 1 are only pictures; mc0 and mc1 (places 2 and 3) are
    // slots of the template, but full.
    for (int place = 0; place < 4; ++place) {
        const Thing thing = pattern[place % 2];
        Placed card = root.Put(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), size));
        card.At(xOf(place), y);
        if (place >= 2) card.Name(Name("mc", place - 2));
    }
    for (int k = 0; k < 2; ++k)
        root.Put(EmptyPlace(movie, size + 12), Name("mc", k + 2))
            .At(xOf(k + 4), y)
            .Hint(Hint::Slot(Things::Name(pattern[k])));
    const Thing pieces[] = {Thing::Apple, Thing::Fish, Thing::Star, Thing::Heart};
    const int row[] = {2, 1, 3, 0};
    for (int place = 0; place < 4; ++place)
        screen.Piece(Name("btn", row[place]), pieces[row[place]], {340.0 + place * 200, 520}, 120);
    return screen;
}

// Rows of one, two and three balls on the left, their numbers mixed on the
// right: btn0 (one ball) joins btn5 (1), btn1 joins btn4 (2), btn2 joins btn3 (3).
ContentScreen Game7() {
    ContentScreen screen(lesson, "Game7", "Join each row of balls to its number.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        LinkKit::Card(
            screen, Name("btn", i), "Row_" + std::to_string(n), 280, 120, Side::Right,
            [&](ClipDraft& card) { InARow(card, Thing::Ball, n, 0, 0, 64, 76); }, {360, 220.0 + i * 150},
            Hint::Link(std::to_string(n)));
    }
    const int rows[] = {1, 0, 2};  // btn3 (3), btn4 (2), btn5 (1) from the top: 2, 3, 1
    for (int j = 3; j < 6; ++j) {
        const int n = 6 - j;
        LinkKit::Card(
            screen, Name("btn", j), "Numeral_" + std::to_string(n), 130, 130, Side::Left,
            [&](ClipDraft& card) {
                card.WriteCentred(std::to_string(n), Lettering::Numeral(66), 0, -14, 130);
                SharedArt::Dots(card, n, 0, 40, 7);
            },
            {920, 220.0 + rows[j - 3] * 150}, Hint::Link(std::to_string(n)), Colours::butter);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen :
         {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(), Game7(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set18", "content", "content set 18: in a row (lesson 18)", Make}); }

}  // namespace art::Set18
