/*
 * Draws the things of the content screens, wraps them in shared symbols and assembles whole
 * activity screens. ContentScreen's constructor lays the page and caption, its methods then put
 * symbols on the root with a name, a place and a hint, and Write adds the buttons and hands movie
 * and sounds to the output. Most symbols go through Once, so equal pieces share one symbol whose
 * id is built from its parameters. CopyTray collects pieces first and builds its window, panel and
 * buttons on a screen in Place, which must run before that screen's Write.
 */
#include "art/ContentArt.h"

#include <cctype>
#include <cstdio>

#include "art/AssetPaths.h"
#include "art/ColourDifference.h"
#include "art/Draw.h"
#include "art/Lessons.h"
#include "art/Lettering.h"
#include "art/Pictures.h"

namespace art {

using platform::Point;

// --- Things. ---

std::string Things::Name(Thing thing) {
    // The names go into symbol ids and into the match text of hints, where a piece and its slot
    // must carry the same word. Two things with one name would share symbols and match each other.
    switch (thing) {
    case Thing::Apple: return "apple";
    case Thing::Fish: return "fish";
    case Thing::Star: return "star";
    case Thing::Heart: return "heart";
    case Thing::Flower: return "flower";
    case Thing::Ball: return "ball";
    case Thing::Block: return "block";
    case Thing::Sun: return "sun";
    case Thing::Balloon: return "balloon";
    case Thing::Cloud: return "cloud";
    case Thing::House: return "house";
    case Thing::Circle: return "circle";
    case Thing::Square: return "square";
    case Thing::Triangle: return "triangle";
    }
    return "thing";
}

// The colour used when a recipe gives none. ContentScreen::Slot also compares with it to decide
// whether a colour belongs in the symbol's id.
std::uint32_t Things::Colour(Thing thing) {
    switch (thing) {
    case Thing::Apple: return Colours::red;
    case Thing::Fish: return Colours::sky;
    case Thing::Star: return Colours::sun;
    case Thing::Heart: return Colours::berry;
    case Thing::Flower: return Colours::rose;
    case Thing::Ball: return Colours::coral;
    case Thing::Block: return Colours::sky;
    case Thing::Sun: return Colours::sun;
    case Thing::Balloon: return Colours::coral;
    case Thing::Cloud: return Colours::white;
    case Thing::House: return Colours::coral;
    case Thing::Circle:
    case Thing::Square:
    case Thing::Triangle: return Colours::leaf;
    }
    return Colours::coral;
}

void Things::Draw(ClipDraft& clip, Thing thing, double cx, double cy, double size) {
    Draw(clip, thing, cx, cy, size, Colour(thing));
}

void Things::Draw(ClipDraft& clip, Thing thing, double cx, double cy, double size, std::uint32_t colour) {
    // The outline shrinks and grows with the picture but is never thinner than 2. Only the circle,
    // square and triangle below use it; the others are drawn by Pictures.
    const double line = std::max(2.0, Pictures::outline * size / 100);
    switch (thing) {
    case Thing::Apple: Pictures::Apple(clip, cx, cy, size, colour); return;
    case Thing::Fish: Pictures::Fish(clip, cx, cy, size, colour); return;
    case Thing::Star: Pictures::Star(clip, cx, cy, size, colour); return;
    case Thing::Heart: Pictures::Heart(clip, cx, cy, size, colour); return;
    case Thing::Flower: Pictures::Flower(clip, cx, cy, size, colour); return;
    case Thing::Ball: Pictures::Ball(clip, cx, cy, size, colour); return;
    case Thing::Block: Pictures::Block(clip, cx, cy, size, colour); return;
    // The sun is drawn without the colour argument, so passing another colour does not change it.
    case Thing::Sun: Pictures::Sun(clip, cx, cy, size); return;
    case Thing::Balloon: Pictures::Balloon(clip, cx, cy, size, colour); return;
    case Thing::Cloud: Pictures::Cloud(clip, cx, cy, size, colour); return;
    case Thing::House: Pictures::House(clip, cx, cy, size, colour); return;
    case Thing::Circle:
    case Thing::Square:
    case Thing::Triangle: clip.Draw(Region(thing, cx, cy, size).Fill(colour).Stroke(line, Colours::ink)); return;
    }
}

// A thing as one closed outline that can be filled or stroked as a whole, unlike the pictures with
// their details. Things without a case of their own become a circle.
Drawing Things::Region(Thing thing, double cx, double cy, double size) {
    switch (thing) {
    case Thing::Square: return Draw::Box(cx, cy, size * 0.8, size * 0.8, size * 0.06);
    case Thing::Triangle: return Draw::RegularPolygon(cx, cy + size * 0.1, size * 0.52, 3);
    case Thing::Star: return Draw::Star(cx, cy + size * 0.04, size * 0.5, size * 0.24);
    case Thing::Heart: return Draw::Heart(cx, cy, size * 0.9);
    case Thing::Cloud: return Draw::Cloud(cx, cy, size, size * 0.62);
    case Thing::Fish: {
        // Body and tail as one outline, nose on the left.
        auto p = [&](double x, double y) { return Draw::Number(cx + x * size) + " " + Draw::Number(cy + y * size); };
        // The points are fractions of size around the centre. At size 100 the nose is 42 left of
        // the centre, and the tail ends 50 to the right, 22 above and below.
        return Draw::Path("M " + p(-0.42, 0) + " Q " + p(-0.1, -0.5) + " " + p(0.26, -0.02) + " L " + p(0.5, -0.22) +
                          " L " + p(0.5, 0.22) + " L " + p(0.26, 0.02) + " Q " + p(-0.1, 0.5) + " " + p(-0.42, 0) +
                          " Z");
    }
    case Thing::Apple: {
        // The body of the apple picture, without stalk and leaf.
        auto p = [&](double x, double y) { return Draw::Number(cx + x * size) + " " + Draw::Number(cy + y * size); };
        return Draw::Path("M " + p(0, -0.25) + " C " + p(0.55, -0.5) + " " + p(0.5, 0.5) + " " + p(0, 0.4) + " C " +
                          p(-0.5, 0.5) + " " + p(-0.55, -0.5) + " " + p(0, -0.25) + " Z");
    }
    default: return Draw::Circle(cx, cy, size * 0.44);
    }
}

// Offsets are in steps, not pixels, and DrawMany multiplies them by its step. Zero or a negative
// count gives an empty list, so nothing is drawn.
std::vector<Point> Things::Arrangement(int count) {
    switch (count) {
    case 1: return {{0, 0}};
    case 2: return {{-0.5, 0}, {0.5, 0}};
    case 3: return {{-1, 0.5}, {0, -0.5}, {1, 0.5}};
    case 4: return {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};
    case 5: return {{-1, -0.5}, {0, -0.5}, {1, -0.5}, {-0.5, 0.5}, {0.5, 0.5}};
    case 6: return {{-1, -0.5}, {0, -0.5}, {1, -0.5}, {-1, 0.5}, {0, 0.5}, {1, 0.5}};
    default: break;
    }
    std::vector<Point> places;
    // Two rows, the longer one on top, each centred.
    const int top = (count + 1) / 2, bottom = count / 2;
    for (int i = 0; i < top; ++i) places.push_back({i - (top - 1) / 2.0, -0.5});
    for (int i = 0; i < bottom; ++i) places.push_back({i - (bottom - 1) / 2.0, 0.5});
    return places;
}

void Things::DrawMany(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step) {
    for (Point p : Arrangement(count)) Draw(clip, thing, cx + p.x * step, cy + p.y * step, size);
}

// --- Hints. ---

namespace Hint {

// The mask keeps six digits at most, so the sign, the digits and the closing zero fill the 8 bytes
// exactly. Blue, 0x3D7FD9, becomes "#3D7FD9".
std::string Hex(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

// A braced list of pairs that start with a string becomes a JSON object, here with the keys "kind"
// and "match". A piece belongs to the slot or area whose "match" holds the same text.
nlohmann::json Piece(const std::string& match) { return {{"kind", "piece"}, {"match", match}}; }
nlohmann::json Slot(const std::string& match) { return {{"kind", "slot"}, {"match", match}}; }
nlohmann::json Area(const std::string& match) { return {{"kind", "area"}, {"match", match}}; }
nlohmann::json AnyGroup() { return {{"kind", "area"}, {"group", "any"}}; }
nlohmann::json Board() { return {{"kind", "area"}, {"board", true}}; }
nlohmann::json Patch(std::uint32_t colour) { return {{"kind", "patch"}, {"colour", Hex(colour)}}; }
nlohmann::json Uncoloured() { return {{"kind", "patch"}, {"uncoloured", true}}; }
nlohmann::json AnyColour() { return {{"kind", "patch"}, {"colour", "any"}}; }
nlohmann::json Palette(std::uint32_t colour) { return {{"kind", "palette"}, {"colour", Hex(colour)}}; }
nlohmann::json Choice(bool right) { return {{"kind", "choice"}, {"right", right}}; }
// Carries "right" like a correct Choice, plus the name of the group it belongs to.
nlohmann::json OneOf(const std::string& group) { return {{"kind", "choice"}, {"right", true}, {"oneOf", group}}; }
nlohmann::json Marker() { return {{"kind", "marker"}}; }
nlohmann::json MarkerOf(const std::string& path) { return {{"kind", "marker"}, {"path", path}}; }
nlohmann::json Link(const std::string& match) { return {{"kind", "link"}, {"match", match}}; }
nlohmann::json LinkHub(const std::string& match) { return {{"kind", "link"}, {"match", match}, {"hub", true}}; }
nlohmann::json Unlinked() { return {{"kind", "link"}, {"unlinked", true}}; }
nlohmann::json Step(int order, const std::string& path) {
    nlohmann::json hint = {{"kind", "step"}, {"order", order}};
    // The path is left out when empty, so the key is present only for a step that has one.
    if (!path.empty()) hint["path"] = path;
    return hint;
}
nlohmann::json Canvas() { return {{"kind", "canvas"}}; }
nlohmann::json SoundButton() { return {{"kind", "sound"}}; }

}  // namespace Hint

// --- Symbols. ---

namespace {

std::string SizeText(double size) { return Draw::Number(size); }

// A symbol made once per movie by `draw`, found again by its id later.
ClipDraft& Once(MovieDraft& movie, const std::string& id, const std::function<void(ClipDraft&)>& draw) {
    // When the id exists, draw is not called and the first drawing is returned. The id must
    // therefore name every parameter that draw uses, or a call with other values would get the
    // wrong picture.
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    draw(clip);
    return clip;
}

}  // namespace

ClipDraft& ContentSymbols::PieceCard(MovieDraft& movie, Thing thing, std::uint32_t colour, double size) {
    // The colour is added without its "#", so a red apple card has an id that starts with
    // "Piece_apple_" and ends with "_E84A3C".
    std::string id = "Piece_" + Things::Name(thing) + "_" + SizeText(size) + "_" + Hint::Hex(colour).substr(1);
    return Once(movie, id, [&](ClipDraft& card) {
        SharedArt::PieceCard(card, size, size, Colours::paper);
        Things::Draw(card, thing, 0, 0, size * 0.72, colour);
    });
}

ClipDraft& ContentSymbols::Picture(MovieDraft& movie, Thing thing, std::uint32_t colour, double size) {
    std::string id = "Picture_" + Things::Name(thing) + "_" + SizeText(size) + "_" + Hint::Hex(colour).substr(1);
    return Once(movie, id, [&](ClipDraft& clip) { Things::Draw(clip, thing, 0, 0, size, colour); });
}

// The things take their own colours through DrawMany, so the id needs no colour.
ClipDraft& ContentSymbols::CountCard(MovieDraft& movie, Thing thing, int count, double size) {
    std::string id = "Count_" + Things::Name(thing) + "_" + std::to_string(count) + "_" + SizeText(size);
    return Once(movie, id, [&](ClipDraft& card) {
        SharedArt::PieceCard(card, size, size, Colours::paper);
        // Five or more things stand closer and are smaller, because they need three columns or
        // more. On a card of 100, six things of 26 stand 29 apart and reach 42 from the centre,
        // inside the 50 to the edge. A single thing needs no step and is drawn at 60.
        const double step = count <= 1 ? 0 : size * (count > 4 ? 0.29 : 0.38);
        Things::DrawMany(card, thing, count, 0, 0, count <= 1 ? size * 0.6 : size * (count > 4 ? 0.26 : 0.32), step);
    });
}

// The id names only the size, so cards for different numbers share one symbol. The digit is the
// child "txt", not part of the background.
ClipDraft& ContentSymbols::NumeralCard(MovieDraft& movie, double size) {
    return Once(movie, "Numeral_" + SizeText(size), [&](ClipDraft& card) {
        SharedArt::PieceCard(card, size, size, Colours::butter);
        // Measured on a wide digit so that every number sits in the middle.
        card.WriteCentred("8", Lettering::Numeral(size * 0.62), 0, 0, size, "txt");
    });
}

ClipDraft& ContentSymbols::Counter(MovieDraft& movie, std::uint32_t colour, double size) {
    return Once(movie, "Counter_" + SizeText(size) + "_" + Hint::Hex(colour).substr(1), [&](ClipDraft& clip) {
        // The shadow is drawn first and slightly lower right, so that the disc covers all but its
        // rim. The pale ellipse comes last as a shine.
        clip.Draw(Draw::Circle(2, 3, size * 0.46).Fill(Colours::ink, 0.15));
        clip.Draw(Draw::Circle(0, 0, size * 0.46).Fill(colour).Stroke(3, Colours::ink));
        clip.Draw(Draw::Ellipse(-size * 0.14, -size * 0.16, size * 0.12, size * 0.08).Fill(Colours::white, 0.5));
    });
}

ClipDraft& ContentSymbols::Bear(MovieDraft& movie, double size) {
    return Once(movie, "Bear_" + SizeText(size), [&](ClipDraft& bear) {
        // All measures are for a bear of size 100 and are multiplied by s. The line is 3 at size
        // 100, while at size 50 it would be 1.5 and is held at 2.
        const double s = size / 100, line = std::max(2.0, 3 * s);
        const std::uint32_t fur = Colours::cocoa, belly = Colours::peach;
        bear.Draw(Draw::Ellipse(0, 22 * s, 30 * s, 28 * s).Fill(fur).Stroke(line, Colours::ink));
        bear.Draw(Draw::Ellipse(0, 26 * s, 18 * s, 18 * s).Fill(belly));
        // Arms, feet and ears are drawn once per side, with x mirrored by the sign. They come
        // before the face so that the head lies over the lower part of the ears.
        for (double side : {-1.0, 1.0}) {
            bear.Draw(Draw::Ellipse(side * 30 * s, 16 * s, 9 * s, 15 * s).Fill(fur).Stroke(line, Colours::ink));
            bear.Draw(Draw::Ellipse(side * 16 * s, 46 * s, 12 * s, 7 * s).Fill(fur).Stroke(line, Colours::ink));
            bear.Draw(Draw::Circle(side * 18 * s, -44 * s, 10 * s).Fill(fur).Stroke(line, Colours::ink));
            bear.Draw(Draw::Circle(side * 18 * s, -44 * s, 5 * s).Fill(belly));
        }
        Pictures::Face(bear, 0, -22 * s, 52 * s, Mood::Happy, fur);
        // Muzzle and nose go on after the face, since drawn earlier they would be hidden under the
        // head.
        bear.Draw(Draw::Ellipse(0, -14 * s, 10 * s, 7 * s).Fill(belly));
        bear.Draw(Draw::Ellipse(0, -17 * s, 4 * s, 3 * s).Fill(Colours::ink));
    });
}

ClipDraft& ContentSymbols::MenuButton(MovieDraft& movie) {
    return Once(movie, "TrayButton", [](ClipDraft& button) {
        SharedArt::ButtonFace(button, 0, 0, SharedArt::buttonRadius, Colours::peach);
        // An open toy box with a star peeping out.
        button.Draw(Draw::Star(0, -10, 13, 6).Fill(Colours::sun).Stroke(2, Colours::white));
        button.Draw(Draw::Polygon({{-22, -2}, {22, -2}, {18, 22}, {-18, 22}}).Fill(Colours::white));
        button.Draw(Draw::Rect(-24, -6, 48, 7).Fill(Colours::white));
        button.Stop(1);
    });
}

ClipDraft& ContentSymbols::RotateButton(MovieDraft& movie) { return RotateButton(movie, true); }

ClipDraft& ContentSymbols::RotateButton(MovieDraft& movie, bool clockwise) {
    // Each direction has an id of its own. With a shared id, the direction asked for first would
    // decide the picture of both.
    return Once(movie, clockwise ? "RotateButton" : "RotateButtonBack", [clockwise](ClipDraft& button) {
        // The picture of the clockwise button, mirrored for the other way.
        const double side = clockwise ? 1 : -1;
        SharedArt::ButtonFace(button, 0, 0, SharedArt::buttonRadius, Colours::rose);
        // A small card with a turning arrow over it; the head ends the arc
        // on the side the top of the card moves to.
        button.Draw(Draw::Box(0, 6, 22, 22, 4).Fill(Colours::white)).Rotate(20 * side);
        // The arc is the same on both sides of the vertical, so only the tilt of the card and the
        // arrow head need mirroring.
        button.Draw(Draw::Arc(0, 4, 24, -70, 70).Stroke(6, Colours::white));
        // After the shift by 6 the tip of the head points down at (22, 10) for clockwise and at
        // (-22, 10) for the other way.
        button.Draw(Draw::Polygon({{22 * side, 4}, {31 * side, -8}, {13 * side, -8}}).Fill(Colours::white)).At(0, 6);
        button.Stop(1);
    });
}

// Unlike the cards and buttons, which are centred on their origin, this box starts at its upper
// left corner. CopyTray::Place relies on that when it puts the box at the window's x and y.
ClipDraft& ContentSymbols::ClosedBox(MovieDraft& movie, double width, double height) {
    const std::string id = "ClosedBox_" + SizeText(width) + "x" + SizeText(height);
    return Once(movie, id, [&](ClipDraft& box) {
        const double w = width, h = height;
        // The window's own outline, so that its bounding box is the window.
        box.Draw(Draw::RoundRect(0, 0, w, h, 26).Fill(Colours::sand, 0.35).Stroke(4, Colours::sand));
        // The box leaves a tenth of the width free on each side and the upper part of the window
        // empty. At a height of 300 the front runs from 108 to 270.
        const double left = w * 0.1, right = w * 0.9, top = h * 0.36, bottom = h * 0.9;
        const double line = 4;
        box.Draw(Draw::RoundRect(left + 4, top + 8, right - left, bottom - top, 14).Fill(Colours::ink, 0.15));
        box.Draw(Draw::RoundRect(left, top, right - left, bottom - top, 14)
                     .Fill(Colours::peach)
                     .Stroke(line, Colours::ink));
        // Planks on the front, and the lid shut on top, a little wider.
        for (int i = 1; i < 3; ++i) {
            // The two lines divide the front into thirds: with the front from 108 to 270 they lie
            // at 162 and 216.
            const double y = top + (bottom - top) * i / 3;
            box.Draw(Draw::Line(left + 8, y, right - 8, y).Stroke(3, Colours::cocoa, 0.6));
        }
        // The lid starts 8% of the height above the front and is 10% high, so it overlaps the
        // front by 2% and hides its upper edge. At 300 it runs from 84 to 114.
        const double lidTop = top - h * 0.08;
        box.Draw(Draw::RoundRect(left - w * 0.04, lidTop, (right - left) + w * 0.08, h * 0.1, 10)
                     .Fill(Colours::coral)
                     .Stroke(line, Colours::ink));
        box.Draw(Draw::Box(w / 2, lidTop + h * 0.1, w * 0.14, h * 0.05, 4)  // the latch
                     .Fill(Colours::sun)
                     .Stroke(3, Colours::ink));
        // A star sticker says "toys inside".
        const double starSize = std::min(right - left, bottom - top) * 0.55;
        box.Draw(Draw::Star(w / 2, (top + bottom) / 2 + 6, starSize / 2, starSize / 4.4)
                     .Fill(Colours::sun)
                     .Stroke(3, Colours::ink));
    });
}

// --- The screen. ---

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Pads the lesson to two digits, so 7 gives "Set07", the form used in the class names of the
// movies.
std::string SetName(int lesson) {
    char text[16];
    std::snprintf(text, sizeof text, "Set%02d", lesson);
    return text;
}

}  // namespace

// The movie's class is built from this->label because the parameter has already been moved from,
// which requires label to be declared before movie in the class. Lesson 7 with "Game3" gives
// "Codes::Set07::game3".
ContentScreen::ContentScreen(int lesson, std::string label, std::string intro,
                             std::initializer_list<StandardButton> buttons)
    : lesson(lesson),
      label(std::move(label)),
      intro(std::move(intro)),
      buttons(buttons),
      movie("Codes::" + SetName(lesson) + "::" + Lower(this->label)) {
    SharedArt::Page(Root(), Colours::cream, Lessons::Hue(lesson));
    SharedArt::Caption(Root(), this->intro);
}

// The label in lower case names the movie file, while the sound files keep the label as it was
// given.
std::string ContentScreen::Activity() const { return Lower(label); }

// Only stored here; Write makes the requests. The number n goes into the file name, so it must
// differ for each sound of the screen.
void ContentScreen::Sound(int n, std::string text) { sounds.emplace_back(n, std::move(text)); }

// Call it once, after everything has been placed: a second call would put the buttons on the root
// again and request the same sounds twice.
void ContentScreen::Write(AssetOutput& out) {
    // The buttons are added last, so they lie over whatever the recipe has put on the same layer.
    for (StandardButton button : buttons) SharedArt::PlaceButtons(movie, Root(), {button});
    const std::string path = AssetPaths::LessonMovie(lesson, Activity());
    WarnAboutAlikeMats(out, path);
    for (const std::string& caution : cautions) out.Warn(path, caution);
    out.WriteMovie(path, movie);
    out.Speak(AssetPaths::Intro(lesson, label), intro);
    for (const auto& [n, text] : sounds) out.Speak(AssetPaths::GameSound(lesson, label, n), text);
}

Placed ContentScreen::Piece(const std::string& name, Thing thing, Point at, double size) {
    return Piece(name, thing, Things::Colour(thing), at, size);
}

Placed ContentScreen::Piece(const std::string& name, Thing thing, std::uint32_t colour, Point at, double size) {
    // The hint names the thing but not the colour, so a red and a blue star have the same match
    // text and both belong to a star slot.
    return Root()
        .Put(ContentSymbols::PieceCard(movie, thing, colour, size), name)
        .At(at.x, at.y)
        .Hint(Hint::Piece(Things::Name(thing)));
}

Placed ContentScreen::Slot(const std::string& name, Thing thing, Point at, double size) {
    return Slot(name, thing, Things::Colour(thing), at, size);
}

Placed ContentScreen::Slot(const std::string& name, Thing thing, std::uint32_t colour, Point at, double size) {
    // The picture is made before the slot because the slot's drawing code puts an instance of it.
    // At 66% of the slot's size and faint, it reads as a shadow of the piece.
    ClipDraft& shadow = ContentSymbols::Picture(movie, thing, colour, size * 0.66);
    std::string id = "Slot_" + Things::Name(thing) + "_" + SizeText(size);
    // The id names the colour only when it is not the thing's usual one, so a slot in the usual
    // colour gets the same symbol whether or not the recipe spelled the colour out.
    if (colour != Things::Colour(thing)) id += "_" + Hint::Hex(colour).substr(1);
    ClipDraft& slot = Once(movie, id, [&](ClipDraft& clip) {
        SharedArt::SlotPlace(clip, size, size);
        clip.Put(shadow).Alpha(0.35);
    });
    return Root().Put(slot, name).At(at.x, at.y).Hint(Hint::Slot(Things::Name(thing)));
}

Placed ContentScreen::CountPiece(const std::string& name, Thing thing, int count, Point at, double size) {
    // The number is the match text, so three apples and three stars both fit the DotSlot for 3.
    return Root()
        .Put(ContentSymbols::CountCard(movie, thing, count, size), name)
        .At(at.x, at.y)
        .Hint(Hint::Piece(std::to_string(count)));
}

Placed ContentScreen::DotSlot(const std::string& name, int count, Point at, double size) {
    ClipDraft& slot = Once(movie, "DotSlot_" + std::to_string(count) + "_" + SizeText(size), [&](ClipDraft& clip) {
        SharedArt::SlotPlace(clip, size, size);
        // The dots shrink from five on, to make room: in a slot of 100 their size is 8.5 for up to
        // four and 7 for more.
        SharedArt::Dots(clip, count, 0, 0, size * (count > 4 ? 0.07 : 0.085));
    });
    return Root().Put(slot, name).At(at.x, at.y).Hint(Hint::Slot(std::to_string(count)));
}

Placed ContentScreen::Area(const std::string& name, double width, double height, std::uint32_t hue, Point at,
                           nlohmann::json hint) {
    std::string id = "Area_" + SizeText(width) + "x" + SizeText(height) + "_" + Hint::Hex(hue).substr(1);
    ClipDraft& mat = Once(movie, id, [&](ClipDraft& clip) { SharedArt::AreaMat(clip, width, height, hue); });
    // Noted for each placing and not inside Once, because two instances of one mat symbol are
    // still two mats on the screen.
    NoteMat(hue, at);
    return Root().Put(mat, name).At(at.x, at.y).Hint(std::move(hint));
}

Placed ContentScreen::Area(const std::string& name, Thing collects, double width, double height, std::uint32_t hue,
                           Point at) {
    ClipDraft& tagPicture = ContentSymbols::Picture(movie, collects, Things::Colour(collects), 50);
    // The thing's name at the end keeps a tagged mat apart from a plain one of the same size and
    // hue, which would otherwise be reused without its tag.
    std::string id = "Area_" + SizeText(width) + "x" + SizeText(height) + "_" + Hint::Hex(hue).substr(1) + "_" +
                     Things::Name(collects);
    ClipDraft& mat = Once(movie, id, [&](ClipDraft& clip) {
        SharedArt::AreaMat(clip, width, height, hue);
        // The tag in the upper left corner says what the mat collects.
        const double tx = -width / 2 + 44, ty = -height / 2 + 44;
        // The centre is 44 from both edges, so a tag of radius 34 stays 10 inside the mat before
        // its stroke. On a mat of 300 by 200 it sits at (-106, -56).
        clip.Draw(Draw::Circle(tx, ty, 34).Fill(Colours::paper).Stroke(4, hue));
        clip.Put(tagPicture).At(tx, ty);
    });
    NoteMat(hue, at);
    return Root().Put(mat, name).At(at.x, at.y).Hint(Hint::Area(Things::Name(collects)));
}

Placed ContentScreen::Area(const std::string& name, Thing collects, double width, double height, std::uint32_t hue,
                           Point at, const Look& look) {
    ClipDraft& tagPicture = ContentSymbols::Picture(movie, collects, Things::Colour(collects), 50);
    // The symbol is named after the area and filled without Once, so each name may be used once
    // per screen; a repeat would draw a second picture into the same symbol.
    ClipDraft& place = movie.Symbol("Place_" + name);
    // The recipe's own picture comes first, so the tag drawn afterwards is not covered by it.
    look(place);
    const double tx = -width / 2 + 44, ty = -height / 2 + 44;
    place.Draw(Draw::Circle(tx, ty, 34).Fill(Colours::paper).Stroke(4, hue));
    place.Put(tagPicture).At(tx, ty);
    NoteMat(hue, at);
    return Root().Put(place, name).At(at.x, at.y).Hint(Hint::Area(Things::Name(collects)));
}

void ContentScreen::NoteMat(std::uint32_t hue, Point at) {
    // A mat shown and hidden in place of another (game1's areas over its
    // group mats) is the same mat.
    for (const auto& [known, place] : mats)
        if (place == at && known == hue) return;
    // The same hue at another place is kept as a separate entry. That is how two mats of exactly
    // one colour come to be compared, and reported, in WarnAboutAlikeMats.
    mats.emplace_back(hue, at);
    matHues.push_back(hue);
}

void ContentScreen::WarnAboutAlikeMats(AssetOutput& out, const std::string& path) const {
    auto where = [](Point at) { return "(" + Draw::Number(at.x) + ", " + Draw::Number(at.y) + ")"; };
    for (size_t i = 0; i < mats.size(); ++i)
        for (size_t j = i + 1; j < mats.size(); ++j) {
            const auto& [hueA, atA] = mats[i];
            const auto& [hueB, atB] = mats[j];
            if (ColourDifference::Clear(hueA, hueB)) continue;
            out.Warn(path, "the mats at " + where(atA) + " and " + where(atB) + " are nearly one colour (" +
                               Hint::Hex(hueA) + ", " + Hint::Hex(hueB) + "): use Colours::matHues");
        }
}

void ContentScreen::GroupMat(double width, double height, std::uint32_t hue, Point at) {
    NoteMat(hue, at);
    // Drawn straight onto the root with neither name nor hint, so it is background for what stands
    // on it. The corners are rounded by 14% of the shorter side.
    Root().Draw(Draw::Box(at.x, at.y, width, height, std::min(width, height) * 0.14).Fill(hue, 0.16).Stroke(3, hue, 0.55));
}

Placed ContentScreen::Patch(const std::string& name, const Drawing& region, Point at, nlohmann::json hint) {
    // Each patch has its own symbol because its region is its own. The name must be new on the
    // screen, or two regions would end up in one symbol.
    ClipDraft& patch = movie.Symbol("Patch_" + name);
    SharedArt::PatchFill(patch, region);
    Placed placed = Root().Put(patch, name).At(at.x, at.y).Hint(std::move(hint));
    // The outline is a separate child above the patch, so the fill does not cover the line and the
    // line is not part of what gets coloured.
    Outline(region, at);
    return placed;
}

void ContentScreen::Outline(const Drawing& region, Point at, double width) {
    // A copy is changed, so the region the caller passed keeps its own fill and stroke.
    Drawing outline = region;
    outline.NoFill().Stroke(width, Colours::ink);
    Root().Draw(outline).At(at.x, at.y);
}

void ContentScreen::Swatch(Point at, std::uint32_t colour, double radius) {
    Root().Draw(Draw::Circle(at.x + 1.5, at.y + 2.5, radius).Fill(Colours::ink, 0.15));
    Root().Draw(Draw::Circle(at.x, at.y, radius).Fill(colour).Stroke(3, Colours::ink));
    Root().Draw(Draw::Ellipse(at.x - radius * 0.35, at.y - radius * 0.35, radius * 0.3, radius * 0.2).Fill(Colours::white, 0.5));
}

void ContentScreen::SwatchTag(Point at, std::uint32_t colour, double radius) {
    // Leaves 8 around the disc on each side: a radius of 20 gives a tag of 56.
    const double side = radius * 2 + 16;
    Root().Draw(Draw::Box(at.x + 2, at.y + 3, side, side, 8).Fill(Colours::ink, 0.15));
    Root().Draw(Draw::Box(at.x, at.y, side, side, 8).Fill(Colours::sand).Stroke(3, Colours::inkSoft));
    Swatch(at, colour, radius);
}

void ContentScreen::PaintBox(Point at, int count) {
    // Allows 120 for each colour and 10 in all for the ends, so a box for four is 490 high. The
    // place given is its centre, not its top.
    const double height = count * 120 + 10;
    Root().Draw(Draw::Box(at.x + 3, at.y + 6, 124, height, 30).Fill(Colours::ink, 0.12));
    Root().Draw(Draw::Box(at.x, at.y, 124, height, 30).Fill(Colours::paper).Stroke(4, Colours::sand));
}

Placed ContentScreen::Palette(int index, std::uint32_t colour, Point at) {
    return Root()
        .Put(SharedArt::PaletteButton(movie, colour), "btnC" + std::to_string(index))
        .At(at.x, at.y)
        .Hint(Hint::Palette(colour));
}

Placed ContentScreen::Marker(Point at) {
    // The name is fixed, so a second marker on the same screen would carry the same name as the
    // first.
    return Root().Put(SharedArt::MarkerSymbol(movie), "color0").At(at.x, at.y).Hint(Hint::Marker());
}

// Choices with one symbolId share the drawing of the first call, and later values for size, face,
// marked frame and card colour are ignored. Whether the choice is right goes into the hint of the
// instance, so right and wrong choices can share a symbol.
Placed ContentScreen::Choice(const std::string& name, const std::string& symbolId, double width, double height,
                             int markedFrame, const Face& face, Point at, bool right, std::uint32_t card) {
    ClipDraft& choice = Once(movie, symbolId, [&](ClipDraft& clip) {
        // Both frames stop, so the clip stays on the frame it was sent to. With markedFrame 2 it
        // starts plain, with 1 it starts marked.
        clip.Frames(2).Stop(1).Stop(2);
        const double radius = std::min(width, height) * 0.16;
        clip.Draw(Draw::Box(2, 4, width, height, radius).Fill(Colours::ink, 0.12));
        clip.Draw(Draw::Box(0, 0, width, height, radius).Fill(card).Stroke(3, Colours::sand));
        // The face goes over the card but under the ring and the tick, which must stay visible on
        // any picture.
        face(clip);
        // Marked: ringed in crayon, with a small tick in the corner.
        clip.Draw(Draw::Box(0, 0, width - 8, height - 8, radius).Stroke(8, Colours::coral)).Span(markedFrame, markedFrame);
        // The badge sits 8 inside the upper right corner and has a radius of 17, so it sticks out
        // beyond the card. On a card of 200 by 100 its centre is (92, -42).
        const double bx = width / 2 - 8, by = -height / 2 + 8;
        clip.Draw(Draw::Circle(bx, by, 17).Fill(Colours::coral).Stroke(3, Colours::white)).Span(markedFrame, markedFrame);
        clip.Draw(Draw::Polygon({{-9, 0}, {-5, -4}, {-2, -1}, {6, -9}, {10, -5}, {-2, 7}}).Fill(Colours::white))
            .At(bx, by)
            .Span(markedFrame, markedFrame);
    });
    return Root().Put(choice, name).At(at.x, at.y).Hint(Hint::Choice(right));
}

void ContentScreen::QuestionCard(Point at, double width, double height, const Face& face) {
    // The id comes from the whole-number part of the place, so (200.5, 90) gives
    // "Question_200_90". Two cards on one screen must differ in it, or both faces would be drawn
    // into one symbol.
    ClipDraft& card = movie.Symbol("Question_" + std::to_string(static_cast<int>(at.x)) + "_" +
                                   std::to_string(static_cast<int>(at.y)));
    card.Draw(Draw::Box(2, 4, width, height, 18).Fill(Colours::ink, 0.12));
    card.Draw(Draw::Box(0, 0, width, height, 18).Fill(Colours::butter).Stroke(4, Colours::sun));
    face(card);
    Root().Put(card).At(at.x, at.y);
}

// --- The copy tray. ---

namespace {

// Must equal the stroke of the window outline in ContentSymbols::ClosedBox, which is a plain 4
// there; change both together.
constexpr double trayStroke = 4;

}  // namespace

CopyTray::CopyTray(platform::Rect window, int columns, double cell, Point menuButton, Point rotateButton)
    : window(window), columns(columns), cell(cell), menuButton(menuButton), rotateButton(rotateButton) {}

// Chooses only which picture the turn button gets, and has to be set before Place.
CopyTray& CopyTray::TurnsClockwise(bool turnsClockwise) {
    clockwise = turnsClockwise;
    return *this;
}

// Only the id is kept, so the piece must be a symbol of the movie that Place builds into. The
// order of the calls gives the pieces their numbers, from btn0 on.
void CopyTray::Add(const ClipDraft& piece, nlohmann::json hint) { pieces.emplace_back(piece.Id(), std::move(hint)); }

namespace {

// The margin around the grid: what is left of the window's width, at least a little.
double Margin(const platform::Rect& window, int columns, double cell) {
    // A window of 300 with two columns of 120 leaves 30 on each side. Three columns of 100 leave
    // nothing, and the margin is then 8.
    return std::max(8.0, (window.width - columns * cell) / 2);
}

}  // namespace

double CopyTray::PanelHeight() const {
    // Rounds up so that a last, partly filled row counts: five pieces in two columns need three
    // rows. With cells of 120 and a margin of 30 that makes 420, or the window's height if that is
    // larger. The column count must not be zero.
    const int rows = (Count() + columns - 1) / columns;
    return std::max(window.height, rows * cell + 2 * Margin(window, columns, cell));
}

Point CopyTray::Cell(int i) const {
    const double margin = Margin(window, columns, cell);
    const double padX = (window.width - columns * cell) / 2;
    // A grid that fits the window sits in its middle; a longer one starts
    // at the top and scrolls.
    const double padY = PanelHeight() > window.height ? margin : (window.height - PanelHeight()) / 2 + margin;
    // The remainder gives the column, the quotient the row, and the half moves to the middle of
    // the cell. In a window at (100, 50), 300 wide, with two columns of 120, piece 3 is in the
    // second column and row, at (310, 260).
    return {window.x + padX + cell * (i % columns + 0.5), window.y + padY + cell * (i / columns + 0.5)};
}

// The children go onto the root from back to front: closed box, frame, panel, buttons, host. The
// symbol ids are fixed, so a screen can have one tray; a second would draw into the same symbols.
void CopyTray::Place(ContentScreen& screen) const {
    // A cell must hold a finger-sized piece and a gap around it.
    if (cell < minimumPiece + 8)
        screen.Caution("the tray's cells of " + Draw::Number(cell) + " px hold no piece of " +
                       Draw::Number(minimumPiece) + " px with room around it: use cells of " +
                       Draw::Number(minimumPiece + 8) + " or more");
    MovieDraft& movie = screen.Movie();
    ClipDraft& root = screen.Root();
    const double w = window.width, h = window.height;
    // The window shows a closed toy box until the tray opens over it. Its
    // outline and the panel's have the same stroke, so the panel scrolls by
    // exactly the rows that do not fit.
    root.Put(ContentSymbols::ClosedBox(movie, w, h), "mcCover").At(window.x, window.y);

    ClipDraft& frame = movie.Symbol("TrayFrame");
    // Reaches 10 beyond the window on every side, so the frame shows as a border around the panel.
    frame.Draw(Draw::RoundRect(-10, -10, w + 20, h + 20, 32).Fill(Colours::peach, 0.45).Stroke(4, Colours::peach));
    root.Put(frame, "menu").At(window.x, window.y);

    ClipDraft& bg = movie.Symbol("TrayBg");
    bg.Draw(Draw::RoundRect(0, 0, w, PanelHeight(), 26).Fill(Colours::paper).Stroke(trayStroke, Colours::sand));
    ClipDraft& panel = movie.Symbol("TrayPanel");
    // The panel itself is put at the root's origin and its content carries the window's offset.
    // Cell already includes that offset, so the background needs it too or the pieces would not
    // lie on it.
    panel.Put(bg, "bg").At(window.x, window.y);
    for (int i = 0; i < Count(); ++i) {
        Point at = Cell(i);
        // Put after the background so that they lie on it. The number in the name is the position
        // in pieces, the same one Cell turns into a place.
        panel.Put(pieces[i].first, "btn" + std::to_string(i)).At(at.x, at.y).Hint(pieces[i].second);
    }
    root.Put(panel, "panelHost");

    root.Put(ContentSymbols::MenuButton(movie), "btnMenu").At(menuButton.x, menuButton.y);
    root.Put(ContentSymbols::RotateButton(movie, clockwise), "btnRotate").At(rotateButton.x, rotateButton.y);
    // Nothing is drawn into this symbol here. Being placed last, it lies above the panel and both
    // buttons.
    root.Put(movie.Symbol("Host"), "host");
}

}  // namespace art
