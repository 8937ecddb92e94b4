// Content set 23 (lesson folder 23, "Rainbow Colours"): the seven colours
// of the rainbow, and counting from three to seven. Bear sees a rainbow
// after the rain in the story; the child makes the rain stop and the
// rainbow come, builds with numbers and balloons, colours like the dots,
// marks the red things and the rainbow, colours a rainbow of seven colours,
// joins the two rainbows and joins numbers to that many.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/FramePatch.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/LinkKit.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"
#include "art/Set23Pictures.h"

namespace art::Set23 {

using platform::Point;
using B = StandardButton;
using namespace art::LastLessons;
using Side = LinkKit::Side;

namespace {

constexpr int lesson = 23;

// The rain stops, the sun comes out and a rainbow grows band by band.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear sees a rainbow. Tap Bear to hear the story.",
                         {B::Return, B::Intro});
    screen.Sound(1, "It rained and rained. Then the sun came out. Look! A rainbow with seven colours.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& story = movie.Symbol("Story");
    constexpr int frames = 120;
    story.Frames(frames).StopAtEnd();
    // The clouds drift apart and the drops fall, then stop.
    ClipDraft& drop = movie.Symbol("Drop");
    drop.Draw(Draw::Path("M 0 -14 Q 9 0 6 6 A 7 7 0 0 1 -6 6 Q -9 0 0 -14 Z").Fill(Colours::sky).Stroke(2, Colours::ink));
    for (int i = 0; i < 8; ++i) {
        const double x = 560 + (i % 4) * 90 + (i / 4) * 40, y = 250 + (i / 4) * 60;
        story.Put(drop).At(x, y).Tween(24).At(x, y + 140).Alpha(0.2).Span(1, 30);
    }
    Placed sun = story.Put(movie.Symbol("SunRise"));
    Pictures::Sun(movie.Symbol("SunRise"), 0, 0, 130);
    sun.At(1120, 330).Alpha(0).Hold(30).Alpha(0).Tween(50).At(1120, 190).Alpha(1);
    const double radius = 300, thickness = 26;
    for (std::size_t b = 0; b < rainbow.size(); ++b) {
        const int from = 50 + static_cast<int>(b) * 8;
        ClipDraft& band = movie.Symbol(Name("StoryBand", static_cast<int>(b)));
        band.Draw(Band(radius - b * thickness, thickness).Fill(rainbow[b]));
        story.Put(band).At(720, 520).Alpha(0).Hold(from).Alpha(0).Tween(from + 8).Alpha(1);
    }
    for (double side : {-1.0, 1.0})
        story.Put(movie.Symbol("Cloud")).At(720 + side * 130, 230).Tween(40).At(720 + side * 420, 190);
    Pictures::Cloud(movie.Symbol("Cloud"), 0, 0, 220);
    screen.Root().Put(story);
    StoryBear(screen, {220, 450});
    return screen;
}

// Six rain clouds; the sun button clears them and shows six bands of the
// rainbow with the numeral 6, the paint button adds the seventh band.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap the sun. Then tap the purple paint.",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "The rain stops. Look! Six colours. One, two, three, four, five, six.");
    screen.Sound(2, "One more colour, purple. Now the rainbow has seven colours!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const double radius = 330, thickness = 34;
    const Point base{700, 580};
    for (std::size_t b = 0; b < rainbow.size(); ++b) {
        ClipDraft& band = movie.Symbol(Name("Band", static_cast<int>(b)));
        band.Draw(Band(radius - b * thickness, thickness).Fill(rainbow[b]).Stroke(2, Colours::ink));
        root.Put(band, Name("R", static_cast<int>(b) + 1)).At(base.x, base.y);
    }
    // The six rain clouds in the sky where the rainbow will be.
    ClipDraft& rainCloud = movie.Symbol("RainCloud");
    Pictures::Cloud(rainCloud, 0, 0, 150, Colours::mist);
    for (int d = -1; d <= 1; ++d)
        rainCloud.Draw(Draw::Line(d * 34, 44, d * 34 - 8, 70).Stroke(5, Colours::sky));
    ClipDraft& clouds = movie.Symbol("Clouds");
    const Point places[] = {{-250, -250}, {0, -300}, {250, -250}, {-280, -110}, {0, -150}, {280, -110}};
    for (int i = 0; i < 6; ++i) clouds.Put(rainCloud, Name("r", i + 1)).At(places[i].x, places[i].y);
    root.Put(clouds, "mc").At(base.x, base.y);
    ClipDraft& six = movie.Symbol("Six");
    SharedArt::PieceCard(six, 150, 170, Colours::butter);
    six.WriteCentred("6", Lettering::Numeral(96), 0, -20, 150);
    SharedArt::Dots(six, 6, 0, 52, 8);
    root.Put(six, "num").At(base.x, 480);

    RoundButton(screen, "btnT0", "SunButton", Colours::butter,
                [](ClipDraft& face) { Pictures::Sun(face, 0, 0, 80); }, {150, 250});
    RoundButton(screen, "btnT1", "PaintButton", Colours::paper, [](ClipDraft& face) {
        face.Draw(Draw::Path("M 0 -34 Q 26 0 20 12 A 21 21 0 0 1 -20 12 Q -26 0 0 -34 Z").Fill(rainbow[6]).Stroke(3, Colours::ink));
    }, {150, 470});
    return screen;
}

// A toy box of 42: the numbers 1 to 7 (copied big) and balloons in the
// seven colours of the rainbow, five of each.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many balloons.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 590, 450, Colours::leaf, {335, 375}, Hint::Board());
    CopyTray tray({734, 150, 520, 456}, 8, 64, {682, 210}, {682, 320});
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    for (int n = 1; n <= 7; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    for (int i = 0; i < 35; ++i)
        tray.Add(ContentSymbols::PieceCard(movie, Thing::Balloon, rainbow[i % 7], 56), Hint::Piece("balloon"));
    tray.Place(screen);
    return screen;
}

// The patch of a leaf, around (0, 0).
Drawing Leaf(double size) {
    const double s = size / 2;
    return Draw::Path("M " + Draw::Number(-s) + " 0 Q 0 " + Draw::Number(-s * 0.9) + " " + Draw::Number(s) + " 0 Q 0 " +
                      Draw::Number(s * 0.9) + " " + Draw::Number(-s) + " 0 Z");
}


// The apple wants red and the leaf green, as their dots show; six flowers
// and a ball to move about are the child's to colour as they like.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Colour the apple red and the leaf green.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FF00};  // the screen's palette
    const std::uint32_t paletteColours[] = {colours[0], colours[1]};
    screen.PaletteColumn({110, 362}, paletteColours);
    screen.GroupMat(420, 380, Colours::butter, {430, 360});
    screen.Patch("btn0", Things::Region(Thing::Apple, 0, 0, 190), {360, 330}, Hint::Patch(colours[0]));
    screen.Root().Draw(Draw::Line(360, 282, 372, 244).Stroke(7, Colours::cocoa));
    screen.Swatch({360, 470}, colours[0], 22);
    screen.Patch("btn1", Leaf(150), {540, 300}, Hint::Patch(colours[1]));
    screen.Root().Draw(Draw::Line(615, 300, 640, 284).Stroke(5, Colours::cocoa));
    screen.Swatch({540, 410}, colours[1], 22);
    // Free colouring: the flowers on the meadow, no dots beside them.
    screen.Root().Draw(Draw::RoundRect(680, 170, 520, 260, 30).Fill(Colours::mint).Stroke(4, Colours::leaf));
    for (int i = 0; i < 6; ++i) {
        const Point at{760.0 + (i % 3) * 180, 235.0 + (i / 3) * 130};
        screen.Root().Draw(Draw::Line(at.x, at.y + 20, at.x, at.y + 62).Stroke(5, Colours::green));
        screen.Patch(Name("mc", i), Draw::Star(0, 0, 46, 26, 6), at, nlohmann::json());
    }
    // The ball is the child's to colour as it likes: nothing judges it.
    FramePatch::Plain(screen, "Mc0", Thing::Ball, 110, colours, {940, 530}, nullptr);
    return screen;
}

