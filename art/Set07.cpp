// Content set 7 (lesson folder 7, "Number Boxes"): count a group and put its
// number in the box below it. Bear labels his toy boxes in the story; the
// child opens number boxes and watches balls hop into one, builds numbers
// with that many things, fills number boxes, marks the group with more or
// the card that fits a number, and colours boxes that hold the same.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/DrawingKit.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set07 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 7;

// A group card that is also a choice: `count` things, ringed when marked.
Placed GroupChoice(ContentScreen& screen, const std::string& name, Thing thing, int count, double width,
                   double height, Point at, bool right) {
    const std::string id = "Group_" + Things::Name(thing) + "_" + std::to_string(count) + "_" + Draw::Number(width);
    return screen.Choice(name, id, width, height, 2,
                         [&](ClipDraft& card) { CountingKit::Group(card, thing, count, 0, 0, std::min(width, height)); }, at,
                         right);
}

// The question "which has more?": two dots and five dots, the five ringed.
void AskForMore(ContentScreen& screen, Point at) {
    screen.QuestionCard(at, 112, 96, [](ClipDraft& card) {
        SharedArt::Dots(card, 2, -28, 0, 6, Colours::sky);
        SharedArt::Dots(card, 5, 24, 0, 6, Colours::coral);
        card.Draw(Draw::Circle(24, 0, 30).Stroke(4, Colours::coral));
    });
}

// The question and the crayon beside the row of number pieces, on a mat of
// their own so that neither reads as one more piece.
void MoreAndCrayon(ContentScreen& screen) {
    screen.GroupMat(250, 128, Colours::sky, {1112, 530});
    AskForMore(screen, {1050, 530});
    screen.Marker({1176, 530});
}

// The question "which fits this number?": the numeral on a card.
void AskForNumber(ContentScreen& screen, int number, Point at, double size) {
    screen.QuestionCard(at, size, size, [&](ClipDraft& card) {
        card.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.62), 0, 0, size);
    });
}

// A toy box of the story: a box in a hue with a sticker for its number.
ClipDraft& ToyBox(MovieDraft& movie, std::uint32_t hue) {
    const std::string id = "ToyBox_" + Hint::Hex(hue).substr(1);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& box = movie.Symbol(id);
    box.Draw(Draw::Box(3, 6, 200, 130, 16).Fill(Colours::ink, 0.15));
    box.Draw(Draw::Box(0, 0, 200, 130, 16).Fill(hue).Stroke(4, Colours::ink));
    box.Draw(Draw::Box(0, -70, 216, 22, 8).Fill(hue).Stroke(4, Colours::ink));
    box.Draw(Draw::Circle(0, 10, 38).Fill(Colours::paper).Stroke(3, Colours::ink));
    return box;
}

// A numeral sticker that lands on a toy box.
ClipDraft& Sticker(MovieDraft& movie, int number) {
    const std::string id = "Sticker_" + std::to_string(number);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& sticker = movie.Symbol(id);
    sticker.Draw(Draw::Circle(0, 0, 34).Fill(Colours::butter).Stroke(3, Colours::sun));
    sticker.WriteCentred(std::to_string(number), Lettering::Numeral(46), 0, 0, 68);
    return sticker;
}

// Bear fills three toy boxes with one, two and three balls, and a sticker
// with the number flies onto each box.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear counts the balls in each box and puts on its number.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 168;
    story.Frames(frames).StopAtEnd();
    const std::uint32_t hues[] = {Colours::coral, Colours::leaf, Colours::sky};
    const double boxX[] = {300, 640, 980};
    ClipDraft& ball = ContentSymbols::Picture(movie, Thing::Ball, Colours::sun, 56);
    // The balls first wait on the grass, then hop into their box one by one.
    int frame = 10;
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i <= b; ++i) {
            const double restX = boxX[b] - 60 + i * 60, inX = boxX[b] - (b * 30.0) + i * 60;
            story.Put(ball).At(restX, 575).Hold(frame).Tween(frame + 6).At((restX + inX) / 2, 330).Tween(frame + 12).At(inX, 338);
            frame += 10;
        }
    }
    for (int b = 0; b < 3; ++b) story.Put(ToyBox(movie, hues[b])).At(boxX[b], 440);
    story.Put(ContentSymbols::Bear(movie, 150)).At(120, 520).Tween(60).At(150, 505).Tween(120).At(120, 520);
    // The stickers fly from Bear's paw onto the boxes, in counting order.
    for (int b = 0; b < 3; ++b) {
        const int start = 80 + b * 24;
        story.Put(Sticker(movie, b + 1)).At(150, 470).Scale(0.3).Alpha(0).Hold(start).Alpha(1)
            .Tween(start + 16).At(boxX[b], 450).Scale(1);
    }
    screen.Root().Put(story);
    return screen;
}

