// The kit of the content recipes (art/SetNN.cpp): a screen movie with its
// page, caption, standard buttons and narration, and the parts content
// screens are made of (pieces, slots, areas, patches and their example
// swatches, palette buttons, choices, the marker, the copy tray), each
// placed with the hint that says what its picture tells the child. The hint
// kinds are few and shared by all content sets; docs/content.md lists them,
// and the play-through solvers read nothing else.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/AssetOutput.h"
#include "art/ContentSets.h"
#include "art/MovieDraft.h"
#include "art/SharedArt.h"

namespace art {

class RecipeBook;

// The things that pieces, slots and areas show. Each has a name, which is
// also the token its hints match by ("apple").
enum class Thing { Apple, Fish, Star, Heart, Flower, Ball, Block, Sun, Balloon, Cloud, House, Circle, Square, Triangle };

class Things {
public:
    static std::string Name(Thing thing);
    static std::uint32_t Colour(Thing thing);
    // The picture, fitting a square of `size` around (cx, cy).
    static void Draw(ClipDraft& clip, Thing thing, double cx, double cy, double size);
    static void Draw(ClipDraft& clip, Thing thing, double cx, double cy, double size, std::uint32_t colour);
    // Its outline alone as one fillable region, for patches and shadows
    // (the simple shapes and the round things; others give their bounding
    // circle).
    static Drawing Region(Thing thing, double cx, double cy, double size);
    // `count` of the thing, arranged like dots on a die (two rows beyond
    // six), each `size` big and `step` apart, around (cx, cy).
    static void DrawMany(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step);
    // The places of such an arrangement, in steps from its centre.
    static std::vector<platform::Point> Arrangement(int count);
};

// What a clip's picture tells the child, as the play-through solvers read
// it (the clip's data "hint"). Colours are written "#RRGGBB".
namespace Hint {
nlohmann::json Piece(const std::string& match);  // moved by the child; goes where `match` is asked for
nlohmann::json Slot(const std::string& match);   // one piece showing `match` belongs on it
nlohmann::json Area(const std::string& match);   // collects every piece showing `match`
nlohmann::json AnyGroup();                       // an area that takes one whole group, whichever
nlohmann::json Board();                          // an area where anything may be built
nlohmann::json Patch(std::uint32_t colour);      // wants the palette colour shown beside it
nlohmann::json Uncoloured();                     // must stay as it is
nlohmann::json AnyColour();                      // wants a colour, whichever the child likes
nlohmann::json Palette(std::uint32_t colour);    // chooses this colour
nlohmann::json Choice(bool right);               // the answer to its question, or not
nlohmann::json OneOf(const std::string& group);  // any one card of the group answers
nlohmann::json Marker();                         // picked up before choices answer
nlohmann::json MarkerOf(const std::string& path); // picked up to switch on the stepping path `path`
nlohmann::json Link(const std::string& match);   // a point to link with the other point showing `match`
nlohmann::json LinkHub(const std::string& match); // a point that takes a link from every point showing `match`
nlohmann::json Unlinked();                       // a point that must stay without a line
nlohmann::json Step(int order, const std::string& path = ""); // the order-th stop (from 1) of a path
nlohmann::json Canvas();                         // a board to draw on freely
nlohmann::json SoundButton();                    // plays what its picture shows; nothing to judge
std::string Hex(std::uint32_t colour);
}  // namespace Hint

// One activity movie of a lesson: bound to "Codes::SetNN::<activity>",
// with the page, the caption of the intro words, the standard buttons (put
// on top of everything at Write) and the narration of the intro and of the
// screen's game sounds. Parts are added to Root() in the order called, so
// later parts lie above earlier ones.
class ContentScreen {
public:
    ContentScreen(int lesson, std::string label, std::string intro, std::initializer_list<StandardButton> buttons);

    MovieDraft& Movie() { return movie; }
    ClipDraft& Root() { return movie.Root(); }
    // "game2" for the label "Game2".
    std::string Activity() const;
    const std::string& Label() const { return label; }

