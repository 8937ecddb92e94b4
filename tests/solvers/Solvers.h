// Solving a screen as a child does: reading only what its pictures say (the
// hints that the art puts on its clips, docs/content.md) and acting through
// pointer input on the stage, never through a template. One solver per
// family of templates; each says what went wrong when the picture does not
// let it finish (a slot asking for something no piece shows, a piece that
// something else covers, a release that lands on another clip). Shared by
// the play-through tests and the contact-sheet tool, so it uses no test
// framework.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Ref.h"
#include "platform/Stage.h"

namespace playthrough {

// What a step did: nothing to say, or what stopped it.
struct Outcome {
    std::string problem;
    bool Ok() const { return problem.empty(); }
    explicit operator bool() const { return Ok(); }
    static Outcome Fine() { return {}; }
    static Outcome Problem(std::string text) { return {std::move(text)}; }
};

// A clip with the hint its picture carries.
struct Hinted {
    platform::Ref<platform::Clip> clip;
    nlohmann::json hint;
    std::string Match() const;  // the hint's "match", or ""
};

class Hints {
public:
    // The clip's hint, or null when it has none.
    static const nlohmann::json* Of(const platform::DisplayObject& object);
    enum class Seen { ShownOnly, Any };
    // Every clip below screen (in tree order, the copy layer `host` left
    // out) whose hint is of this kind; with ShownOnly only what the child
    // can see now.
    static std::vector<Hinted> Find(const platform::Clip& screen, std::string_view kind, Seen seen = Seen::ShownOnly);
    // The clip's instance name and its parents' up to the screen, for messages.
    static std::string PathOf(const platform::DisplayObject& object);
    static std::string PathOf(const platform::Ref<platform::Clip>& clip) {
        return clip.Get() ? PathOf(*clip.Get()) : "(a clip that has left the screen)";
    }
};

// Pointer input as a child's finger: presses where the clip is drawn, drags
// in steps with a frame tick after each, and refuses to act when the point
// would reach something other than the clip meant.
class Pointer {
public:
    static constexpr int dragSteps = 8;
    explicit Pointer(platform::Stage& stage) : stage(stage) {}

    // Where a press on the object lands: its drawn point nearest its centre.
    static std::optional<platform::Point> PressPoint(const platform::DisplayObject& object);
    // The object's registration point on the stage.
    static platform::Point StagePoint(const platform::DisplayObject& object);

    Outcome Click(const platform::DisplayObject& object);
    // The same for a clip that may have left the screen since it was found
    // (a press or a tick can take it away): then the step says so.
    Outcome Click(const platform::Ref<platform::Clip>& clip) { return clip.Get() ? Click(*clip.Get()) : Gone(); }
    Outcome DragTo(const platform::Ref<platform::Clip>& clip, platform::Point to) {
        return clip.Get() ? DragTo(*clip.Get(), to) : Gone();
    }
    static Outcome Gone() { return Outcome::Problem("a clip the solver was about to use has left the screen"); }
    // Presses on the object and moves the pointer so that the object's
    // registration point ends at `to` (drags that keep their offset), then
    // releases; the release must land on what is dragged.
    Outcome DragTo(const platform::DisplayObject& object, platform::Point to);
    // Presses at `from`, which must reach `object`, moves to `to` and
    // releases there (copies made by the press follow the pointer).
    Outcome PressMoveRelease(const platform::DisplayObject& object, platform::Point from, platform::Point to);
    // A pen stroke: presses at the first point, moves through the others
    // with a frame tick after each and releases at the last. Every point
    // must reach something inside `within` (a board and the layer that its
    // strokes are drawn on).
    Outcome Stroke(const platform::DisplayObject& within, const std::vector<platform::Point>& points);
    void Ticks(int n);
    // What a press at the point would reach.
    platform::DisplayObject& Target(platform::Point at);

private:
    Outcome Reaches(const platform::DisplayObject& object, platform::Point at, const char* what);
    platform::Stage& stage;
};

// The families of screens, by what the child does.
enum class Family { Slots, Areas, Choices, Colouring, Links, Steps, Drawing, Building };

class Solvers {
public:
    Solvers(platform::Stage& stage, platform::Clip& screen) : screen(&screen), pointer(stage) {}