// Four closed number boxes; the lid button opens them all to show that many
// stars, the ball button makes three balls hop into the box of three.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the box to open the boxes. Tap the ball to count.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    const int counts[] = {2, 4, 1, 3};
    for (int i = 0; i < 4; ++i) {
        const std::string id = "NumberBox" + std::to_string(counts[i]);
        ClipDraft& box = movie.Symbol(id);
        box.Frames(2).Stop(1).Stop(2);
        box.Draw(Draw::Box(3, 6, 160, 150, 16).Fill(Colours::ink, 0.15));
        box.Draw(Draw::Box(0, 0, 160, 150, 16).Fill(Colours::cardHues[i]).Stroke(4, Colours::ink));
        // Closed: the lid on top and the number on the front.
        box.Draw(Draw::Box(0, -72, 176, 26, 8).Fill(Colours::cardHues[i]).Stroke(4, Colours::ink)).Span(1, 1);
        box.Draw(Draw::Circle(0, 6, 40).Fill(Colours::paper).Stroke(3, Colours::ink)).Span(1, 1);
        box.WriteCentred(std::to_string(counts[i]), Lettering::Numeral(54), 0, 6, 80).Span(1, 1);
        // Open: the lid tipped back, the stars inside and the number above them.
        box.Draw(Draw::Box(0, -100, 176, 26, 8).Fill(Colours::cardHues[i]).Stroke(4, Colours::ink)).Rotate(-12).Span(2, 2);
        box.Draw(Draw::Box(0, 8, 136, 118, 12).Fill(Colours::paper)).Span(2, 2);
        ClipDraft& stars = movie.Symbol("Stars" + std::to_string(counts[i]));
        CountingKit::Group(stars, Thing::Star, counts[i], 0, 0, 120);
        box.Put(stars).At(0, 20).Span(2, 2);
        box.WriteCentred(std::to_string(counts[i]), Lettering::Numeral(34), 0, -38, 60).Span(2, 2);
        root.Put(box, Name("btn", i)).At(390.0 + i * 200, 240);
    }

    ClipDraft& lidButton = movie.Symbol("LidButton");
    lidButton.Stop(1);
    SharedArt::ButtonFace(lidButton, 0, 0, 58, Colours::butter);
    lidButton.Draw(Draw::Box(0, 12, 54, 40, 6).Fill(Colours::coral).Stroke(3, Colours::ink));
    lidButton.Draw(Draw::Box(-6, -20, 60, 12, 4).Fill(Colours::coral).Stroke(3, Colours::ink)).Rotate(-20);
    lidButton.Draw(Draw::Star(0, 4, 12, 5).Fill(Colours::sun).Stroke(2, Colours::ink));
    root.Put(lidButton, "btnT0").At(140, 240);

    ClipDraft& ballButton = movie.Symbol("BallButton");
    ballButton.Stop(1);
    SharedArt::ButtonFace(ballButton, 0, 0, 58, Colours::mist);
    Pictures::Ball(ballButton, 0, 4, 56, Colours::sun);
    root.Put(ballButton, "btnT1").At(140, 480);

    // The box of three on the grass, three balls beside it hopping in.
    ClipDraft& hop = movie.Symbol("HopIn");
    constexpr int frames = 60;
    hop.Frames(frames).Stop(1).StopAtEnd();
    ClipDraft& ball = ContentSymbols::Picture(movie, Thing::Ball, Colours::sun, 60);
    for (int i = 0; i < 3; ++i) {
        const int start = 4 + i * 16;
        const double restX = 140 + i * 70.0, inX = -52 + i * 52.0;
        hop.Put(ball).At(restX, 40).Hold(start).Tween(start + 7).At((restX + inX) / 2, -90).Tween(start + 14).At(inX, 4);
    }
    hop.Draw(Draw::Box(0, 40, 200, 110, 16).Fill(Colours::leaf).Stroke(4, Colours::ink));
    hop.Draw(Draw::Circle(0, 46, 34).Fill(Colours::paper).Stroke(3, Colours::ink));
    hop.WriteCentred("3", Lettering::Numeral(46), 0, 46, 68);
    screen.GroupMat(620, 200, Colours::sky, {690, 490});
    root.Put(hop, "mc").At(580, 470);
    return screen;
}