// A card with one picture on it, for the marking screens.
ContentScreen::Face ThingFace(Thing thing, std::uint32_t colour, double size) {
    return [=](ClipDraft& card) { Things::Draw(card, thing, 0, 0, size, colour); };
}

// Four things; the two red ones are marked.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Pick up the crayon. Mark the red things.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({160, 360}, 150, 150, [](ClipDraft& card) {
        card.Draw(Draw::Circle(0, 0, 46).Fill(0xFF0000).Stroke(4, Colours::ink));
    });
    const struct {
        Thing thing;
        std::uint32_t colour;
        bool red;
    } cards[] = {{Thing::Fish, Colours::blue, false}, {Thing::Star, Colours::yellow, false},
                 {Thing::Apple, 0xFF0000, true}, {Thing::Balloon, 0xFF0000, true}};
    // From the left: btn2, btn0, btn3, btn1.
    const int order[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place) {
        const int i = order[place];
        screen.Choice(Name("btn", i), "Card_" + Things::Name(cards[i].thing), 190, 210, 2,
                      ThingFace(cards[i].thing, cards[i].colour, 140), {380.0 + place * 215, 360}, cards[i].red);
    }
    screen.Marker({1180, 360});
    return screen;
}

// Four rainbow-coloured pictures onto their shadows (btn i onto area i).
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Put each picture on its shadow.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    const Thing things[] = {Thing::Apple, Thing::Star, Thing::Fish, Thing::Balloon};
    const std::uint32_t colours[] = {rainbow[0], rainbow[2], rainbow[5], rainbow[3]};
    screen.GroupMat(1000, 200, Colours::mist, {640, 250});
    for (int i = 0; i < 4; ++i) screen.Slot(Name("area", i), things[i], {250.0 + i * 260, 250}, 140);
    const int row[] = {2, 0, 3, 1};
    for (int place = 0; place < 4; ++place)
        screen.Piece(Name("btn", row[place]), things[row[place]], colours[row[place]], {310.0 + place * 220, 500}, 120);
    return screen;
}

