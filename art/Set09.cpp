// Content set 9 (lesson folder 9, "Count and Colour"): Bear counts and
// colours three balloons in the story; the child watches five flowers get
// their colours, builds numbers and that many things from a toy box, joins
// numbers to their dots, mends a number caterpillar, puts numbers under the
// groups they count and colours just the things that ask for it.
#include <algorithm>
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set09 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 9;

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

// A card with a numeral drawn on it (not a text the template fills in).
ClipDraft& NumberCard(MovieDraft& movie, int number, double size, std::uint32_t hue = Colours::butter) {
    const std::string id =
        "Number_" + std::to_string(number) + "_" + Draw::Number(size) + "_" + Hint::Hex(hue).substr(1);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& card = movie.Symbol(id);
    SharedArt::PieceCard(card, size, size, hue);
    card.WriteCentred(std::to_string(number), Lettering::Numeral(size * 0.62), 0, 0, size);
    return card;
}

// A card with `count` dots, to count at a glance.
ClipDraft& DotCard(MovieDraft& movie, int count, double size) {
    const std::string id = "DotCard_" + std::to_string(count) + "_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& card = movie.Symbol(id);
    SharedArt::PieceCard(card, size, size, Colours::paper);
    SharedArt::Dots(card, count, 0, 0, size * (count > 6 ? 0.08 : count > 4 ? 0.09 : 0.11));
    return card;
}

// A number slot for the number games: a sunken place whose text child
// `txt` the template fills in on Check. The text stays hidden: the piece
// on the slot shows the number, and a slot that lost its piece shows none.
ClipDraft& NumberSlot(MovieDraft& movie, double size) {
    const std::string id = "NumberSlot_" + Draw::Number(size);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& slot = movie.Symbol(id);
    SharedArt::SlotPlace(slot, size, size);
    slot.Draw(Draw::Circle(0, 0, size * 0.2).Fill(Colours::sand).Stroke(3, Colours::inkSoft, 0.4));
    slot.WriteCentred("", Lettering::Numeral(size * 0.5), 0, 0, size, "txt").Hidden();
    return slot;
}

// A patch coloured by frames: frame 1 the thing in white, with the dot of
// the colour it wants when it wants one; frame c + 2 the thing in
// colours[c]. Every frame stops, so the patch shows what it is told.
Placed FramePatch(ContentScreen& screen, const std::string& name, Thing thing, double size,
                  const std::vector<std::uint32_t>& colours, Point at, const std::uint32_t* wanted) {
    MovieDraft& movie = screen.Movie();
    const std::string id = "Frames_" + Things::Name(thing) + "_" + Draw::Number(size) + "_" +
                           (wanted ? Hint::Hex(*wanted).substr(1) : std::string("white"));
    if (!movie.Has(id)) {
        ClipDraft& patch = movie.Symbol(id);
        const int frames = static_cast<int>(colours.size()) + 1;
        patch.Frames(frames);
        for (int frame = 1; frame <= frames; ++frame) {
            patch.Stop(frame);
            const std::uint32_t colour = frame == 1 ? Colours::white : colours[frame - 2];
            patch.Put(ContentSymbols::Picture(movie, thing, colour, size)).Span(frame, frame);
        }
        // A balloon's body hangs above its string.
        const double dotY = thing == Thing::Balloon ? -size * 0.16 : 0;
        if (wanted) patch.Draw(Draw::Circle(0, dotY, size * 0.13).Fill(*wanted).Stroke(2, Colours::ink)).Span(1, 1);
    }
    return screen.Root()
        .Put(movie.Symbol(id), name)
        .At(at.x, at.y)
        .Hint(wanted ? Hint::Patch(*wanted) : Hint::Uncoloured());
}

// The column of palette buttons of a frame-colouring screen, in its paint
// box, named prefix + c; the buttons show the art colours the frames use.
void FramePalette(ContentScreen& screen, const std::string& prefix, const std::vector<std::uint32_t>& colours,
                  Point centre) {
    const int count = static_cast<int>(colours.size());
    screen.PaintBox(centre, count);
    for (int c = 0; c < count; ++c)
        screen.Root()
            .Put(SharedArt::PaletteButton(screen.Movie(), colours[c]), Name(prefix.c_str(), c))
            .At(centre.x, centre.y + (c - (count - 1) / 2.0) * 120)
            .Hint(Hint::Palette(colours[c]));
}