// The toy box of fifty: the numbers 1 to 10 (copied big) and forty cards of
// things, ten of each of four kinds, to put down a number and that many.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many things.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 590, 450, Colours::leaf, {335, 375}, Hint::Board());
    // A faint example in the board's corner: the numeral 2 and two apples.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 170, 70, 20).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("2", Lettering::Numeral(40), -50, 0, 50);
    Things::DrawMany(example, Thing::Apple, 2, 26, 0, 34, 40);
    screen.Root().Put(example).At(140, 192).Alpha(0.8);
    CopyTray tray({734, 150, 520, 456}, 8, 64, {682, 210}, {682, 320});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    for (int n = 1; n <= 10; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    const Thing things[] = {Thing::Apple, Thing::Star, Thing::Fish, Thing::Ball};
    for (Thing thing : things)
        for (int i = 0; i < 10; ++i)
            tray.Add(ContentSymbols::PieceCard(movie, thing, Things::Colour(thing), 56), Hint::Piece(Things::Name(thing)));
    tray.Place(screen);
    return screen;
}

// Three pairs of groups, each group with its number box; in each pair the
// group with more is marked. The third pair has its 2 on the left.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Put a number under each group. Mark the group with more.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    struct Box {
        int area, choice, count;
    };
    struct Pair {
        Thing thing;
        Box left, right;
    };
    // area0..5 want 4, 2, 4, 2, 2, 1; the choices btnA0, btnA2, btnA5 sit on the bigger groups.
    const Pair pairs[] = {{Thing::Apple, {0, 0, 4}, {1, 1, 2}},
                          {Thing::Fish, {2, 2, 4}, {3, 3, 2}},
                          {Thing::Star, {4, 5, 2}, {5, 4, 1}}};
    for (int k = 0; k < 3; ++k) {
        const double x = 235 + k * 405;
        screen.GroupMat(380, 300, Colours::matHues[k], {x, 272});
        for (int side = 0; side < 2; ++side) {
            const Box& box = side == 0 ? pairs[k].left : pairs[k].right;
            const double bx = x + (side == 0 ? -92 : 92);
            GroupChoice(screen, Name("btnA", box.choice), pairs[k].thing, box.count, 164, 150, {bx, 205},
                        box.count > (side == 0 ? pairs[k].right : pairs[k].left).count);
            CountingKit::NumberSlot(screen, Name("area", box.area), box.count, {bx, 356}, 100);
        }
    }
    MoreAndCrayon(screen);
    // btn0..9 show 1, 2, 3, 4, 5, 6, 2, 2, 4, 1; mixed along the row.
    const int numbers[] = {1, 2, 3, 4, 5, 6, 2, 2, 4, 1};
    const int row[] = {3, 0, 6, 4, 9, 1, 8, 5, 7, 2};
    for (int place = 0; place < 10; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), numbers[row[place]], {95.0 + place * 90, 530}, 80);
    return screen;
}

// Two numbers, each with two cards; the card with that many is marked.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Pick up the crayon. Mark the card that fits the number.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    struct Row {
        int number;
        Thing thing;
        int counts[2];  // btn0/btn1, then btn2/btn3
    };
    const Row rows[] = {{3, Thing::Ball, {2, 3}}, {5, Thing::Flower, {5, 4}}};
    for (int r = 0; r < 2; ++r) {
        const double y = 242 + r * 240;
        screen.GroupMat(760, 220, Colours::cardHues[r * 3], {600, y});
        AskForNumber(screen, rows[r].number, {320, y}, 150);
        for (int i = 0; i < 2; ++i)
            GroupChoice(screen, Name("btn", r * 2 + i), rows[r].thing, rows[r].counts[i], 190, 190,
                        {560.0 + i * 250, y}, rows[r].counts[i] == rows[r].number);
    }
    screen.Marker({1120, 362});
    return screen;
}

