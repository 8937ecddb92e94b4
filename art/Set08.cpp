// Content set 8 (lesson folder 8, "Make Pairs"): two that belong together.
// Bear hangs up his socks in pairs in the story; the child hears about
// pairs of socks, mittens and more, builds pairs with a number beside them,
// marks the two socks of a pair, joins each group to its number, finds the
// twin in a row, colours the matching picture and marks the group that
// fits a number.
#include <algorithm>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/CountingKit.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set08 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 8;

std::string P(double cx, double cy, double size, double x, double y) {
    return Draw::Number(cx + x * size) + " " + Draw::Number(cy + y * size);
}

enum class Pattern { Plain, Stripes, Dots };

// A sock with its cuff at the top and its toe to the right, fitting a
// square of `size` around (cx, cy).
void Sock(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour, Pattern pattern) {
    auto p = [&](double x, double y) { return P(cx, cy, size, x, y); };
    const double line = std::max(2.0, 3 * size / 100);
    clip.Draw(Draw::Path("M " + p(-0.22, -0.44) + " L " + p(0.1, -0.44) + " L " + p(0.1, 0.06) + " L " + p(0.3, 0.1) +
                         " Q " + p(0.46, 0.16) + " " + p(0.42, 0.32) + " Q " + p(0.38, 0.44) + " " + p(0.2, 0.42) +
                         " L " + p(-0.06, 0.4) + " Q " + p(-0.26, 0.38) + " " + p(-0.22, 0.16) + " Z")
                  .Fill(colour)
                  .Stroke(line, Colours::ink));
    clip.Draw(Draw::Rect(cx - 0.22 * size, cy - 0.44 * size, 0.32 * size, 0.12 * size).Fill(Colours::white).Stroke(line, Colours::ink));
    if (pattern == Pattern::Stripes)
        for (double y : {-0.2, -0.04})
            clip.Draw(Draw::Rect(cx - 0.22 * size, cy + y * size, 0.32 * size, 0.07 * size).Fill(Colours::white));
    if (pattern == Pattern::Dots)
        for (Point d : {Point{-0.12, -0.2}, Point{0.02, -0.08}, Point{-0.1, 0.06}, Point{0.08, 0.24}, Point{0.28, 0.26}})
            clip.Draw(Draw::Circle(cx + d.x * size, cy + d.y * size, 0.045 * size).Fill(Colours::white));
}

// A mitten, thumb to the left, cuff at the bottom.
void Mitten(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    auto p = [&](double x, double y) { return P(cx, cy, size, x, y); };
    const double line = std::max(2.0, 3 * size / 100);
    clip.Draw(Draw::Ellipse(cx - 0.24 * size, cy + 0.02 * size, 0.1 * size, 0.17 * size).Fill(colour).Stroke(line, Colours::ink))
        .Rotate(0);
    clip.Draw(Draw::Path("M " + p(-0.2, 0.34) + " L " + p(-0.2, -0.12) + " Q " + p(-0.2, -0.44) + " " + p(0.04, -0.44) +
                         " Q " + p(0.28, -0.44) + " " + p(0.28, -0.12) + " L " + p(0.28, 0.34) + " Z")
                  .Fill(colour)
                  .Stroke(line, Colours::ink));
    clip.Draw(Draw::Rect(cx - 0.22 * size, cy + 0.28 * size, 0.52 * size, 0.14 * size).Fill(Colours::white).Stroke(line, Colours::ink));
}

// The pictures of this lesson: the kit's things, socks and mittens.
enum class Item { RedSock, BlueSock, YellowSock, StripedSock, Mitten, Fish, Star, Apple, Balloon };

std::string ItemName(Item item) {
    switch (item) {
    case Item::RedSock: return "redsock";
    case Item::BlueSock: return "bluesock";
    case Item::YellowSock: return "yellowsock";
    case Item::StripedSock: return "stripedsock";
    case Item::Mitten: return "mitten";
    case Item::Fish: return "fish";
    case Item::Star: return "star";
    case Item::Apple: return "apple";
    case Item::Balloon: return "balloon";
    }
    return "thing";
}