// Bear has three white balloons and colours them one after another,
// counting; a numeral appears under each. Tapping Bear tells it.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear counts and colours. Tap Bear to hear the story.",
                         {B::Return, B::Intro});
    screen.Sound(1, "Bear has three balloons. One, two, three! "
                    "He colours them red, yellow and blue.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 120;
    story.Frames(frames).StopAtEnd();
    const std::uint32_t hues[] = {Colours::red, Colours::yellow, Colours::blue};
    for (int i = 0; i < 3; ++i) {
        const double x = 660 + i * 190, y = 290;
        const int coloured = 30 + i * 30;
        story.Draw(Draw::Line(x, y + 70, x - 20 + i * 20, 470).Stroke(3, Colours::inkSoft));
        story.Put(ContentSymbols::Picture(movie, Thing::Balloon, Colours::white, 170)).At(x, y).Span(1, coloured - 1);
        story.Put(ContentSymbols::Picture(movie, Thing::Balloon, hues[i], 170)).At(x, y).Span(coloured);
        story.Put(NumberCard(movie, i + 1, 70))
            .At(x - 20 + i * 20, 520)
            .Span(coloured)
            .Scale(0.4)
            .Tween(coloured + 8).Scale(1);
    }
    root.Put(story);

    ClipDraft& teller = movie.Symbol("StoryBear");
    teller.Stop(1);
    teller.Put(ContentSymbols::Bear(movie, 230));
    // A paint brush in Bear's paw, and a speech bubble: tap me and I tell.
    teller.Draw(Draw::Line(60, 20, 110, -40).Stroke(10, Colours::cocoa));
    teller.Draw(Draw::Ellipse(114, -48, 10, 16).Fill(Colours::red).Stroke(3, Colours::ink)).Rotate(35);
    teller.Draw(Draw::Ellipse(-110, -120, 50, 36).Fill(Colours::paper).Stroke(4, Colours::ink));
    teller.Draw(Draw::Polygon({{-80, -96}, {-96, -90}, {-64, -66}}).Fill(Colours::paper).Stroke(4, Colours::ink));
    for (int i = -1; i <= 1; ++i) teller.Draw(Draw::Circle(-110 + i * 20, -120, 6).Fill(Colours::ink));
    root.Put(teller, "btn0").At(300, 400);
    return screen;
}

// Five white flowers, numbered 1 to 5 on tags below; the brush button
// turns the picture to its coloured frame.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the brush. See the five flowers get colours.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    ClipDraft& brush = movie.Symbol("BrushButton");
    brush.Stop(1);
    SharedArt::ButtonFace(brush, 0, 0, 70, Colours::butter);
    brush.Draw(Draw::Line(-26, 30, 18, -14).Stroke(12, Colours::cocoa));
    brush.Draw(Draw::Polygon({{12, -8}, {24, -20}, {38, -34}, {30, -12}}).Fill(Colours::pink).Stroke(3, Colours::ink));
    root.Put(brush, "btnT0").At(170, 360);

    screen.GroupMat(860, 420, Colours::leaf, {760, 370});
    ClipDraft& flowers = movie.Symbol("Flowers");
    flowers.Frames(2).Stop(1).Stop(2);
    const std::uint32_t petals[] = {Colours::red, Colours::yellow, Colours::blue, Colours::pink, Colours::purple};
    for (int i = 0; i < 5; ++i) {
        const double x = -320 + i * 160;
        flowers.Draw(Draw::Line(x, 40, x, 130).Stroke(8, Colours::green));
        flowers.Put(ContentSymbols::Picture(movie, Thing::Flower, Colours::white, 140)).At(x, -20).Span(1, 1);
        flowers.Put(ContentSymbols::Picture(movie, Thing::Flower, petals[i], 140)).At(x, -20).Span(2, 2);
    }
    root.Put(flowers, "mc").At(760, 320);
    // The count under the flowers: tags 1 to 5, pictures only.
    for (int i = 0; i < 5; ++i)
        root.Put(NumberCard(movie, i + 1, 64, Colours::paper), Name("btnT", i + 2)).At(440 + i * 160, 520);
    return screen;
}

