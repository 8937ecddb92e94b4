// Content set 15 (lesson folder 15, "Listen and Choose"): listening, then
// choosing. Bear tells what he hears in the park; the child taps speakers
// to hear a ball, a fish and a balloon, builds numbers with that many
// things, marks the fish and the card with three apples, puts toys and
// sky pictures on their shadows, and colours apples and stars but not the
// clouds.
#include <string>
#include <vector>

#include "art/ContentArt.h"
#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/RecipeBook.h"

namespace art::Set15 {

using platform::Point;
using B = StandardButton;

namespace {

constexpr int lesson = 15;

// A loudspeaker: a box and a cone with two ink sound waves, around (cx, cy).
void Speaker(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour) {
    const double s = size / 100;
    clip.Draw(Draw::Box(cx - 26 * s, cy, 22 * s, 34 * s, 4 * s).Fill(colour).Stroke(3, Colours::ink));
    clip.Draw(Draw::Polygon({{cx - 16 * s, cy - 16 * s}, {cx + 12 * s, cy - 38 * s}, {cx + 12 * s, cy + 38 * s},
                             {cx - 16 * s, cy + 16 * s}})
                  .Fill(colour)
                  .Stroke(3, Colours::ink));
    clip.Draw(Draw::Arc(cx + 16 * s, cy, 22 * s, 40, 140).Stroke(5 * s, Colours::ink));
    clip.Draw(Draw::Arc(cx + 16 * s, cy, 40 * s, 40, 140).Stroke(5 * s, Colours::ink));
}

// A round sound button: a speaker, and small beside it the thing it tells of.
ClipDraft& SoundButton(MovieDraft& movie, Thing thing) {
    const std::string id = "SoundButton_" + Things::Name(thing);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& button = movie.Symbol(id);
    button.Stop(1);
    SharedArt::ButtonFace(button, 0, 0, 58, Colours::butter);
    Speaker(button, -20, 0, 60, Colours::white);
    Things::Draw(button, thing, 30, 0, 36);
    return button;
}

// Bear in the park: a ball, a pond with a fish, a bunch of balloons; a ball
// bounces once as the screen opens. Tapping Bear tells what he hears.
ContentScreen Qingjing() {
    ContentScreen screen(lesson, "Qingjing", "Bear is in the park. Tap Bear to hear the story.",
                         {B::Return, B::Intro});
    screen.Sound(1, "Listen! The ball goes bounce. The fish goes splash. "
                    "And the balloons go up, up, up!");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    Pictures::Sun(root, 1110, 190, 120);
    Pictures::Cloud(root, 300, 180, 130);
    // The pond and its fish.
    root.Draw(Draw::Ellipse(960, 480, 210, 80).Fill(Colours::mist).Stroke(4, Colours::sky));
    Pictures::Fish(root, 900, 470, 80);
    Pictures::Fish(root, 1030, 495, 64, Colours::orange);
    // The balloons on their strings, tied to a bench post.
    root.Draw(Draw::Box(300, 520, 24, 150, 8).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    const Point balloons[] = {{240, 300}, {310, 270}, {380, 310}};
    const std::uint32_t hues[] = {Colours::red, Colours::yellow, Colours::blue};
    for (int i = 0; i < 3; ++i) {
        root.Draw(Draw::Line(balloons[i].x, balloons[i].y + 45, 300, 450).Stroke(2, Colours::inkSoft));
        Pictures::Balloon(root, balloons[i].x, balloons[i].y, 100, hues[i]);
    }

    ClipDraft& ball = ContentSymbols::Picture(movie, Thing::Ball, Colours::coral, 80);
    ClipDraft& bounce = movie.Symbol("BallBounce");
    bounce.Frames(60).StopAtEnd();
    bounce.Put(ball)
        .At(0, 0)
        .Tween(12).At(60, -140)
        .Tween(24).At(120, 0)
        .Tween(36).At(170, -70)
        .Tween(48).At(220, 0)
        .Tween(60).At(240, 0);
    root.Put(bounce).At(470, 540);

    root.Put(ContentSymbols::StoryTeller(movie, 210), "btn0").At(660, 380);
    return screen;
}

// The three animations of the first exploration, each resting on its first
// and last frame so that it can be played again from the start.
ClipDraft& BouncingBall(MovieDraft& movie) {
    ClipDraft& clip = movie.Symbol("BouncingBall");
    clip.Frames(48).StopAtEnd();
    clip.Draw(Draw::Ellipse(0, 70, 60, 12).Fill(Colours::ink, 0.15));
    clip.Put(ContentSymbols::Picture(movie, Thing::Ball, Colours::coral, 110))
        .At(0, 0)
        .Tween(10).At(0, -110)
        .Tween(20).At(0, 0)
        .Tween(28).At(0, -55)
        .Tween(36).At(0, 0)
        .Tween(48).At(0, 0);
    return clip;
}

ClipDraft& JumpingFish(MovieDraft& movie) {
    ClipDraft& clip = movie.Symbol("JumpingFish");
    clip.Frames(48).StopAtEnd();
    clip.Draw(Draw::Ellipse(0, 60, 120, 38).Fill(Colours::mist).Stroke(4, Colours::sky));
    clip.Put(ContentSymbols::Picture(movie, Thing::Fish, Colours::sky, 100))
        .At(0, 40)
        .Tween(12).At(-40, -80).Rotate(-30)
        .Tween(24).At(0, -120).Rotate(0)
        .Tween(36).At(40, -60).Rotate(30)
        .Tween(44).At(0, 40).Rotate(0)
        .Tween(48).At(0, 40);
    // Drops fly up as the fish leaves the water.
    if (!movie.Has("Drop")) movie.Symbol("Drop").Draw(Draw::Circle(0, 0, 8).Fill(Colours::sky));
    for (double side : {-1.0, 1.0})
        clip.Put(movie.Symbol("Drop"))
            .Span(2, 20)
            .At(side * 30, 50)
            .Tween(20).At(side * 80, -20).Alpha(0);
    return clip;
}

ClipDraft& RisingBalloon(MovieDraft& movie) {
    ClipDraft& clip = movie.Symbol("RisingBalloon");
    clip.Frames(48).StopAtEnd();
    clip.Put(ContentSymbols::Picture(movie, Thing::Balloon, Colours::red, 120))
        .At(0, 0)
        .Tween(14).At(-20, -90).Rotate(-8)
        .Tween(26).At(20, -130).Rotate(8)
        .Tween(38).At(-10, -60).Rotate(-4)
        .Tween(48).At(0, 0).Rotate(0);
    return clip;
}

// Three speakers, each under the picture it makes move and sound.
ContentScreen TanMi1() {
    ContentScreen screen(lesson, "TanMi1", "Tap a speaker. Listen, and watch it move!",
                         {B::Return, B::Intro, B::Restart, B::Next});
    screen.Sound(1, "Bounce, bounce! The ball jumps up and down.");
    screen.Sound(2, "Splash! The fish jumps out of the water.");
    screen.Sound(3, "Whoosh! The balloon floats up in the sky.");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();

    const struct {
        Thing thing;
        std::uint32_t hue;
        ClipDraft& animation;
    } stations[] = {{Thing::Ball, Colours::berry, BouncingBall(movie)},
                    {Thing::Fish, Colours::sky, JumpingFish(movie)},
                    {Thing::Balloon, Colours::sun, RisingBalloon(movie)}};
    for (int i = 0; i < 3; ++i) {
        const double x = 290 + i * 350;
        screen.GroupMat(300, 440, stations[i].hue, {x, 350});
        root.Put(stations[i].animation, Name("btn", i)).At(x, 320);
        root.Put(SoundButton(movie, stations[i].thing), Name("btnT", i)).At(x, 510).Hint(Hint::SoundButton());
    }
    // Four little flowers in the grass: pictures only, they make no sound.
    ClipDraft& flower = movie.Symbol("GrassFlower");
    Pictures::Flower(flower, 0, 0, 44, Colours::lilac);
    const double flowers[] = {115, 465, 815, 1165};
    for (int k = 0; k < 4; ++k) root.Put(flower, Name("btnT", 3 + k)).At(flowers[k], 590);
    return screen;
}

// The toy box: the numbers 1 to 10 (copied big), one each of several toys,
// three fish, three hearts and three balls, six stars and ten counters, to
// put down a number and that many things.
ContentScreen TanMi2() {
    ContentScreen screen(lesson, "TanMi2", "Open the box. Put down a number and that many things.",
                         {B::Return, B::Intro, B::Restart, B::Prev});
    MovieDraft& movie = screen.Movie();
    screen.Area("board", 840, 450, Colours::leaf, {470, 365}, Hint::Board());
    // A faint example in the board's corner: the numeral 3 and three stars.
    ClipDraft& example = movie.Symbol("Example");
    example.Draw(Draw::Box(0, 0, 190, 64, 18).Fill(Colours::paper, 0.7).Stroke(3, Colours::leaf, 0.8));
    example.WriteCentred("3", Lettering::Numeral(40), -62, 0, 50);
    for (int i = 0; i < 3; ++i) Things::Draw(example, Thing::Star, -6 + i * 40, 0, 34);
    screen.Root().Put(example).At(160, 186).Alpha(0.75);

    CopyTray tray({950, 202, 290, 404}, 4, 66, {1200, 155}, {1100, 155});
    tray.TurnsClockwise(false);  // the template turns copies anticlockwise
    ClipDraft& numeral = ContentSymbols::NumeralCard(movie, 56);
    for (int n = 1; n <= 10; ++n) tray.Add(numeral, Hint::Piece("number" + std::to_string(n)));
    // btn10 .. btn23, in the order the screen's limits give them.
    const struct {
        Thing thing;
        std::uint32_t colour;
    } toys[] = {{Thing::Sun, Colours::sun},      {Thing::House, Colours::coral},  {Thing::Cloud, Colours::white},
                {Thing::Star, Colours::sun},     {Thing::Fish, Colours::sky},     {Thing::Heart, Colours::berry},
                {Thing::Ball, Colours::coral},   {Thing::Circle, Colours::green}, {Thing::Apple, Colours::red},
                {Thing::Flower, Colours::rose},  {Thing::Balloon, Colours::blue}, {Thing::Block, Colours::sky},
                {Thing::Triangle, Colours::lilac}, {Thing::Square, Colours::peach}};
    for (const auto& toy : toys) {
        // The ten green discs are the counters.
        const std::string match = toy.thing == Thing::Circle ? "counter" : Things::Name(toy.thing);
        tray.Add(ContentSymbols::Picture(movie, toy.thing, toy.colour, 56), Hint::Piece(match));
    }
    tray.Place(screen);
    return screen;
}

// A choice card with one thing on it, marked on frame 2.
Placed ThingChoice(ContentScreen& screen, const std::string& name, Thing thing, Point at, bool right) {
    return screen.Choice(name, "Choice_" + Things::Name(thing), 210, 210, 2,
                         [&](ClipDraft& card) { Things::Draw(card, thing, 0, 0, 150); }, at, right);
}

// A choice card with `count` apples, marked on frame 2.
Placed ApplesChoice(ContentScreen& screen, const std::string& name, int count, Point at, bool right) {
    return screen.Choice(name, "Apples_" + std::to_string(count), 210, 210, 2,
                         [&](ClipDraft& card) { Things::DrawMany(card, Thing::Apple, count, 0, 0, 56, 62); }, at,
                         right);
}

// The question card shows the fish; the fish's card is the third.
ContentScreen Game1() {
    ContentScreen screen(lesson, "Game1", "Pick up the crayon. Mark the fish.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Next});
    screen.QuestionCard({180, 270}, 160, 170, [](ClipDraft& card) { Things::Draw(card, Thing::Fish, 0, 0, 120); });
    screen.Marker({180, 470});
    const Thing cards[] = {Thing::Ball, Thing::Star, Thing::Fish};
    for (int i = 0; i < 3; ++i)
        ThingChoice(screen, Name("btn", i), cards[i], {500.0 + i * 260, 360}, cards[i] == Thing::Fish);
    return screen;
}

// A row of toys on a shelf, each with a shadow; Bear (mc4) watches.
ContentScreen Game2() {
    ContentScreen screen(lesson, "Game2", "Put each toy on its shadow on the shelf.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    ClipDraft& root = screen.Root();
    root.Draw(Draw::Box(560, 345, 800, 24, 8).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    for (double leg : {200.0, 920.0}) root.Draw(Draw::Box(leg, 380, 22, 60, 6).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    const Thing toys[] = {Thing::Ball, Thing::Block, Thing::Balloon};
    for (int k = 0; k < 3; ++k) screen.Slot(Name("area", k), toys[k], {320.0 + k * 240, 255}, 150);
    root.Put(ContentSymbols::Bear(screen.Movie(), 190), "mc4").At(1110, 300);
    const int row[] = {2, 0, 1};
    for (int place = 0; place < 3; ++place)
        screen.Piece(Name("btn", row[place]), toys[row[place]], {380.0 + place * 240, 520}, 130);
    return screen;
}

// The question card shows 3 and three dots; the card with three apples is
// the second.
ContentScreen Game3() {
    ContentScreen screen(lesson, "Game3", "Pick up the crayon. Mark the card with three apples.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev, B::Next});
    screen.QuestionCard({180, 270}, 160, 170, [](ClipDraft& card) {
        card.WriteCentred("3", Lettering::Numeral(80), 0, -22, 140);
        SharedArt::Dots(card, 3, 0, 48, 11);
    });
    screen.Marker({180, 470});
    const int counts[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i)
        ApplesChoice(screen, Name("btn", i), counts[i], {500.0 + i * 260, 360}, counts[i] == 3);
    return screen;
}

// The sky with the shadows of a sun, a cloud and a star.
ContentScreen Game4() {
    ContentScreen screen(lesson, "Game4", "Put each picture on its shadow in the sky.",
                         {B::Return, B::Intro, B::Restart, B::Check, B::Prev});
    screen.Root().Draw(Draw::RoundRect(180, 140, 920, 240, 40).Fill(Colours::mist).Stroke(4, Colours::sky));
    const Thing sky[] = {Thing::Sun, Thing::Cloud, Thing::Star};
    for (int k = 0; k < 3; ++k) screen.Slot(Name("area", k), sky[k], {400.0 + k * 240, 260}, 150);
    const int row[] = {1, 2, 0};
    for (int place = 0; place < 3; ++place)
        screen.Piece(Name("btn", row[place]), sky[row[place]], {400.0 + place * 240, 510}, 130);
    return screen;
}

// A tree with three apples to colour red, two stars to colour yellow, and
// eleven clouds that stay white.
ContentScreen Baobao() {
    ContentScreen screen(lesson, "Baobao", "Apples red, stars yellow. Leave the clouds white.",
                         {B::Return, B::Intro, B::Restart, B::Check});
    constexpr std::uint32_t red = 0xCC0000, yellow = 0xFFCC33, blue = 0x6699FF;  // the screen's palette
    ClipDraft& root = screen.Root();
    const std::uint32_t paletteColours[] = {red, yellow, blue};
    screen.PaletteColumn({100, 362}, paletteColours);

    // The tree, its three apples with the red dot beside each.
    root.Draw(Draw::Box(360, 500, 50, 200, 14).Fill(Colours::cocoa).Stroke(4, Colours::ink));
    root.Draw(Draw::Circle(360, 330, 140).Fill(Colours::leaf).Stroke(4, Colours::ink));
    const Point apples[] = {{300, 290}, {420, 310}, {350, 400}};
    for (int i = 0; i < 3; ++i) {
        screen.Patch(Name("btn", i), Things::Region(Thing::Apple, 0, 0, 80), apples[i], Hint::Patch(red));
        // The stalk, above the patch so that it keeps its look when coloured.
        root.Draw(Draw::Line(apples[i].x, apples[i].y - 18, apples[i].x + 6, apples[i].y - 36).Stroke(5, Colours::cocoa));
        screen.Swatch({apples[i].x + 48, apples[i].y + 22}, red, 13);
    }
    // The two stars, with the yellow dot beside each.
    const Point stars[] = {{640, 190}, {1110, 230}};
    for (int i = 0; i < 2; ++i) {
        screen.Patch(Name("btn", 3 + i), Things::Region(Thing::Star, 0, 0, 100), stars[i], Hint::Patch(yellow));
        screen.Swatch({stars[i].x + 64, stars[i].y + 28}, yellow, 15);
    }
    // The clouds stay as they are.
    const Point clouds[] = {{600, 330}, {760, 250}, {900, 170}, {960, 330}, {1150, 360}, {620, 450},
                            {820, 420}, {1030, 480}, {560, 560}, {790, 570}, {1150, 540}};
    for (int k = 0; k < 11; ++k)
        screen.Patch(Name("btn", 5 + k), Things::Region(Thing::Cloud, 0, 0, 120), clouds[k], Hint::Uncoloured());
    return screen;
}

}  // namespace

void Make(AssetOutput& out) {
    for (ContentScreen screen : {Qingjing(), TanMi1(), TanMi2(), Game1(), Game2(), Game3(), Game4(), Baobao()})
        screen.Write(out);
}

void AddTo(RecipeBook& book) {
    book.Add({"set15", "content", "content set 15: listen and choose (lesson 15)", Make});
}

}  // namespace art::Set15