// Two pairs of groups, each group with its number box, the pieces 1 to 10
// below; in each pair the group with more is marked.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Put a number under each group. Mark the group with more.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    struct Box {
        int area, choice, count;
    };
    // area0..3 want 4, 5, 2, 3; the choices btnA1 and btnA2 sit on the bigger groups.
    const Box boxes[2][2] = {{{0, 0, 4}, {1, 1, 5}}, {{2, 3, 2}, {3, 2, 3}}};
    const Thing things[] = {Thing::Flower, Thing::Balloon};
    for (int k = 0; k < 2; ++k) {
        const double x = 330 + k * 520;
        screen.GroupMat(440, 300, Colours::matHues[k * 2], {x, 272});
        for (int side = 0; side < 2; ++side) {
            const Box& box = boxes[k][side];
            const double bx = x + (side == 0 ? -108 : 108);
            GroupChoice(screen, Name("btnA", box.choice), things[k], box.count, 190, 150, {bx, 205},
                        box.count > boxes[k][1 - side].count);
            CountingKit::NumberSlot(screen, Name("area", box.area), box.count, {bx, 356}, 100);
        }
    }
    MoreAndCrayon(screen);
    const int row[] = {6, 2, 9, 0, 4, 7, 1, 8, 3, 5};
    for (int place = 0; place < 10; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), row[place] + 1, {95.0 + place * 90, 530}, 80);
    return screen;
}

// A number box as a frame patch: frame 1 white with the dot of the colour it
// wants (none for a box that stays white), frame c + 2 in colours[c]; the
// things it holds are drawn on every frame.
Placed BoxPatch(ContentScreen& screen, const std::string& name, int count, const std::vector<std::uint32_t>& colours,
                Point at, std::optional<std::uint32_t> wanted) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "BoxPatch_" + std::to_string(count) + "_" + (wanted ? Hint::Hex(*wanted).substr(1) : "white");
    if (!movie.Has(id)) {
        ClipDraft& patch = movie.Symbol(id);
        const int frames = static_cast<int>(colours.size()) + 1;
        patch.Frames(frames);
        for (int frame = 1; frame <= frames; ++frame) {
            patch.Stop(frame);
            const std::uint32_t fill = frame == 1 ? Colours::white : colours[frame - 2];
            patch.Draw(Draw::Box(0, 0, 124, 112, 16).Fill(fill).Stroke(4, Colours::ink)).Span(frame, frame);
        }
        ClipDraft& things = movie.Symbol("BoxThings_" + std::to_string(count));
        SharedArt::Dots(things, count, 0, 0, 10, Colours::ink);
        patch.Put(things).At(0, 4);
        if (wanted)
            patch.Draw(Draw::Circle(44, -38, 11).Fill(*wanted).Stroke(2, Colours::ink)).Span(1, 1);
    }
    return screen.Root()
        .Put(movie.Symbol(id), name)
        .At(at.x, at.y)
        .Hint(wanted ? Hint::Patch(*wanted) : Hint::Uncoloured());
}

// A round tick button under a box: empty, or ticked in crayon when marked.
Placed TickButton(ContentScreen& screen, const std::string& name, Point at, bool right) {
    MovieDraft& movie = screen.Movie();
    if (!movie.Has("Tick")) {
        ClipDraft& tick = movie.Symbol("Tick");
        tick.Frames(2).Stop(1).Stop(2);
        tick.Draw(Draw::Circle(2, 4, 30).Fill(Colours::ink, 0.15));
        tick.Draw(Draw::Circle(0, 0, 30).Fill(Colours::paper).Stroke(4, Colours::sand)).Span(1, 1);
        tick.Draw(Draw::Circle(0, 0, 30).Fill(Colours::coral).Stroke(4, Colours::white)).Span(2, 2);
        tick.Draw(Draw::Polygon({{-15, 0}, {-8, -7}, {-3, -2}, {10, -15}, {17, -8}, {-3, 12}}).Fill(Colours::white)).Span(2, 2);
    }
    return screen.Root().Put(movie.Symbol("Tick"), name).At(at.x, at.y).Hint(Hint::Choice(right));
}