// The toy box: numerals 1 to 7 and eight toys, to build "3" and three
// things on the table; copies come out twice their size.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many toys.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 880, 440, Colours::leaf, {500, 370}, Hint::Board());
    // A faint example in the board's corner: the numeral 2 and two apples.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 170, 70, 20).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("2", Lettering::Numeral(42), -52, 0, 50);
    for (int i = 0; i < 2; ++i) Things::Draw(example, Thing::Apple, 12 + i * 50, 0, 44);
    screen.Root().Put(example).At(190, 206).Alpha(0.8);
    CopyTray tray({1000, 196, 240, 404}, 3, 76, {1185, 150}, {1085, 150});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 60);
    for (int n = 1; n <= 7; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    const Thing toys[] = {Thing::Apple, Thing::Fish,  Thing::Star,    Thing::Heart,
                          Thing::Ball,  Thing::Block, Thing::Balloon, Thing::Flower};
    for (Thing toy : toys)
        tray.Add(ContentSymbols::Picture(movie, toy, Things::Colour(toy), 60), Hint::Piece(Things::Name(toy)));
    tray.Place(screen);
    return screen;
}

// Seven dot cards on top, their numerals mixed below: each pair is joined
// with a line. Then the numerals 8 and 9 go onto their dots.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Join each number to its dots. Then fill the two boxes.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    screen.GroupMat(1000, 330, Colours::sky, {590, 285});
    // btn i shows i + 1 dots; its partner btn (13 - i) the numeral i + 1.
    for (int i = 0; i < 7; ++i)
        root.Put(DotCard(movie, i + 1, 100), Name("btn", i))
            .At(170 + i * 140, 190)
            .Hint(Hint::Link(std::to_string(i + 1)));
    const int bottomRow[] = {3, 6, 1, 5, 0, 4, 2};  // the number shown minus one, left to right
    for (int place = 0; place < 7; ++place) {
        const int i = bottomRow[place];
        root.Put(NumberCard(movie, i + 1, 100), Name("btn", 13 - i))
            .At(170 + place * 140, 380)
            .Hint(Hint::Link(std::to_string(i + 1)));
    }
    screen.GroupMat(560, 140, Colours::sun, {380, 535});
    screen.DotSlot("areaA0", 8, {270, 535}, 124);
    screen.DotSlot("areaA1", 9, {490, 535}, 124);
    root.Put(NumberCard(movie, 9, 104), "btnA1").At(850, 535).Hint(Hint::Piece("9"));
    root.Put(NumberCard(movie, 8, 104), "btnA0").At(1010, 535).Hint(Hint::Piece("8"));
    return screen;
}