void DrawItem(ClipDraft& clip, Item item, double cx, double cy, double size) {
    switch (item) {
    case Item::RedSock: Sock(clip, cx, cy, size, Colours::red, Pattern::Dots); return;
    case Item::BlueSock: Sock(clip, cx, cy, size, Colours::blue, Pattern::Dots); return;
    case Item::YellowSock: Sock(clip, cx, cy, size, Colours::yellow, Pattern::Plain); return;
    case Item::StripedSock: Sock(clip, cx, cy, size, Colours::red, Pattern::Stripes); return;
    case Item::Mitten: Mitten(clip, cx, cy, size, Colours::leaf); return;
    case Item::Fish: Things::Draw(clip, Thing::Fish, cx, cy, size); return;
    case Item::Star: Things::Draw(clip, Thing::Star, cx, cy, size); return;
    case Item::Apple: Things::Draw(clip, Thing::Apple, cx, cy, size); return;
    case Item::Balloon: Things::Draw(clip, Thing::Balloon, cx, cy, size); return;
    }
}

ClipDraft& ItemPicture(MovieDraft& movie, Item item, double size) {
    const std::string id = "Item_" + ItemName(item) + "_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& picture = movie.Symbol(id);
    DrawItem(picture, item, 0, 0, size);
    return picture;
}

// An item on a piece card, for trays: every card is a finger wide.
ClipDraft& ItemCard(MovieDraft& movie, Item item, double size) {
    const std::string id = "ItemCard_" + ItemName(item) + "_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& card = movie.Symbol(id);
    SharedArt::PieceCard(card, size, size, Colours::paper);
    DrawItem(card, item, 0, 0, size * 0.76);
    return card;
}

