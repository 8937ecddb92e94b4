/*
 * Draws the course's common look as vector shapes in movie drafts. Some functions paint straight
 * onto a clip the caller passes in; others look up a symbol id in the movie and build the symbol
 * only when it is missing. PlaceButtons joins the parts, taking the picture from ButtonSymbol, the
 * name from InstanceName and the position from PlaceOf. Nothing is remembered between calls except
 * in the movie itself, so a symbol id must stand for one picture there. Later shapes lie over
 * earlier ones, so the order of the Draw calls is the layering.
 */
#include "art/SharedArt.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "art/Draw.h"
#include "art/Lettering.h"
#include "art/Pictures.h"

namespace art {

using platform::Point;

// These strings name the placed instances and also end the symbol ids in ButtonSymbol, so two
// buttons with the same string would share one picture. A value outside the enum gives an empty
// name.
std::string SharedArt::InstanceName(StandardButton button) {
    switch (button) {
    case StandardButton::Intro: return "btnIntro";
    case StandardButton::Return: return "btnReturn";
    case StandardButton::Restart: return "btnRestart";
    case StandardButton::Check: return "btnCheck";
    case StandardButton::Prev: return "btnPrev";
    case StandardButton::Next: return "btnNext";
    }
    return "";
}

// Places are button centres in stage pixels, because the symbols are drawn around (0, 0). Prev and
// Next lie 170 to either side of the middle: 640 - 170 = 470 and 640 + 170 = 810.
Point SharedArt::PlaceOf(StandardButton button) {
    switch (button) {
    case StandardButton::Return: return {64, 60};
    case StandardButton::Intro: return {1216, 60};
    case StandardButton::Restart: return {64, 656};
    case StandardButton::Prev: return {470, 660};
    case StandardButton::Next: return {810, 660};
    case StandardButton::Check: return {1206, 648};
    }
    return {};
}

// The shadow goes first, shifted right and down, so that the face covers all but its edge. The
// highlight scales with the radius and the shadow offset does not.
void SharedArt::ButtonFace(ClipDraft& clip, double cx, double cy, double radius, std::uint32_t colour) {
    clip.Draw(Draw::Circle(cx + 2, cy + 5, radius).Fill(Colours::ink, 0.18));
    clip.Draw(Draw::Circle(cx, cy, radius).Fill(colour).Stroke(4, Colours::white));
    // A soft light on the upper half reads as "press me".
    clip.Draw(Draw::Ellipse(cx, cy - radius * 0.45, radius * 0.62, radius * 0.3).Fill(Colours::white, 0.22));
}

namespace {

constexpr double iconLine = 7;

// Every shape is limited to the one given frame, so ButtonSymbol can call this twice on the same
// clip and get a different number of waves on each frame.
void SpeakerIcon(ClipDraft& clip, int waves, int frame) {
    auto on = [&](Placed placed) { placed.Span(frame, frame); };
    on(clip.Draw(Draw::RoundRect(-22, -9, 12, 18, 2).Fill(Colours::white)));
    on(clip.Draw(Draw::Polygon({{-12, -9}, {2, -21}, {2, 21}, {-12, 9}}).Fill(Colours::white)));
    // Three waves get radii 10, 18 and 26. The angles run clockwise from straight up, so 50 to 130
    // opens each arc evenly to the right.
    for (int i = 0; i < waves; ++i)
        on(clip.Draw(Draw::Arc(2, 0, 10.0 + 8 * i, 50, 130).Stroke(5, Colours::white)));
}

void HouseIcon(ClipDraft& clip) {
    clip.Draw(Draw::Polygon({{-25, -1}, {0, -24}, {25, -1}}).Fill(Colours::white));
    clip.Draw(Draw::Rect(-17, -3, 34, 26).Fill(Colours::white));
    // The door takes the colour of the Return face to look like an opening, so the two must change
    // together.
    clip.Draw(Draw::RoundRect(-6, 8, 12, 15, 3).Fill(Colours::buttonReturn));
}

void RestartIcon(ClipDraft& clip) {
    // Most of a circle going round clockwise, ending in a clear arrowhead.
    const double r = 18, end = 300;
    clip.Draw(Draw::Arc(0, 2, r, 20, end).Stroke(iconLine, Colours::white));
    // With the arc ending at 300 degrees, sin is about -0.87 and cos 0.5, which puts its end at
    // about (-15.6, -7). The 2 in the y value is the arc's own centre.
    double a = end * std::numbers::pi / 180;
    Point at{r * std::sin(a), 2 - r * std::cos(a)};
    Point along{std::cos(a), std::sin(a)};     // the way round, clockwise
    Point across{std::sin(a), -std::cos(a)};   // outwards
    // The tip lies 14 ahead of the arc's end, at about (-8.6, -19.1). The base starts 2 behind
    // that end, so the head overlaps the line and leaves no gap.
    clip.Draw(Draw::Polygon({{at.x + along.x * 14, at.y + along.y * 14},
                             {at.x - along.x * 2 + across.x * 13, at.y - along.y * 2 + across.y * 13},
                             {at.x - along.x * 2 - across.x * 13, at.y - along.y * 2 - across.y * 13}})
                  .Fill(Colours::white));
}

void TickIcon(ClipDraft& clip) {
    clip.Draw(Draw::Polygon({{-26, 0}, {-17, -9}, {-7, 1}, {17, -23}, {26, -14}, {-7, 19}}).Fill(Colours::white));
}

}  // namespace

ClipDraft& SharedArt::IntroPulse(MovieDraft& movie) {
    // This test must come before any drawing: Symbol also hands back an existing clip, and a
    // second call would draw the ring on it again.
    if (movie.Has("IntroPulse")) return movie.Symbol("IntroPulse");
    ClipDraft& pulse = movie.Symbol("IntroPulse");
    // Two seconds a beat, looping: out from the rim and fading, then a rest.
    pulse.Frames(pulseFrames);
    // The ring's outer edge is 44 plus half its stroke, 46. Growing by 53 / 46, about 1.15, ends
    // it at 53, one pixel inside buttonReach. The growth takes 36 of the 48 frames.
    const double grown = (buttonReach - 1) / (buttonRadius + 4);
    pulse.Draw(Draw::Circle(0, 0, buttonRadius + 2).Stroke(4, Colours::sun))
        .Alpha(0.9)
        .Tween(pulseFrames * 3 / 4).Scale(grown).Alpha(0)
        .Hold(pulseFrames);
    return pulse;
}

ClipDraft& SharedArt::ButtonSymbol(MovieDraft& movie, StandardButton button) {
    std::string id = "Std_" + InstanceName(button);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    switch (button) {
    case StandardButton::Intro:
        // Frame 1 (resting): a slow ring pulsing out, so that a child finds
        // the spoken help. Frame 2 (playing): a warm halo and sound waves.
        clip.Frames(2);
        // The ring goes in before the face, so it comes out from behind the rim. The clip
        // reference is held while IntroPulse adds another symbol, so adding symbols must not move
        // existing ones.
        clip.Put(IntroPulse(movie)).Span(1, 1);
        // Radius 51 plus half the stroke reaches 54, exactly buttonReach. A wider halo needs that
        // constant raised too, and the logo's place checked against it.
        clip.Draw(Draw::Circle(0, 0, buttonRadius + 9).Stroke(6, Colours::sun)).Span(2, 2);
        // The face has no Span, so it serves both frames.
        ButtonFace(clip, 0, 0, buttonRadius, Colours::buttonIntro);
        SpeakerIcon(clip, 1, 1);
        SpeakerIcon(clip, 3, 2);
        clip.Stop(1).Stop(2);
        break;
    case StandardButton::Return:
        ButtonFace(clip, 0, 0, buttonRadius, Colours::buttonReturn);
        HouseIcon(clip);
        clip.Stop(1);
        break;
    case StandardButton::Restart:
        ButtonFace(clip, 0, 0, buttonRadius, Colours::buttonRestart);
        RestartIcon(clip);
        clip.Stop(1);
        break;
    case StandardButton::Check:
        // Check is the one larger button, with radius 50 instead of 42.
        ButtonFace(clip, 0, 0, buttonRadius + 8, Colours::buttonCheck);
        TickIcon(clip);
        clip.Stop(1);
        break;
    case StandardButton::Prev:
    case StandardButton::Next:
        ButtonFace(clip, 0, 0, buttonRadius, Colours::buttonStep);
        clip.Draw(Draw::Arrow(button == StandardButton::Prev ? -2 : 2, 0, 46, 40, button == StandardButton::Prev)
                      .Fill(Colours::white));
        clip.Stop(1);
        break;
    }
    return clip;
}

// The screen must belong to the same movie, since the symbols are added there. Listing a button
// twice would place two children with one name.
void SharedArt::PlaceButtons(MovieDraft& movie, ClipDraft& screen, std::initializer_list<StandardButton> buttons) {
    for (StandardButton button : buttons) {
        Point at = PlaceOf(button);
        screen.Put(ButtonSymbol(movie, button), InstanceName(button)).At(at.x, at.y);
    }
}

// Call this before drawing anything else on the screen, as it covers the whole stage. Both hills
// are centred below the stage and peak at y 620 (820 - 200 and 850 - 230), just under
// contentBottom.
void SharedArt::Page(ClipDraft& screen, std::uint32_t colour, std::uint32_t hill) {
    screen.Draw(Draw::Rect(0, 0, stageWidth, stageHeight).Fill(colour));
    screen.Draw(Draw::Ellipse(300, 820, 620, 200).Fill(hill, 0.55));
    screen.Draw(Draw::Ellipse(1040, 850, 700, 230).Fill(hill, 0.8));
}

void SharedArt::Caption(ClipDraft& screen, const std::string& text) {
    // The strip runs from x 126 to 1154. Return reaches 64 + 54 = 118 and Intro 1216 - 54 = 1162,
    // which leaves 8 pixels on each side.
    screen.Draw(Draw::RoundRect(126, 24, 1028, 72, 36).Fill(Colours::paper).Stroke(3, Colours::sand));
    screen.WriteCentred(text, Lettering::Caption(), 640, 60, 980, "txtCaption");
}

ClipDraft& SharedArt::LogoSymbol(MovieDraft& movie) {
    if (movie.Has("Logo")) return movie.Symbol("Logo");
    ClipDraft& logo = movie.Symbol("Logo");
    // No stick at this size: just the turning blades.
    Pictures::Pinwheel(logo, 0, 0, logoRadius / 0.42, false);
    return logo;
}

void SharedArt::PieceCard(ClipDraft& piece, double width, double height, std::uint32_t hue) {
    double radius = std::min(width, height) * 0.18;
    piece.Draw(Draw::Box(3, 5, width, height, radius).Fill(Colours::ink, 0.15));
    piece.Draw(Draw::Box(0, 0, width, height, radius).Fill(hue).Stroke(3, Colours::ink));
}

// The corner rule is the same 0.18 of the shorter side as in PieceCard, so a card and a slot of
// equal size have matching corners.
void SharedArt::SlotPlace(ClipDraft& slot, double width, double height) {
    double radius = std::min(width, height) * 0.18;
    slot.Draw(Draw::Box(0, 0, width, height, radius).Fill(Colours::sand).Stroke(3, Colours::inkSoft, 0.45));
    // The inner box is 7 smaller on each side and sits 2 lower, so the rim is 9 at the top and 5
    // at the bottom, which makes the slot look sunken.
    slot.Draw(Draw::Box(0, 2, width - 14, height - 14, radius * 0.7).Fill(Colours::cream, 0.55));
}

void SharedArt::AreaMat(ClipDraft& area, double width, double height, std::uint32_t hue) {
    area.Draw(Draw::Box(0, 0, width, height, std::min(width, height) * 0.12).Fill(hue, 0.28).Stroke(5, hue));
}

void SharedArt::PatchFill(ClipDraft& patch, const Drawing& region) {
    // Working on a copy leaves the caller's region with its outline. A fill already set is kept,
    // and white is used only when there is none.
    Drawing fill = region;
    fill.NoStroke();
    if (!fill.Item().fill) fill.Fill(Colours::white);
    patch.Draw(fill);
}

ClipDraft& SharedArt::PaletteButton(MovieDraft& movie, std::uint32_t colour) {
    char id[32];
    // The colour is the key, so 0xFFCC00 gives "Palette_FFCC00" and each colour has one symbol per
    // movie. Even eight hex digits fit the buffer.
    std::snprintf(id, sizeof id, "Palette_%06X", colour);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& clip = movie.Symbol(id);
    clip.Frames(2).Stop(1).Stop(2);
    clip.Draw(Draw::Circle(2, 4, 32).Fill(Colours::ink, 0.15)).Span(1, 1);
    clip.Draw(Draw::Circle(0, 0, 32).Fill(colour).Stroke(3, Colours::ink)).Span(1, 1);
    // The chosen look has no shadow; a wider ringed disc lies behind a larger colour disc moved up
    // by 2.
    clip.Draw(Draw::Circle(0, 0, 44).Fill(Colours::paper).Stroke(6, Colours::sun)).Span(2, 2);
    clip.Draw(Draw::Circle(0, -2, 36).Fill(colour).Stroke(3, Colours::ink)).Span(2, 2);
    clip.Draw(Draw::Ellipse(-10, -14, 9, 6).Fill(Colours::white, 0.45));
    return clip;
}

void SharedArt::Stone(ClipDraft& stone, int order, double size) {
    stone.Draw(Draw::Ellipse(3, 6, size * 0.5, size * 0.36).Fill(Colours::ink, 0.15));
    stone.Draw(Draw::Ellipse(0, 0, size * 0.5, size * 0.36).Fill(0xD8CBB8).Stroke(3, Colours::ink));
    stone.WriteCentred(std::to_string(order), Lettering::Numeral(size * 0.4), 0, 0, size, "txt");
}

void SharedArt::LinkPoint(ClipDraft& point, double radius, std::uint32_t hue) {
    point.Draw(Draw::Circle(2, 4, radius).Fill(Colours::ink, 0.15));
    point.Draw(Draw::Circle(0, 0, radius).Fill(hue).Stroke(3, Colours::ink));
}

// The origin is the top left corner, not the centre as with the cards, slots and mats, so place a
// tray by its corner.
void SharedArt::Tray(ClipDraft& tray, double width, double height) {
    tray.Draw(Draw::RoundRect(0, 0, width, height, 24).Fill(Colours::paper, 0.96).Stroke(4, Colours::sand));
}

ClipDraft& SharedArt::MarkerSymbol(MovieDraft& movie) {
    if (movie.Has("Marker")) return movie.Symbol("Marker");
    ClipDraft& bg = movie.Symbol("MarkerBg");
    bg.Frames(2).Stop(1).Stop(2);
    bg.Draw(Draw::Circle(0, 0, 44).Fill(Colours::paper).Stroke(4, Colours::sand)).Span(1, 1);
    bg.Draw(Draw::Circle(0, 0, 48).Fill(Colours::butter).Stroke(6, Colours::sun)).Span(2, 2);

    ClipDraft& marker = movie.Symbol("Marker");
    marker.Frames(2).Stop(1).Stop(2);
    // Only the disc differs between resting and held, so it is a symbol of its own under the name
    // "bg". The crayon is drawn once for both frames.
    marker.Put(bg, "bg");
    // A crayon lying corner to corner, tip at the lower left.
    marker.Draw(Draw::Polygon({{-26, 26}, {-14, 6}, {6, 26}}).Fill(Colours::sand).Stroke(3, Colours::ink));
    marker.Draw(Draw::Polygon({{-26, 26}, {-21, 18}, {-18, 21}}).Fill(Colours::ink));
    marker.Draw(Draw::Polygon({{-14, 6}, {16, -24}, {36, -4}, {6, 26}}).Fill(Colours::coral).Stroke(3, Colours::ink));
    marker.Draw(Draw::Polygon({{-4, -4}, {2, -10}, {22, 10}, {16, 16}}).Fill(Colours::white, 0.5));
    return marker;
}

void SharedArt::Dots(ClipDraft& clip, int count, double cx, double cy, double dot, std::uint32_t colour) {
    // Places are counted in steps between dot centres. The default dot of 12 gives a step of 32.4,
    // which leaves 8.4 between neighbours before their outlines.
    double step = dot * 2.7;
    std::vector<Point> places;
    switch (count) {
    case 1: places = {{0, 0}}; break;
    case 2: places = {{-0.5, 0}, {0.5, 0}}; break;
    case 3: places = {{-1, 0}, {0, 0}, {1, 0}}; break;  // a row counts more easily than a diagonal
    case 4: places = {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}; break;
    case 5: places = {{-1, -0.5}, {0, -0.5}, {1, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}; break;
    case 6: places = {{-1, -0.5}, {0, -0.5}, {1, -0.5}, {-1, 0.5}, {0, 0.5}, {1, 0.5}}; break;
    default: {
        // Two rows, the longer one on top, each centred.
        int top = (count + 1) / 2, bottom = count / 2;
        for (int i = 0; i < top; ++i) places.push_back({i - (top - 1) / 2.0, -0.5});
        for (int i = 0; i < bottom; ++i) places.push_back({i - (bottom - 1) / 2.0, 0.5});
    }
    }
    // A count of zero or less draws nothing.
    if (count <= 0) places.clear();
    for (Point p : places)
        clip.Draw(Draw::Circle(cx + p.x * step, cy + p.y * step, dot).Fill(colour).Stroke(2, Colours::ink));
}

}  // namespace art