// A number caterpillar 1 to 7 whose first three parts are missing.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Mend the caterpillar. Put 1, 2 and 3 in their places.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    constexpr double y = 290, step = 140, size = 128;
    auto xOf = [&](int part) { return 150 + part * step; };

    // The head, in front of part 7, with feelers and a smile.
    const double hx = xOf(7) + 10;
    root.Draw(Draw::Line(hx - 10, y - 70, hx - 30, y - 120).Stroke(5, Colours::ink));
    root.Draw(Draw::Line(hx + 20, y - 70, hx + 40, y - 120).Stroke(5, Colours::ink));
    root.Draw(Draw::Circle(hx - 30, y - 124, 9).Fill(Colours::coral));
    root.Draw(Draw::Circle(hx + 40, y - 124, 9).Fill(Colours::coral));
    root.Draw(Draw::Circle(hx, y, 76).Fill(Colours::green).Stroke(4, Colours::ink));
    Pictures::Face(root, hx, y, 110, Mood::Happy, Colours::green);

    ClipDraft& body = movie.Symbol("BodyPart");
    body.Draw(Draw::Circle(2, 4, size / 2).Fill(Colours::ink, 0.15));
    body.Draw(Draw::Circle(0, 0, size / 2).Fill(Colours::leaf).Stroke(4, Colours::ink));
    for (double side : {-24.0, 24.0})
        body.Draw(Draw::Line(side, size / 2 - 4, side * 1.2, size / 2 + 20).Stroke(6, Colours::ink));
    auto part = [&](const std::string& id, int number, bool missing) -> ClipDraft& {
        if (movie.Has(id)) return movie.Symbol(id);
        ClipDraft& clip = movie.Symbol(id);
        if (missing) {
            clip.Draw(Draw::Circle(0, 0, size / 2).Fill(Colours::sand).Stroke(4, Colours::inkSoft, 0.5));
            const platform::TextStyle faint = Lettering::Coloured(Lettering::Numeral(60), Colours::inkSoft);
            clip.WriteCentred(std::to_string(number), faint, 0, -4, size).Alpha(0.4);
        } else {
            clip.Put(body);
            clip.WriteCentred(std::to_string(number), Lettering::Numeral(60), 0, -4, size);
        }
        return clip;
    };
    // Parts 4 to 7 are in place: slots of the template, but full, so that
    // nothing belongs on them. Parts 1 to 3 are the empty places.
    for (int i = 0; i < 7; ++i) {
        const bool missing = i < 3;
        const std::string id = (missing ? "Missing" : "Part") + std::to_string(i + 1);
        Placed placed = root.Put(part(id, i + 1, missing), Name("area", i)).At(xOf(i), y);
        if (missing) placed.Hint(Hint::Slot(std::to_string(i + 1)));
    }
    const int row[] = {2, 0, 1};
    for (int place = 0; place < 3; ++place) {
        const int i = row[place];
        root.Put(part("Part" + std::to_string(i + 1), i + 1, false), Name("btn", i))
            .At(420 + place * 220, 520)
            .Hint(Hint::Piece(std::to_string(i + 1)));
    }
    return screen;
}

// Groups to count, each with a number place under it, and the number
// pieces in a row below (the template writes their numbers).
struct Group {
    Thing thing;
    int count;
};

void CountingRow(ContentScreen& screen, const std::vector<Group>& groups, const std::vector<int>& pieceNumbers,
                 const std::vector<int>& pieceOrder, double step, double cardWidth) {
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const int n = static_cast<int>(groups.size());
    const double first = 640 - (n - 1) * step / 2;
    for (int i = 0; i < n; ++i) {
        const Group& g = groups[i];
        const double x = first + i * step;
        const std::string id = "Group_" + Things::Name(g.thing) + "_" + std::to_string(g.count);
        ClipDraft& card = movie.Symbol(id);
        card.Draw(Draw::Box(2, 4, cardWidth, 150, 22).Fill(Colours::ink, 0.12));
        card.Draw(Draw::Box(0, 0, cardWidth, 150, 22).Fill(Colours::paper).Stroke(3, Colours::sand));
        const double each = g.count <= 1 ? 90 : g.count == 2 ? 62 : g.count <= 4 ? 50 : 42;
        Things::DrawMany(card, g.thing, g.count, 0, 0, each, each * 1.1);
        root.Put(card).At(x, 215);
        root.Draw(Draw::Line(x, 292, x, 318).Stroke(5, Colours::sand));
        root.Put(NumberSlot(movie, 112), Name("area", i)).At(x, 385).Hint(Hint::Slot(std::to_string(g.count)));
    }
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 100);
    const double pieceStep = std::min(step, 170.0);
    const double pieceFirst = 640 - (n - 1) * pieceStep / 2;
    for (int place = 0; place < n; ++place) {
        const int i = pieceOrder[place];
        root.Put(numeral, Name("btn", i))
            .At(pieceFirst + place * pieceStep, 540)
            .Hint(Hint::Piece(std::to_string(pieceNumbers[i])));
    }
}

// Six groups to count: 6 apples, 2 fish, 4 stars, 5 balloons, 1 flower, 3 balls.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Count each group. Put its number in the box below.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    CountingRow(screen,
                {{Thing::Apple, 6}, {Thing::Fish, 2}, {Thing::Star, 4}, {Thing::Balloon, 5}, {Thing::Flower, 1},
                 {Thing::Ball, 3}},
                {1, 2, 3, 4, 5, 6}, {3, 0, 5, 2, 4, 1}, 196, 176);
    return screen;
}