// Bear hangs his socks on the line, two by two.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear hangs up his socks. Two that are the same make a pair.",
                         {B::Return, B::Intro});
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 150;
    story.Frames(frames).StopAtEnd();
    story.Draw(Draw::Line(150, 190, 1130, 190).Stroke(5, Colours::cocoa));
    for (double x : {150.0, 1130.0}) story.Draw(Draw::Box(x, 380, 16, 400, 6).Fill(Colours::cocoa).Stroke(3, Colours::ink));
    // The basket the socks come from.
    story.Draw(Draw::Ellipse(640, 560, 150, 50).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    story.Draw(Draw::Box(640, 530, 300, 60, 20).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    const Item socks[] = {Item::RedSock, Item::BlueSock, Item::YellowSock};
    const double lineX[] = {330, 640, 950};
    for (int pair = 0; pair < 3; ++pair)
        for (int side = 0; side < 2; ++side) {
            const int start = 16 + pair * 36 + side * 12;
            const double fromX = 560 + (pair * 2 + side) * 32, toX = lineX[pair] + (side == 0 ? -44 : 44);
            story.Put(ItemPicture(movie, socks[pair], 96))
                .At(fromX, 505)
                .Hold(start)
                .Tween(start + 8).At((fromX + toX) / 2, 120)
                .Tween(start + 16).At(toX, 236);
        }
    story.Put(ContentSymbols::Bear(movie, 170)).At(1000, 500).Tween(75).At(1010, 486).Tween(frames).At(1000, 500);
    screen.Root().Put(story);
    return screen;
}

// Five buttons, each with one thing of a pair; a tap tells about the pair
// and brings its two together.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a picture to hear about a pair.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "Two socks, just the same. They make a pair!");
    screen.Sound(2, "Two mittens, one for each hand. A pair of mittens!");
    screen.Sound(3, "Two fish swim side by side. A pair of fish!");
    screen.Sound(4, "Two stars shine together. A pair of stars!");
    screen.Sound(5, "Two balloons float up together. A pair of balloons!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const Item items[] = {Item::RedSock, Item::Mitten, Item::Fish, Item::Star, Item::Balloon};
    for (int i = 0; i < 5; ++i) {
        const double x = 160 + i * 240;
        ClipDraft& button = movie.Symbol("Tell_" + ItemName(items[i]));
        button.Stop(1);
        SharedArt::ButtonFace(button, 0, 0, 60, Colours::cardHues[i]);
        DrawItem(button, items[i], 0, 0, 76);
        root.Put(button, Name("btnT", i)).At(x, 200).Hint(Hint::SoundButton());

        // The two of the pair, apart at rest, then side by side with a heart.
        ClipDraft& pair = movie.Symbol("Pair_" + ItemName(items[i]));
        constexpr int frames = 36;
        pair.Frames(frames).Stop(1).StopAtEnd();
        pair.Draw(Draw::Box(0, 0, 210, 230, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
        ClipDraft& one = ItemPicture(movie, items[i], 80);
        pair.Put(one).At(-52, 40).Rotate(-14).Hold(2).Tween(20).At(-36, 0).Rotate(0).Tween(28).At(-40, 20);
        pair.Put(one).At(52, 40).Rotate(14).Hold(2).Tween(20).At(36, 0).Rotate(0).Tween(28).At(40, 20);
        pair.Draw(Draw::Heart(0, -72, 36).Fill(Colours::berry).Stroke(3, Colours::ink)).Span(24);
        root.Put(pair, Name("b", i)).At(x, 440);
    }
    return screen;
}

// A toy box of fifteen: the numbers 1 to 5 and five pairs, everything copied
// twice its size.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Make pairs, and put a number by them.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 820, 440, Colours::leaf, {450, 372}, Hint::Board());
    // A faint example in the board's corner: a pair of socks and its 2.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 170, 70, 20).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("2", Lettering::Numeral(40), -50, 0, 50);
    for (double x : {10.0, 52.0}) Sock(example, x, 0, 50, Colours::red, Pattern::Dots);
    screen.Root().Put(example).At(140, 196).Alpha(0.8);
    CopyTray tray({900, 220, 340, 210}, 5, 66, {1190, 160}, {1090, 160});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    for (int n = 1; n <= 5; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    const Item pairs[] = {Item::RedSock, Item::Mitten, Item::Fish, Item::Star, Item::Apple};
    for (Item item : pairs)
        for (int twice = 0; twice < 2; ++twice) tray.Add(ItemCard(movie, item, 56), Hint::Piece(ItemName(item)));
    tray.Place(screen);
    return screen;
}

// A card of an item, two frames: the face on both, marked on `markedFrame`.
Placed ItemChoice(ContentScreen& screen, const std::string& name, Item item, double size, Point at, bool right) {
    return screen.Choice(name, "Card_" + ItemName(item) + "_" + Draw::Number(size), size, size, 2,
                         [&](ClipDraft& card) { DrawItem(card, item, 0, 0, size * 0.72); }, at, right);
}

// Five socks; the two that are just the same are the pair to mark.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Pick up the crayon. Mark the two socks that make a pair.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    // btn1 and btn2 are the pair; btn3 shares their colour, btn0 their dots.
    const Item socks[] = {Item::BlueSock, Item::RedSock, Item::RedSock, Item::StripedSock, Item::YellowSock};
    screen.GroupMat(1040, 250, Colours::sky, {600, 330});
    for (int i = 0; i < 5; ++i) ItemChoice(screen, Name("btn", i), socks[i], 170, {200.0 + i * 200, 330}, i == 1 || i == 2);
    screen.Marker({600, 530});
    return screen;
}

// A card of `count` apples or a numeral, as a link point with its dot on
// the side that faces the other column.
ClipDraft& LinkCard(MovieDraft& movie, int count, bool numeral) {
    const std::string id = std::string(numeral ? "LinkNumber_" : "LinkGroup_") + std::to_string(count);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& card = movie.Symbol(id);
    const double width = numeral ? 96 : 190, height = 86;
    const double dotX = numeral ? -width / 2 - 14 : width / 2 + 14;
    card.Draw(Draw::Line(0, 0, dotX, 0).Stroke(4, Colours::sand));
    SharedArt::PieceCard(card, width, height, numeral ? Colours::butter : Colours::paper);
    if (numeral)
        card.WriteCentred(std::to_string(count), Lettering::Numeral(56), 0, 0, width);
    else
        Things::DrawMany(card, Thing::Apple, count, 0, 0, 30, 38);
    card.Draw(Draw::Circle(dotX, 0, 13).Fill(Colours::coral).Stroke(3, Colours::ink));
    return card;
}

// Groups of apples on the left, numerals on the right; each group is joined
// to its number. btn1 (one apple) and btn9 (the 1) are not judged.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Tap a group, then tap its number, to join them.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    MovieDraft& movie = screen.Movie();
    const int groups[] = {3, 1, 5, 2, 4};   // btn0..btn4
    const int numbers[] = {2, 4, 3, 5, 1};  // btn5..btn9
    const bool judged[] = {true, false, true, true, true};
    screen.GroupMat(300, 520, Colours::coral, {380, 362});
    screen.GroupMat(180, 520, Colours::sun, {900, 362});
    for (int i = 0; i < 5; ++i) {
        const double y = 168 + i * 98;
        Placed group = screen.Root().Put(LinkCard(movie, groups[i], false), Name("btn", i)).At(380, y);
        if (judged[i]) group.Hint(Hint::Link(std::to_string(groups[i])));
        Placed number = screen.Root().Put(LinkCard(movie, numbers[i], true), Name("btn", i + 5)).At(900, y);
        if (numbers[i] != 1) number.Hint(Hint::Link(std::to_string(numbers[i])));
    }
    return screen;
}

// Three rows: a picture, then five cards, one of which is just the same.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Pick up the crayon. Mark the one just like the first.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    struct Look {
        Thing thing;
        std::uint32_t colour;
    };
    struct Row {
        Look question;
        Look cards[5];
    };
    // The twins are btn3, btn6 and btn12.
    const Row rows[] = {
        {{Thing::Star, Colours::sun},
         {{Thing::Star, Colours::blue}, {Thing::Heart, Colours::sun}, {Thing::Star, Colours::red},
          {Thing::Star, Colours::sun}, {Thing::Flower, Colours::sun}}},
        {{Thing::Fish, Colours::sky},
         {{Thing::Fish, Colours::coral}, {Thing::Fish, Colours::sky}, {Thing::Ball, Colours::sky},
          {Thing::Fish, Colours::leaf}, {Thing::Star, Colours::sky}}},
        {{Thing::Heart, Colours::berry},
         {{Thing::Heart, Colours::sky}, {Thing::Apple, Colours::berry}, {Thing::Heart, Colours::berry},
          {Thing::Flower, Colours::berry}, {Thing::Heart, Colours::sun}}},
    };
    for (int r = 0; r < 3; ++r) {
        const double y = 200 + r * 155;
        screen.GroupMat(900, 142, Colours::cardHues[r * 2 + 1], {548, y});
        const Look& q = rows[r].question;
        screen.QuestionCard({170, y}, 124, 124, [&](ClipDraft& card) { Things::Draw(card, q.thing, 0, 0, 88, q.colour); });
        for (int j = 0; j < 5; ++j) {
            const Look& look = rows[r].cards[j];
            const std::string id = "Card_" + Things::Name(look.thing) + "_" + Hint::Hex(look.colour).substr(1);
            screen.Choice(Name("btn", r * 5 + j), id, 120, 120, 2,
                          [&](ClipDraft& card) { Things::Draw(card, look.thing, 0, 0, 86, look.colour); },
                          {342.0 + j * 148, y}, look.thing == q.thing && look.colour == q.colour);
        }
    }
    screen.Marker({1120, 355});
    return screen;
}