// The crayon of the two-mode screen: frame 1 resting, frame 2 held (marking).
Placed ModeCrayon(ContentScreen& screen, Point at) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& crayon = movie.Symbol("ModeCrayon");
    crayon.Frames(2).Stop(1).Stop(2);
    crayon.Draw(Draw::Circle(0, 0, 44).Fill(Colours::paper).Stroke(4, Colours::sand)).Span(1, 1);
    crayon.Draw(Draw::Circle(0, 0, 50).Fill(Colours::butter).Stroke(7, Colours::sun)).Span(2, 2);
    crayon.Draw(Draw::Polygon({{-26, 26}, {-14, 6}, {6, 26}}).Fill(Colours::sand).Stroke(3, Colours::ink));
    crayon.Draw(Draw::Polygon({{-26, 26}, {-21, 18}, {-18, 21}}).Fill(Colours::ink));
    crayon.Draw(Draw::Polygon({{-14, 6}, {16, -24}, {36, -4}, {6, 26}}).Fill(Colours::coral).Stroke(3, Colours::ink));
    return screen.Root().Put(crayon, "color0").At(at.x, at.y).Hint(Hint::Marker());
}

// Six pairs of boxes of dots. Pairs that hold the same are coloured alike
// (each box shows the dot of the colour); in the others the box with more
// gets the tick below it.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Colour same pairs like the dots. Tick the box with more.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue};
    screen.PaletteColumn({100, 362}, colours);

    struct Pair {
        int counts[2];
        std::optional<std::uint32_t> alike;  // the colour of a pair that holds the same
    };
    // Pairs btnA0/1 and btnA6/7 hold the same; elsewhere the first box has more.
    const Pair pairs[] = {{{3, 3}, Colours::red}, {{5, 2}, {}}, {{4, 1}, {}},
                          {{2, 2}, Colours::blue}, {{4, 3}, {}}, {{6, 3}, {}}};
    for (int k = 0; k < 6; ++k) {
        const double x = 395 + (k % 3) * 300, y = 210 + (k / 3) * 232;
        screen.GroupMat(290, 214, Colours::matHues[k], {x, y + 44});
        for (int side = 0; side < 2; ++side) {
            const int i = k * 2 + side;
            const double bx = x + (side == 0 ? -70 : 70);
            BoxPatch(screen, Name("btnA", i), pairs[k].counts[side], colours, {bx, y}, pairs[k].alike);
            TickButton(screen, Name("btn", i), {bx, y + 104}, !pairs[k].alike && side == 0);
        }
    }
    ModeCrayon(screen, {1200, 362});
    return screen;
}

// Three groups of balls with a number box each, four number pieces, and a
// board to draw on with four pens and four line widths.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Put the numbers in the boxes. Then draw on the board.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    screen.GroupMat(620, 330, Colours::coral, {345, 280});
    const int counts[] = {5, 4, 1};  // area0..2
    for (int i = 0; i < 3; ++i) {
        const double x = 145 + i * 200;
        // The groups lie on the table, paper without a card's edge: they are counted, not moved.
        root.Draw(Draw::Box(x, 210, 170, 150, 24).Fill(Colours::paper).Stroke(3, Colours::sand));
        CountingKit::Group(root, Thing::Ball, counts[i], x, 210, 150);
        CountingKit::NumberSlot(screen, Name("area", i), counts[i], {x, 362}, 104);
    }
    const int numbers[] = {1, 3, 4, 5};
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place)
        CountingKit::NumeralPiece(screen, Name("btn", row[place]), numbers[row[place]], {130.0 + place * 148, 530}, 92);

    // The board, and below it the pens and the line widths.
    ClipDraft& board = movie.Symbol("Board");
    board.Draw(Draw::RoundRect(0, 0, 500, 330, 24).Fill(Colours::white).Stroke(5, Colours::cocoa));
    root.Put(board, "mcBoard").At(730, 140).Hint(Hint::Canvas());

    DrawingKit::ColourBoard(screen, {868, 540}, {4, 70, 0}, 0.7);
    DrawingKit::ThicknessBoard(screen, {1147, 540}, {4, 58, 0}, 22);
    DrawingKit::Pen(screen, {980, 300});
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set07", "content", "content set 7: number boxes (lesson 7)", Make}); }

}  // namespace art::Set07