    // Slot filling: every shown piece onto a free shown slot that asks for
    // what it shows, then turned back where its hint says it lies turned
    // ("turn"). A slot that no piece answers is a problem.
    Outcome FillSlots();
    // Sorting: every shown piece that no slot wants into the shown area that
    // collects what it shows; areas that take "any group" get one whole
    // group each. Pieces are spread out inside their area.
    Outcome SortIntoAreas();
    // Choices and toggles: picks up the marker when there is one, then taps
    // every right choice once (each starts unmarked).
    Outcome ChooseRight();
    // Palette colouring and frame colouring alike: for every patch that
    // wants a colour, the palette button showing that colour, then the patch.
    Outcome ColourPatches();
    // Linking: picks up the marker when there is one, then links every
    // point with the other point showing its match, or with the hub of its
    // match where there is one. Points that must stay unlinked are left.
    Outcome LinkPoints();
    // Ordered clicks: for each path (switched on by its own picker where it
    // has one), taps its stops in their order.
    Outcome TakeSteps();
    // Drawing: chooses the first pen colour shown, then draws a zig-zag
    // across the board.
    Outcome Draw();
    // Building from a copy tray: opens the tray and copies up to `count`
    // tray pieces (all with -1) onto the board, group after group; without
    // a tray, moves the screen's free pieces into its areas.
    Outcome Build(int count = -1);

    // Every family whose hints the screen shows, in the order a child goes:
    // choices, colouring, slots, areas.
    Outcome SolveAll();
    // The same with one plain mistake in the first family the screen shows:
    // two pieces swap slots, a piece goes into another group's area, one
    // wrong choice is tapped too (or, with no wrong choice to tap, the right
    // one is forgotten), a patch takes a colour it does not ask for (or one
    // that should stay uncoloured is coloured).
    Outcome SolveWithMistake();

    // The same with a swapped answer in the first family that has one: a
    // right piece replaced by a piece that shows something else, two areas'
    // groups exchanged, the right choice replaced by a wrong one, a patch
    // given another patch's colour, two points linked to each other's
    // partners, the last two stops of a path taken in the other order.
    Outcome SolveWithSwappedAnswer();
    // Whether the screen shows an answer that can be swapped so: pieces of
    // two kinds, two named areas, a right and a wrong choice, two colours
    // wanted, two kinds of points to link, a path of two stops.
    bool HasSwappableAnswer() const;

    // The families whose hints the screen shows now.
    std::vector<Family> Families() const;
    // Taps the screen's own button (btnCheck, btnRestart, btnMenu ...).
    Outcome Press(const std::string& buttonName);

private:
    // No mistake, one plain mistake, or a swapped answer.
    enum class Mistake { None, Make, Swap };
    Outcome Solve(std::optional<Family> mistakeIn, Mistake mistake);
    std::optional<Family> SwappableFamily() const;
    Outcome FillSlots(Mistake mistake);
    Outcome SortIntoAreas(Mistake mistake);
    Outcome ChooseRight(Mistake mistake);
    Outcome ColourPatches(Mistake mistake);
    Outcome LinkPoints(Mistake mistake);
    Outcome TakeSteps(Mistake mistake);
    Outcome PickUpMarker();
    Outcome ChooseColour(const std::string& colour);
    Outcome PlaceInArea(platform::Clip& piece, const platform::Clip& area, int index, int count);
    Outcome OpenTray();
    // Scrolls the tray's panel until the tray piece shows in its window.
    Outcome ScrollTrayTo(const platform::Clip& piece);
    // Turns a piece that lies turned back by so many degrees with btnRotate.
    Outcome TurnBack(platform::Clip& piece, double degrees);
    platform::Point SpotIn(const platform::Clip& area, int index, int count) const;

    platform::Ref<platform::Clip> screen;
    Pointer pointer;
};

// The feedback movie the screen shows now: "cheer" (dui1..4), "fail"
// (cuo1, cuo2) or "" when none has loaded.
std::string FeedbackShown(const platform::Clip& screen);

}  // namespace playthrough