// Rows of four white pictures after a green one; the one of the same shape
// is coloured, in whichever colour the child likes. Every patch's frame 1 is the picture in white, frame c + 2 the
// picture in colours[c].
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Colour the picture that matches the first one in its row.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue};
    screen.PaletteColumn({100, 362}, colours);
    struct Row {
        Thing question;
        Thing patches[4];
    };
    // The matches are btn2, btn5 and btn11.
    const Row rows[] = {{Thing::Star, {Thing::Heart, Thing::Circle, Thing::Star, Thing::Square}},
                        {Thing::Fish, {Thing::Apple, Thing::Fish, Thing::Heart, Thing::Star}},
                        {Thing::Heart, {Thing::Star, Thing::Fish, Thing::Apple, Thing::Heart}}};
    for (int r = 0; r < 3; ++r) {
        const double y = 200 + r * 162;
        screen.GroupMat(860, 148, Colours::cardHues[r * 2], {640, y});
        // In a colour the palette lacks: the shape is what matches, any crayon colours it.
        screen.QuestionCard({290, y}, 130, 130, [&](ClipDraft& card) { Things::Draw(card, rows[r].question, 0, 0, 96, Colours::leaf); });
        for (int j = 0; j < 4; ++j) {
            const Thing thing = rows[r].patches[j];
            const std::string id = "Frames_" + Things::Name(thing);
            if (!movie.Has(id)) {
                ClipDraft& patch = movie.Symbol(id);
                patch.Frames(4);
                for (int frame = 1; frame <= 4; ++frame) {
                    patch.Stop(frame);
                    const std::uint32_t colour = frame == 1 ? Colours::white : colours[frame - 2];
                    patch.Put(ContentSymbols::Picture(movie, thing, colour, 110)).Span(frame, frame);
                }
            }
            const bool match = thing == rows[r].question;
            screen.Root()
                .Put(movie.Symbol(id), Name("btn", r * 4 + j))
                .At(480.0 + j * 165, y)
                .Hint(match ? Hint::AnyColour() : Hint::Uncoloured());
        }
    }
    return screen;
}