    // Game sound n of this screen's label ("TanMi1_Sd1.mp3"), narrated.
    void Sound(int n, std::string text);
    // The movie, checked, and its narration.
    void Write(AssetOutput& out);

    // --- Parts. Sizes in stage pixels; every part is centred on `at`. ---
    // A card with the thing on it, dragged by the child.
    Placed Piece(const std::string& name, Thing thing, platform::Point at, double size = 120);
    Placed Piece(const std::string& name, Thing thing, std::uint32_t colour, platform::Point at, double size = 120);
    // A sunken place showing the thing faintly: "the same goes here". Where
    // the pieces have a colour of their own, the slot shows the thing in it.
    Placed Slot(const std::string& name, Thing thing, platform::Point at, double size = 132);
    Placed Slot(const std::string& name, Thing thing, std::uint32_t colour, platform::Point at, double size = 132);
    // Counting: a card showing `count` things, and a sunken place showing
    // `count` dots; both match by the number ("3").
    Placed CountPiece(const std::string& name, Thing thing, int count, platform::Point at, double size = 140);
    Placed DotSlot(const std::string& name, int count, platform::Point at, double size = 150);
    // A mat that collects things; with a thing, a tag in its corner shows
    // what it collects. hint says what the solvers may read of it.
    Placed Area(const std::string& name, double width, double height, std::uint32_t hue, platform::Point at,
                nlohmann::json hint);
    Placed Area(const std::string& name, Thing collects, double width, double height, std::uint32_t hue,
                platform::Point at);
    // An area that is a place of the story (a basket, a pond): drawn by
    // `look` around (0, 0) within width x height, with the tag of what it
    // collects. Its colour counts among the screen's mats.
    using Look = std::function<void(ClipDraft& clip)>;
    Placed Area(const std::string& name, Thing collects, double width, double height, std::uint32_t hue,
                platform::Point at, const Look& look);
    // A mat that frames a group and is only decoration (no name, no hint).
    void GroupMat(double width, double height, std::uint32_t hue, platform::Point at);
    // A patch: the region to colour (tinted as a whole by the template), its
    // ink outline above it, and the swatch of the colour it wants beside it
    // (white for one that stays uncoloured). The region is drawn around
    // (0, 0) and placed at `at`.
    Placed Patch(const std::string& name, const Drawing& region, platform::Point at, nlohmann::json hint);
    void Outline(const Drawing& region, platform::Point at, double width = 4);
    // A small paint dot showing a colour, the example a patch copies.
    void Swatch(platform::Point at, std::uint32_t colour, double radius = 17);
    // The same dot on a square paper label, so that it reads as "this
    // colour" beside any picture (a bare white dot beside a cloud reads as
    // a thought bubble): white on the label means "stays white".
    void SwatchTag(platform::Point at, std::uint32_t colour, double radius = 15);
    // The paint box behind a column of `count` palette buttons centred on
    // `at` (120 apart), so that they read as the crayons to choose from.
    void PaintBox(platform::Point at, int count);
    // A palette button btnC<i> in its colour, frame 1 not chosen, 2 chosen.
    Placed Palette(int index, std::uint32_t colour, platform::Point at);
    // The crayon color0 that the child picks up first.
    Placed Marker(platform::Point at);
    // A choice button of two frames: the face on a card on both, and a
    // crayon ring with a tick on the marked one. `right` is its hint.
    using Face = std::function<void(ClipDraft& clip)>;
    Placed Choice(const std::string& name, const std::string& symbolId, double width, double height, int markedFrame,
                  const Face& face, platform::Point at, bool right, std::uint32_t card = Colours::paper);
    // A card showing a question: the quantity or the picture a row asks for.
    void QuestionCard(platform::Point at, double width, double height, const Face& face);