// Three stars among the circles: the stars get any colour, the circles
// stay white. The moon (btn29) is only a picture.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Colour the three stars. Leave the circles white.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    constexpr std::uint32_t red = 0xFF0000, yellow = 0xFFFF00, blue = 0x0000FF;  // the screen's palette
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    screen.PaintBox({100, 362}, 3);
    screen.Palette(0, red, {100, 242});
    screen.Palette(1, yellow, {100, 362});
    screen.Palette(2, blue, {100, 482});

    // The question: a star with the three colours, any of them.
    screen.QuestionCard({270, 362}, 150, 230, [&](ClipDraft& card) {
        Things::Draw(card, Thing::Star, 0, -40, 96, Colours::white);
        const std::uint32_t any[] = {red, yellow, blue};
        for (int c = 0; c < 3; ++c) card.Draw(Draw::Circle(-40 + c * 40, 60, 15).Fill(any[c]).Stroke(3, Colours::ink));
    });
    root.Draw(Draw::RoundRect(370, 130, 860, 470, 40).Fill(Colours::mist).Stroke(4, Colours::sky));

    // Rows of 8, 7, 7 and 7; btn5, btn19 and btn27 are the stars.
    const int rowLengths[] = {8, 7, 7, 7};
    int index = 0;
    for (int row = 0; row < 4; ++row) {
        const int length = rowLengths[row];
        for (int k = 0; k < length; ++k, ++index) {
            const bool star = index == 5 || index == 19 || index == 27;
            const Point at{770 + (k - (length - 1) / 2.0) * 100, 190.0 + row * 112};
            const Thing thing = star ? Thing::Star : Thing::Circle;
            screen.Patch(Name("btn", index), Things::Region(thing, 0, 0, star ? 100 : 76), at,
                         star ? Hint::AnyColour() : Hint::Uncoloured());
        }
    }
    // The moon keeps its own colour: not a patch.
    ClipDraft& moon = movie.Symbol("Moon");
    moon.Draw(Draw::Path("M 0 -44 A 44 44 0 1 0 30 32 A 34 34 0 1 1 0 -44 Z")
                  .Fill(Colours::butter)
                  .Stroke(4, Colours::ink));
    root.Put(moon, "btn29").At(1180, 300);
    return screen;
}

// Four ponds of fish to count: 3, 2, 1 and 5; numbers 1, 2, 3 and 5 below.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Count the fish. Put the right number under each group.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    CountingRow(screen, {{Thing::Fish, 3}, {Thing::Fish, 2}, {Thing::Fish, 1}, {Thing::Fish, 5}}, {1, 2, 3, 5},
                {3, 1, 0, 2}, 260, 200);
    return screen;
}

// Seven balloons; the three with a dot want its colour, the rest stay white.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Colour each balloon that has a dot, like its dot.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue};
    FramePalette(screen, "btnC", colours, {110, 362});
    // btn0 wants colour 1, btn2 colour 2, btn4 colour 0.
    const int wants[] = {1, -1, 2, -1, 0, -1, -1};
    for (int i = 0; i < 7; ++i) {
        const double x = 330 + i * 140, y = i % 2 ? 400 : 300;
        screen.Root().Draw(Draw::Line(x, y + 60, 760, 590).Stroke(2, Colours::inkSoft));
        const std::uint32_t* wanted = wants[i] < 0 ? nullptr : &colours[wants[i]];
        FramePatch(screen, Name("btn", i), Thing::Balloon, 140, colours, {x, y}, wanted);
    }
    return screen;
}

// Ten balls in two rows; the two with a dot want its colour.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Colour the two balls with dots, like their dots.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    const std::vector<std::uint32_t> colours = {Colours::red, Colours::yellow, Colours::blue, Colours::green};
    FramePalette(screen, "color", colours, {110, 362});
    screen.GroupMat(960, 420, Colours::sun, {730, 362});
    // b0 wants colour 3, b8 colour 1.
    for (int i = 0; i < 10; ++i) {
        const Point at{410 + (i % 5) * 160.0, 265 + (i / 5) * 195.0};
        const std::uint32_t* wanted = i == 0 ? &colours[3] : i == 8 ? &colours[1] : nullptr;
        FramePatch(screen, Name("b", i), Thing::Ball, 140, colours, at, wanted);
    }
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set09", "content", "content set 9: count and colour (lesson 9)", Make}); }

}  // namespace art::Set09