// Four numbers, each with three groups; the group of that many is marked.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark the group that fits the number.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    struct Block {
        int number;
        Thing thing;
        int counts[3];
    };
    // The right groups are btn1, btn4, btn8 and btn9.
    const Block blocks[] = {{3, Thing::Fish, {2, 3, 4}},
                            {1, Thing::Balloon, {3, 1, 2}},
                            {4, Thing::Flower, {2, 5, 4}},
                            {5, Thing::Star, {5, 3, 4}}};
    for (int b = 0; b < 4; ++b) {
        const double x = 335 + (b % 2) * 540, y = 250 + (b / 2) * 236;
        screen.GroupMat(530, 164, Colours::matHues[b], {x, y});
        screen.QuestionCard({x - 198, y}, 110, 110, [&](ClipDraft& card) {
            card.WriteCentred(std::to_string(blocks[b].number), Lettering::Numeral(68), 0, 0, 110);
        });
        for (int j = 0; j < 3; ++j) {
            const int count = blocks[b].counts[j];
            const std::string id = "Group_" + Things::Name(blocks[b].thing) + "_" + std::to_string(count);
            screen.Choice(Name("btn", b * 3 + j), id, 118, 118, 2,
                          [&](ClipDraft& card) { CountingKit::Group(card, blocks[b].thing, count, 0, 0, 118); },
                          {x - 62 + j * 128, y}, count == blocks[b].number);
        }
    }
    screen.Marker({1210, 368});
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set08", "content", "content set 8: make pairs (lesson 8)", Make}); }

}  // namespace art::Set08