// A rainbow and a rain cloud; the rainbow is marked.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Pick up the crayon. Mark the rainbow.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    MovieDraft& movie = screen.Movie();
    screen.Choice("btn0", "RainbowCard", 320, 280, 2, [&](ClipDraft& card) { card.Put(RainbowPicture(movie, 130)).At(0, 60); },
                  {420, 360}, true);
    screen.Choice("btn1", "RainCard", 320, 280, 2, [](ClipDraft& card) {
        Pictures::Cloud(card, 0, -20, 200, Colours::mist);
        for (int d = -2; d <= 2; ++d) card.Draw(Draw::Line(d * 36, 50, d * 36 - 10, 90).Stroke(6, Colours::sky));
    }, {820, 360}, false);
    screen.Marker({1160, 360});
    return screen;
}

// A rainbow of seven bands, each with the dot of its colour at its foot,
// a cloud that stays white and a kite in any colour.
ContentScreen Game5() {
    ContentScreen screen(lesson, "Game5", "Colour each stripe like its dot. The cloud stays white.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    // The palette, as the template orders it.
    const std::vector<std::uint32_t> palette = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFF7F00, 0x00FFFF, 0x8B00FF};
    root.Draw(Draw::Box(640, 560, 7 * 100 + 30, 100, 40).Fill(Colours::paper).Stroke(4, Colours::sand));
    for (int c = 0; c < 7; ++c) screen.Palette(c, palette[c], {340.0 + c * 100, 560}).Scale(0.85);
    const double radius = 330, thickness = 36, gap = 5;
    const Point base{560, 462};
    // The bands lie apart on an ink arch, so the ink between them outlines
    // them and nothing is drawn over a band that a finger might tap.
    root.Draw(Band(radius + gap, rainbow.size() * thickness + gap).Fill(Colours::ink)).At(base.x, base.y);
    for (std::size_t b = 0; b < rainbow.size(); ++b) {
        const double outer = radius - b * thickness;
        const std::string name = Name("mc", static_cast<int>(b));
        ClipDraft& band = screen.Movie().Symbol("Patch_" + name);
        SharedArt::PatchFill(band, Band(outer, thickness - gap));
        root.Put(band, name).At(base.x, base.y).Hint(Hint::Patch(rainbow[b]));
        // The band's dot at both of its feet.
        for (double side : {-1.0, 1.0})
            screen.Swatch({base.x + side * (outer - thickness / 2 + gap / 2), base.y + 22}, rainbow[b], 14);
    }
    screen.Patch("mc7", Draw::Cloud(0, 0, 230, 120), {1040, 230}, Hint::Uncoloured());
    screen.Swatch({1040, 318}, Colours::white, 20);
    screen.Patch("mc8", Draw::Polygon({{0, -70}, {50, 0}, {0, 70}, {-50, 0}}), {1060, 420}, Hint::AnyColour());
    root.Draw(Draw::Path("M 1060 490 Q 1090 520 1060 540 Q 1030 560 1070 600").NoFill().Stroke(3, Colours::ink));
    return screen;
}