    // The colours of the mats and areas placed so far; Write warns about
    // two that a child could take for the same (ColourDifference::Clear).
    const std::vector<std::uint32_t>& MatHues() const { return matHues; }
    // Something a child may find hard on this screen; Write prints it as a
    // warning naming the movie (it fails nothing).
    void Caution(std::string text) { cautions.push_back(std::move(text)); }

private:
    void NoteMat(std::uint32_t hue, platform::Point at);
    void WarnAboutAlikeMats(AssetOutput& out, const std::string& path) const;
    int lesson;
    std::string label, intro;
    std::vector<StandardButton> buttons;
    MovieDraft movie;
    std::vector<std::pair<int, std::string>> sounds;
    std::vector<std::uint32_t> matHues;
    std::vector<std::pair<std::uint32_t, platform::Point>> mats;
    std::vector<std::string> cautions;
};

// The copy-out tray of the building screens: the window `mcCover` in which
// the tray panel `panelHost` (its background `bg` and the tray pieces
// btn0, btn1, ...) sits, `menu` (the tray's frame, shown with it), the
// buttons `btnMenu` (open and close) and `btnRotate`, and `host`, the layer
// the copies go to, on top. The pieces fill the panel row by row from its
// top; a panel with more rows than its window holds is taller than the
// window and scrolls in it (the window clips it). While the tray is closed
// the window shows a closed toy box.
class CopyTray {
public:
    // The smallest tray piece a finger of three can pick out, in stage pixels.
    static constexpr double minimumPiece = 56;
    // The window's rectangle on the stage, its grid of cells, and where the
    // two buttons go.
    CopyTray(platform::Rect window, int columns, double cell, platform::Point menuButton, platform::Point rotateButton);
    // The way btnRotate's arrow turns: the way the screen's template turns
    // a copy (a positive step turns clockwise). Clockwise unless told.
    CopyTray& TurnsClockwise(bool clockwise);
    // The panel's height: the window's, or more when its rows need it.
    double PanelHeight() const;
    // The next tray piece btn<i>, from a symbol drawn around (0, 0).
    void Add(const ClipDraft& piece, nlohmann::json hint);
    int Count() const { return static_cast<int>(pieces.size()); }
    // Everything above, placed on the screen in its order.
    void Place(ContentScreen& screen) const;

private:
    platform::Point Cell(int i) const;
    platform::Rect window;
    int columns;
    double cell;
    platform::Point menuButton, rotateButton;
    bool clockwise = true;
    std::vector<std::pair<std::string, nlohmann::json>> pieces;
};

// Symbols the content screens share.
class ContentSymbols {
public:
    // A card with the thing: the look of every piece ("Piece_apple_120").
    static ClipDraft& PieceCard(MovieDraft& movie, Thing thing, std::uint32_t colour, double size);
    // A bare picture, no card: tray pieces and story props.
    static ClipDraft& Picture(MovieDraft& movie, Thing thing, std::uint32_t colour, double size);
    // A card showing `count` of the thing, arranged like dots on a die.
    static ClipDraft& CountCard(MovieDraft& movie, Thing thing, int count, double size);
    // A numeral card whose text child `txt` the template fills in.
    static ClipDraft& NumeralCard(MovieDraft& movie, double size);
    // A small counter disc, for counting beside a numeral.
    static ClipDraft& Counter(MovieDraft& movie, std::uint32_t colour, double size);
    // A friendly bear, the course's storyteller, around (0, 0), `size` tall.
    static ClipDraft& Bear(MovieDraft& movie, double size);
    static ClipDraft& MenuButton(MovieDraft& movie);
    // A card under a turning arrow; the arrow goes the way the copies turn.
    static ClipDraft& RotateButton(MovieDraft& movie);  // clockwise
    static ClipDraft& RotateButton(MovieDraft& movie, bool clockwise);
    // The closed toy box a copy tray's window shows while the tray is shut,
    // exactly `width` x `height` from (0, 0).
    static ClipDraft& ClosedBox(MovieDraft& movie, double width, double height);
};

}  // namespace art
