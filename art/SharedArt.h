// The one look of the course: the page, the six standard buttons (always the
// same picture in the same place), the caption strip for a screen's narrated
// instruction, the logo, and the styles of the things content screens are
// made of: pieces, slots, areas, patches, palette buttons, stones, link
// points, trays and the marker. Each style is a symbol that is added to a
// movie once, on first use, and placed as often as needed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "art/Colours.h"
#include "art/MovieDraft.h"

namespace art {

enum class StandardButton { Intro, Return, Restart, Check, Prev, Next };

class SharedArt {
public:
    static constexpr double stageWidth = 1280, stageHeight = 720;
    static constexpr double buttonRadius = 42;
    // The band at the top (caption, Return, Intro) and at the bottom (Restart,
    // Prev, Next, Check, the logo) belong to the shell; content stays between.
    static constexpr double contentTop = 112, contentBottom = 612;

    static std::string InstanceName(StandardButton button);  // "btnIntro" ...
    static platform::Point PlaceOf(StandardButton button);
    // The button's symbol, added to the movie on first use. btnIntro has two
    // frames: 1 resting (with the pulse below), 2 playing; every button stops
    // on its frame 1.
    static ClipDraft& ButtonSymbol(MovieDraft& movie, StandardButton button);
    // The ring that pulses slowly out of the resting speaker button: a loop
    // of `pulseFrames`, never wider than buttonReach.
    static ClipDraft& IntroPulse(MovieDraft& movie);
    static constexpr int pulseFrames = 48;
    static void PlaceButtons(MovieDraft& movie, ClipDraft& screen, std::initializer_list<StandardButton> buttons);

    // A full-stage page in a calm colour with a soft hill at the bottom.
    static void Page(ClipDraft& screen, std::uint32_t colour = Colours::cream, std::uint32_t hill = Colours::mint);
    // The one-line instruction at the top of a screen, between Return and Intro.
    static void Caption(ClipDraft& screen, const std::string& text);
    // The logo symbol (a small pinwheel), registration point at its centre.
    // It is shown over the menu and over activities, so it sits in the top
    // right corner, clear of the Intro button (and of its playing halo).
    static ClipDraft& LogoSymbol(MovieDraft& movie);
    static constexpr platform::Point logoPlace{1266, 14};
    static constexpr double logoRadius = 11.5;
    // The farthest a standard button draws from its centre (the Intro halo).
    static constexpr double buttonReach = buttonRadius + 12;

    // --- Styles for content screens; sizes in stage pixels, centred. ---
    // A piece: a paper card the child drags, with room for a picture.
    static void PieceCard(ClipDraft& piece, double width, double height, std::uint32_t hue = Colours::paper);
    // A slot: a sunken sand-coloured place that a piece snaps onto.
    static void SlotPlace(ClipDraft& slot, double width, double height);
    // An area: a large soft mat that pieces are sorted into.
    static void AreaMat(ClipDraft& area, double width, double height, std::uint32_t hue);
    // A patch: the region a child colours. Its clip holds only the fill (a
    // solid tint colours every pixel of the clip); draw outlines outside it.
    static void PatchFill(ClipDraft& patch, const Drawing& region);
    // A palette button symbol: frame 1 not chosen, frame 2 chosen (ringed, lifted).
    static ClipDraft& PaletteButton(MovieDraft& movie, std::uint32_t colour);
    // A stepping stone with its order shown as a numeral.
    static void Stone(ClipDraft& stone, int order, double size = 90);
    // A link point: a round button that lines are drawn from.
    static void LinkPoint(ClipDraft& point, double radius = 34, std::uint32_t hue = Colours::butter);
    // The tray (panel) that holds tray pieces in copy-out screens.
    static void Tray(ClipDraft& tray, double width, double height);
    // The marker the child picks up before marking (a crayon), two frames:
    // 1 resting, 2 held.
    static ClipDraft& MarkerSymbol(MovieDraft& movie);
    // Dots in a friendly arrangement (dice faces up to 6, two rows beyond),
    // so that a quantity can be seen at a glance.
    static void Dots(ClipDraft& clip, int count, double cx, double cy, double dot = 12, std::uint32_t colour = Colours::coral);

    // A round button face with its shadow and rim, centred at (cx, cy).
    static void ButtonFace(ClipDraft& clip, double cx, double cy, double radius, std::uint32_t colour);
};

}  // namespace art