// Five cards: two rainbows to join; the sun, the cloud and the star are not judged.
ContentScreen Game6() {
    ContentScreen screen(lesson, "Game6", "Find the two rainbows. Join them with a line.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    MovieDraft& movie = screen.Movie();
    auto thingCard = [&](int i, Thing thing, Point at) {
        LinkKit::Card(screen, Name("btn", i), "Link_" + Things::Name(thing), 150, 150, Side::None,
                 [=](ClipDraft& card) { Things::Draw(card, thing, 0, 0, 110); }, at, nlohmann::json());
    };
    auto rainbowCard = [&](int i, Point at) {
        LinkKit::Card(screen, Name("btn", i), "Link_rainbow", 150, 150, Side::None,
                 [&](ClipDraft& card) { card.Put(RainbowPicture(movie, 62)).At(0, 28); }, at, Hint::Link("rainbow"));
    };
    thingCard(0, Thing::Sun, {260, 230});
    rainbowCard(1, {640, 230});
    thingCard(2, Thing::Cloud, {1020, 230});
    thingCard(3, Thing::Star, {420, 500});
    rainbowCard(4, {860, 500});
    return screen;
}

// The numbers 3 to 7 on the left (the screen writes them), cards of that
// many stars on the right in another order; each joins its number.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Join each number to the card with that many.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    MovieDraft& movie = screen.Movie();
    for (int i = 0; i < 5; ++i) {
        LinkKit::Card(screen, Name("btn", i), "NumberLink", 96, 88, Side::Right, [](ClipDraft& card) {
            card.WriteCentred("", Lettering::Numeral(60), 0, 0, 96, "txt");
        }, {380, 160 + i * 100.0}, Hint::Link(std::to_string(i + 3)), Colours::butter);
    }
    // btn5 .. btn9 show 7, 6, 5, 3, 4, from the top.
    const int counts[] = {7, 6, 5, 3, 4};
    for (int j = 0; j < 5; ++j) {
        const int n = counts[j];
        LinkKit::Card(screen, Name("btn", 5 + j), "Stars_" + std::to_string(n), 300, 88, Side::Left,
                 [n](ClipDraft& card) {
                     for (int k = 0; k < n; ++k) Things::Draw(card, Thing::Star, (k - (n - 1) / 2.0) * 38, 0, 34);
                 },
                 {860, 160 + j * 100.0}, Hint::Link(std::to_string(n)));
    }
    (void)movie;
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Game5(), Game6(),
                                 Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) { book.Add({"set23", "content", "content set 23: rainbow colours (lesson 23)", Make}); }

}  // namespace art::Set23
