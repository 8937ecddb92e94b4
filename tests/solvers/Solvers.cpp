/*
 * Plays an activity screen as a child would, guided by the "hint" JSON that its clips carry. Hints
 * gathers the hinted clips, Pointer turns taps, drags and strokes into stage events with frame
 * ticks between them, and the Solvers methods plan an answer from the hints, bend the plan when a
 * mistake is asked for, then act it out through Pointer. Trouble comes back as an Outcome whose
 * message names the clip or the rule concerned, and callers return it at once, so the first
 * problem ends the run. Clips are held by Ref because ticks run the screen's handlers, which may
 * remove what a plan still names.
 */
#include "tests/solvers/Solvers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/MovieHolder.h"
#include "platform/ScriptPlayer.h"

namespace playthrough {

using platform::Clip;
using platform::DisplayObject;
using platform::Point;
using platform::Rect;

namespace {

// The colour of a patch that takes whichever colour the child likes.
constexpr const char* anyColour = "any";

// Rounds to whole units, for messages only: (12.7, 40.2) reads "(13, 40)". With snprintf,
// coordinates too long for the buffer are cut off rather than written past its end.
std::string Describe(Point p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Tray pieces are the originals that Build copies from, so FillSlots and SortIntoAreas pass them
// over. Only the direct parent is looked at: a clip nested deeper inside a tray piece does not
// count as one.
bool IsTrayPiece(const DisplayObject& object) {
    return object.Parent() && object.Parent()->Name() == "panelHost";
}
// A clip that is already gone counts as no tray piece, so callers still need their own check
// before they use it.
bool IsTrayPiece(const platform::Ref<Clip>& clip) { return clip.Get() && IsTrayPiece(*clip.Get()); }

// Walks depth first in child order, so a hinted clip comes before the hinted clips inside it.
// Skipping a child skips its whole subtree: with ShownOnly, a visible clip inside a hidden one is
// not found either. The starting clip's own hint and visibility are not looked at.
void Collect(const Clip& clip, std::string_view kind, Hints::Seen seen, std::vector<Hinted>& found) {
    for (int i = 0; i < clip.NumChildren(); ++i) {
        // Children that are not Clips give null here; they can neither be entered nor end up in a
        // Hinted.
        auto* child = dynamic_cast<Clip*>(clip.ChildAt(i));
        if (!child || child->Name() == "host") continue;
        if (seen == Hints::Seen::ShownOnly && !child->Visible()) continue;
        if (const nlohmann::json* hint = Hints::Of(*child); hint && hint->value("kind", "") == kind)
            found.push_back({platform::Ref<Clip>(child), *hint});
        // Goes on inside a clip that was just recorded as well, since hinted clips may be nested.
        Collect(*child, kind, seen, found);
    }
}

// The pieces that stand for one match each, in the order first seen.
std::vector<std::pair<std::string, std::vector<Hinted>>> GroupByMatch(const std::vector<Hinted>& pieces) {
    // A list searched in order instead of a map, because the order of the groups matters: it
    // decides which group gets which unnamed area and which column of the board. Pieces matching
    // b, a, b give the groups b with two pieces, then a with one.
    std::vector<std::pair<std::string, std::vector<Hinted>>> groups;
    for (const Hinted& piece : pieces) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == piece.Match(); });
        if (group == groups.end()) {
            groups.push_back({piece.Match(), {}});
            // The push_back may have moved the vector's storage, so the iterator is taken afresh.
            group = groups.end() - 1;
        }
        group->second.push_back(piece);
    }
    return groups;
}

// What a named area asks for: its match, and how many where it says.
std::string AreaKey(const Hinted& area) {
    // An area that wants two of "dot" gives "dot x2". Two areas that collect the same match in
    // different numbers therefore count as different, and exchanging their pieces makes a wrong
    // answer.
    return area.hint.contains("count") ? area.Match() + " x" + area.hint["count"].dump() : area.Match();
}

// Counts pieces, not groups; Build uses it to know when enough have been taken.
std::size_t CountOf(const std::vector<std::pair<std::string, std::vector<Hinted>>>& groups) {
    std::size_t count = 0;
    for (const auto& group : groups) count += group.second.size();
    return count;
}

}  // namespace

// Empty when the hint names no match. Callers give that a meaning: such an area takes a group that
// no other area names, and such a link point is left out.
std::string Hinted::Match() const { return hint.value("match", ""); }

// Null for a missing hint and also for one that is not a JSON object, because value() throws on
// anything but an object. The pointer looks into the object's own data, so Collect copies the hint
// instead of keeping the pointer.
const nlohmann::json* Hints::Of(const DisplayObject& object) {
    const nlohmann::json* hint = object.Extra().Get<nlohmann::json>("hint");
    return hint && hint->is_object() ? hint : nullptr;
}

// The order found is the order in which the solvers act and break ties. An empty result means the
// screen has nothing of that kind, which most solvers treat as nothing to do.
std::vector<Hinted> Hints::Find(const Clip& screen, std::string_view kind, Seen seen) {
    std::vector<Hinted> found;
    Collect(screen, kind, seen, found);
    return found;
}

// Builds the name from the inside out for messages and stops below the movie holder, an unnamed
// parent or "host". A clip "p1" in "panelHost" under an unnamed root reads "panelHost.p1".
std::string Hints::PathOf(const DisplayObject& object) {
    std::string path = object.Name().empty() ? "(unnamed)" : object.Name();
    for (const Clip* parent = object.Parent(); parent && !dynamic_cast<const platform::MovieHolder*>(parent);
         parent = parent->Parent()) {
        if (parent->Name().empty() || parent->Name() == "host") break;
        path = parent->Name() + "." + path;
    }
    return path;
}

// --- Pointer. ---

std::optional<Point> Pointer::PressPoint(const DisplayObject& object) { return platform::ScriptPlayer::PressPoint(object); }

// The object's own origin, not the centre of what it draws: its position is given in its parent's
// coordinates and mapped from there. Without a parent the position is taken as a stage point
// already.
Point Pointer::StagePoint(const DisplayObject& object) {
    return object.Parent() ? object.Parent()->LocalToStage({object.X(), object.Y()}) : Point{object.X(), object.Y()};
}

platform::DisplayObject& Pointer::Target(Point at) { return stage.PointerTargetAt(at); }

void Pointer::Ticks(int n) {
    for (int i = 0; i < n; ++i) stage.Tick();
}

// Asks the stage what the pointer would hit at this point and accepts it only if the object is an
// ancestor of that target. Something lying on top is thus reported by name, instead of quietly
// taking the press.
Outcome Pointer::Reaches(const DisplayObject& object, Point at, const char* what) {
    DisplayObject& target = stage.PointerTargetAt(at);
    if (object.IsAncestorOf(target)) return Outcome::Fine();
    return Outcome::Problem(std::string("the ") + what + " on " + Hints::PathOf(object) + " at " + Describe(at) +
                            " reaches " + Hints::PathOf(target));
}

// The press and release come in the same frame, then one tick lets the screen react. Handlers run
// inside this call, so the object or the whole screen may be gone when it returns.
Outcome Pointer::Click(const DisplayObject& object) {
    std::optional<Point> at = PressPoint(object);
    if (!at) return Outcome::Problem(Hints::PathOf(object) + " draws nothing to tap on");
    // Tested before the first event, so a covered object gets no pointer input at all.
    if (Outcome reach = Reaches(object, *at, "tap"); !reach) return reach;
    stage.PointerMove(*at);
    stage.PointerDown(*at);
    stage.PointerUp(*at);
    Ticks(1);
    return Outcome::Fine();
}

// Brings the object's origin to the given point, not the spot where it is held. Pressed at (110,
// 60) with its origin at (100, 50) and sent to (300, 200), it is released at (310, 210); this
// counts on the drag keeping the distance between finger and origin.
Outcome Pointer::DragTo(const DisplayObject& object, Point to) {
    std::optional<Point> at = PressPoint(object);
    if (!at) return Outcome::Problem(Hints::PathOf(object) + " draws nothing to press on");
    const Point start = StagePoint(object);
    return PressMoveRelease(object, *at, {at->x + to.x - start.x, at->y + to.y - start.y});
}

// One whole drag from stage point to stage point, with a tick after the press, after each move and
// after the release, so that handlers which work once a frame see every stage of it.
Outcome Pointer::PressMoveRelease(const DisplayObject& object, Point from, Point to) {
    if (Outcome reach = Reaches(object, from, "press"); !reach) return reach;
    stage.PointerMove(from);
    stage.PointerDown(from);
    Ticks(1);
    // Equal steps along a straight line, starting at 1 because the pointer already rests at the
    // start. With four steps from x 100 to x 200 the pointer visits 125, 150, 175 and 200.
    for (int step = 1; step <= dragSteps; ++step) {
        stage.PointerMove({from.x + (to.x - from.x) * step / dragSteps, from.y + (to.y - from.y) * step / dragSteps});
        Ticks(1);
    }
    // Named before the release, whose handlers may remove what is named.
    const std::string what = stage.Dragged() ? Hints::PathOf(*stage.Dragged()) : std::string("the drag");
    // Also looked up before the release, since afterwards something else may lie at that point.
    const std::string under = Hints::PathOf(stage.PointerTargetAt(to));
    stage.PointerUp(to);
    Ticks(1);
    // A drag that is still on after the release means that no handler ended it. It is stopped here
    // so that the clip does not follow the pointer into the next gesture, and the message names
    // what the release landed on.
    if (stage.Dragged()) {
        stage.StopDrag();
        return Outcome::Problem("the release of " + what + " at " + Describe(to) + " lands on " + under +
                                ", so it keeps following the pointer");
    }
    return Outcome::Fine();
}

// Checks all the points first, so that an obstacle halfway leaves no partly drawn line behind. The
// points are compared with what lies on the stage before the press; what the stroke itself draws
// is not considered.
Outcome Pointer::Stroke(const DisplayObject& within, const std::vector<Point>& points) {
    if (points.empty()) return Outcome::Fine();
    for (Point p : points)
        if (Outcome reach = Reaches(within, p, "stroke"); !reach) return reach;
    // A frame passes over the first point before the press, as when a
    // finger comes to rest: a pen reads the pointer once a frame.
    stage.PointerMove(points.front());
    Ticks(1);
    stage.PointerDown(points.front());
    Ticks(1);
    // Starts at 1, as the press was made at point 0. A single point becomes a press and a release
    // on the same spot, with a tick between.
    for (std::size_t i = 1; i < points.size(); ++i) {
        stage.PointerMove(points[i]);
        Ticks(1);
    }
    // Released where the last move ended, so that lifting the pen adds no further line.
    stage.PointerUp(points.back());
    Ticks(1);
    return Outcome::Fine();
}

// --- Solvers. ---

Outcome Solvers::Press(const std::string& buttonName) {
    // Asked anew in each solver, because the ticks of an earlier tap may have taken the screen
    // away.
    if (!screen) return Outcome::Problem("the screen is gone");
    DisplayObject* button = screen->ChildByName(buttonName);
    if (!button) return Outcome::Problem("the screen has no " + buttonName);
    return pointer.Click(*button);
}

Outcome Solvers::FillSlots() { return FillSlots(Mistake::None); }

// Keeps a plan beside the slots: wanted[i] is the match that slot i will get. A mistake changes
// only this plan or names one wrong piece; the drags that follow are the same in each case, and
// pieces that lie turned are put upright once the slots are filled.
Outcome Solvers::FillSlots(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> slots = Hints::Find(*screen, "slot");
    if (slots.empty()) return Outcome::Fine();
    std::vector<Hinted> pieces = Hints::Find(*screen, "piece");
    std::vector<std::string> wanted;
    for (const Hinted& slot : slots) wanted.push_back(slot.Match());
    if (mistake == Mistake::Make) {
        // Two slots that ask for different things swap what they get; where
        // every slot asks for the same thing, the last one is left empty.
        auto other = std::find_if(wanted.begin(), wanted.end(), [&](const std::string& m) { return m != wanted.front(); });
        if (other != wanted.end()) {
            // Slots asking for A, A, B are now planned as B, A, A: the first gets the third's
            // piece and the third the first's.
            std::swap(wanted.front(), *other);
        } else {
            // Both lists lose their last entry, so that they still run in step.
            slots.pop_back();
            wanted.pop_back();
            if (slots.empty()) return Outcome::Problem("the only slot cannot be left empty and no piece can be wrong");
        }
    }
    // Marks pieces already spent, so that two slots with the same match get two different pieces.
    // It also tells the last loop which pieces to look at for turning.
    std::vector<bool> used(pieces.size(), false);
    std::optional<std::size_t> swapped;  // the piece the first slot gets instead of its own
    if (mistake == Mistake::Swap) {
        // A piece that no slot asks for takes the first slot's place; with
        // no such piece, two slots exchange what they get.
        for (std::size_t p = 0; p < pieces.size() && !swapped; ++p)
            if (!IsTrayPiece(pieces[p].clip) &&
                std::find(wanted.begin(), wanted.end(), pieces[p].Match()) == wanted.end())
                swapped = p;
        if (swapped) {
            // Marked although the search below does not pick it, so that it too is turned back if
            // it lies turned.
            used[*swapped] = true;
        } else {
            auto other =
                std::find_if(wanted.begin(), wanted.end(), [&](const std::string& m) { return m != wanted.front(); });
            if (other == wanted.end()) return Outcome::Problem("every slot asks for the same thing; nothing can be swapped");
            std::swap(wanted.front(), *other);
        }
    }
    for (std::size_t s = 0; s < slots.size(); ++s) {
        // The first slot takes the chosen wrong piece and skips the search; the piece that belongs
        // there stays where it lies.
        if (s == 0 && swapped) {
            if (!slots[0].clip.Get()) return Pointer::Gone();
            if (Outcome moved = pointer.DragTo(pieces[*swapped].clip, Pointer::StagePoint(*slots[0].clip)); !moved)
                return moved;
            continue;
        }
        // Takes the first unused piece outside the tray that shows the planned match, in the order
        // found. Running off the end means there are fewer such pieces than slots that want them.
        std::size_t p = 0;
        while (p < pieces.size() && (used[p] || pieces[p].Match() != wanted[s] || IsTrayPiece(pieces[p].clip))) ++p;
        if (p == pieces.size())
            return Outcome::Problem("slot " + Hints::PathOf(slots[s].clip) + " asks for \"" + wanted[s] +
                                    "\" but no piece left shows it");
        used[p] = true;
        // The drags before this one ran ticks, in which the slot may have been removed.
        if (!slots[s].clip.Get()) return Pointer::Gone();
        if (Outcome moved = pointer.DragTo(pieces[p].clip, Pointer::StagePoint(*slots[s].clip)); !moved) return moved;
    }
    // Only after the last drag, and only for pieces that were placed; a turn of zero or none asks
    // for no tap.
    for (std::size_t p = 0; p < pieces.size(); ++p)
        if (used[p] && pieces[p].hint.value("turn", 0.0) != 0)
            if (Outcome turned = pieces[p].clip.Get() ? TurnBack(*pieces[p].clip, pieces[p].hint.value("turn", 0.0))
                                                      : Pointer::Gone();
                !turned)
                return turned;
    return Outcome::Fine();
}

// The angle is what the piece must still turn from where it is now, not the rotation it should end
// at.
Outcome Solvers::TurnBack(Clip& piece, double degrees) {
    // As a child does: takes the piece up where it lies and taps the rotate
    // button, watching the piece, until it has turned so far.
    auto normal = [](double a) { return std::remainder(a, 360.0); };
    // Brought into the range -180 to 180, so that full turns drop out: a piece at 270 that must
    // turn 90 more has the target 0, not 360.
    const double target = normal(piece.Rotation() + degrees);
    if (Outcome taken = pointer.Click(piece); !taken) return taken;
    // Looks before each tap, so a piece that is already upright is not turned. The limit keeps a
    // button without effect from looping for ever, while 360 taps leave room for one that turns a
    // single degree at a time.
    for (int tap = 0; tap < 360; ++tap) {
        // The difference is normalised as well, because nearly equal angles can lie at both ends
        // of the range: 179.8 and -179.8 are only 0.4 apart and count as the same.
        if (std::abs(normal(piece.Rotation() - target)) < 0.5) return Outcome::Fine();
        if (Outcome turned = Press("btnRotate"); !turned) return turned;
    }
    return Outcome::Problem(Hints::PathOf(piece) + " lies turned " + std::to_string(degrees) +
                            " degrees, but btnRotate never turns it back");
}

// Spreads the pieces of one group over an area so that they do not all land on one spot. The count
// must be at least 1, since it sets the number of columns to divide by, and the index runs from 0
// to count - 1.
Point Solvers::SpotIn(const Clip& area, int index, int count) const {
    const Rect box = area.Bounds(nullptr);
    // One row for up to three, then rows of two or three.
    const int columns = count <= 3 ? count : count == 4 ? 2 : 3;
    // Division rounded up: five pieces in three columns need two rows.
    const int rows = (count + columns - 1) / columns;
    // Inside the middle of the area, away from its edges and its corner tag.
    const double left = box.x + box.width * 0.22, top = box.y + box.height * 0.3;
    const double width = box.width * 0.56, height = box.height * 0.5;
    const int column = index % columns, row = index / columns;
    // A lone column or row goes to the middle, which also avoids dividing by zero. In a box of 200
    // by 100 at the origin, piece 4 of 5 has column 1 of 3 and row 1 of 2 and lands at (100, 80).
    return {left + width * (columns == 1 ? 0.5 : column / double(columns - 1)),
            top + height * (rows == 1 ? 0.5 : row / double(rows - 1))};
}

// The spot is where the piece's origin goes, so a piece drawn to one side of its origin shows off
// the spot by as much.
Outcome Solvers::PlaceInArea(Clip& piece, const Clip& area, int index, int count) {
    return pointer.DragTo(piece, SpotIn(area, index, count));
}

Outcome Solvers::SortIntoAreas() { return SortIntoAreas(Mistake::None); }

// First lists which group goes to which area, then lets a mistake alter that list, and only then
// drags. A screen whose groups and areas do not fit together is therefore reported before a single
// piece has moved. Boards are left out here; Build fills them.
Outcome Solvers::SortIntoAreas(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> areas;
    for (Hinted& area : Hints::Find(*screen, "area"))
        if (!area.hint.value("board", false)) areas.push_back(area);
    if (areas.empty()) return Outcome::Fine();
    // Pieces that a slot asks for belong to FillSlots and are left out below, so that a screen
    // with both slots and areas does not use a piece twice.
    std::vector<std::string> slotMatches;
    for (const Hinted& slot : Hints::Find(*screen, "slot")) slotMatches.push_back(slot.Match());
    std::vector<Hinted> pieces;
    for (Hinted& piece : Hints::Find(*screen, "piece"))
        if (!IsTrayPiece(piece.clip) &&
            std::find(slotMatches.begin(), slotMatches.end(), piece.Match()) == slotMatches.end())
            pieces.push_back(piece);

    // What goes where: areas that name a match take it; "any group" areas
    // take the remaining groups in turn.
    std::vector<std::pair<std::vector<Hinted>, const Hinted*>> moves;
    // These pointers, like those in the moves, point into the list of areas, which must not grow
    // or be reordered from here on.
    std::vector<const Hinted*> anyAreas;
    for (const Hinted& area : areas)
        if (area.Match().empty()) anyAreas.push_back(&area);
    std::size_t nextAny = 0;
    for (auto& [match, group] : GroupByMatch(pieces)) {
        auto named = std::find_if(areas.begin(), areas.end(), [&match = match](const Hinted& a) { return a.Match() == match; });
        // The first area that names the match decides whether its pieces are shared out by count
        // or go to that one area together.
        if (named != areas.end() && named->hint.contains("count")) {
            // Areas that each want so many of the match share its pieces.
            std::size_t next = 0;
            // Deals the pieces out in order, with next as the first one not yet given away. Areas
            // wanting 2 and 3 take pieces 0 to 1 and 2 to 4 of five; a sixth piece would find no
            // place and is reported below.
            for (const Hinted& counted : areas) {
                if (counted.Match() != match) continue;
                const std::size_t wanted = counted.hint.value("count", 0);
                if (next + wanted > group.size())
                    return Outcome::Problem("area " + Hints::PathOf(counted.clip) + " wants " + std::to_string(wanted) +
                                            " pieces showing \"" + match + "\" but only " +
                                            std::to_string(group.size() - next) + " are left");
                moves.push_back({{group.begin() + next, group.begin() + next + wanted}, &counted});
                next += wanted;
            }
            if (next < group.size())
                return Outcome::Problem("piece " + Hints::PathOf(group[next].clip) + " shows \"" + match +
                                        "\" but every area that collects it is full");
            continue;
        }
        // An area that names the match goes first; otherwise the next unnamed area is used up, so
        // no two groups share one. With the groups cat and dog, one area for dog and one unnamed,
        // cat goes to the unnamed area.
        const Hinted* area = named != areas.end() ? &*named : nextAny < anyAreas.size() ? anyAreas[nextAny++] : nullptr;
        if (!area)
            return Outcome::Problem("piece " + Hints::PathOf(*group.front().clip) + " shows \"" + match +
                                    "\" but no area collects it");
        moves.push_back({group, area});
    }
    if (mistake == Mistake::Make) {
        // With a single destination, moving a piece to another group's area is not possible.
        if (moves.size() < 2) return Outcome::Problem("all pieces go to one area; none can go to a wrong one");
        // The last piece of the first group goes with the second group.
        moves[1].first.push_back(moves[0].first.back());
        // Groups of 3 and 2 pieces now arrive as 2 and 3.
        moves[0].first.pop_back();
    } else if (mistake == Mistake::Swap) {
        // Two groups that named areas collect go into each other's area; for
        // areas that want so many, two that want different numbers.
        auto named = [](const auto& move) { return !move.second->Match().empty(); };
        // Unnamed areas are passed over, since they take whichever group comes and exchanging them
        // would give no wrong answer. Comparing keys also rejects two areas that want the same
        // number of the same match.
        auto first = std::find_if(moves.begin(), moves.end(), named);
        auto second = first == moves.end() ? moves.end() : std::find_if(first + 1, moves.end(), [&](const auto& move) {
            return named(move) && AreaKey(*move.second) != AreaKey(*first->second);
        });
        if (second == moves.end()) return Outcome::Problem("fewer than two named areas; no groups can be swapped");
        // Only the destinations change places; each group stays together.
        std::swap(first->second, second->second);
    }
    for (auto& [group, area] : moves) {
        // Read after the mistake has been made, so that the spots are spaced for the pieces that
        // really arrive.
        const int count = static_cast<int>(group.size());
        for (int i = 0; i < count; ++i)
            if (Outcome placed = group[i].clip.Get() && area->clip.Get()
                                     ? PlaceInArea(*group[i].clip, *area->clip, i, count)
                                     : Pointer::Gone();
                !placed)
                return placed;
    }
    return Outcome::Fine();
}

// Takes the first marker that belongs to no path; markers with a path are left for TakeSteps. A
// screen without such a marker needs none, which is no problem.
Outcome Solvers::PickUpMarker() {
    if (!screen) return Outcome::Problem("the screen is gone");
    for (const Hinted& marker : Hints::Find(*screen, "marker"))
        if (!marker.hint.contains("path")) return pointer.Click(marker.clip);
    return Outcome::Fine();
}

Outcome Solvers::ChooseRight() { return ChooseRight(Mistake::None); }

// With right cards R1 and R2 and a wrong card W, the full answer taps R1 and R2, the plain mistake
// R1, R2 and W, and the swapped one R2 and W. Without W the plain mistake taps only R2.
Outcome Solvers::ChooseRight(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> choices = Hints::Find(*screen, "choice");
    if (choices.empty()) return Outcome::Fine();
    // Of a group in which any one card answers, the child marks one: the
    // first; the others are neither right to mark nor wrong.
    std::vector<std::string> groups;
    // Keeps the first card of each group and the cards that have no group: cards a and b of one
    // group and a free card c leave a and c. The list of groups is captured by reference because
    // the algorithm may copy the predicate.
    std::erase_if(choices, [&](const Hinted& c) {
        const std::string group = c.hint.value("oneOf", "");
        if (group.empty()) return false;
        if (std::find(groups.begin(), groups.end(), group) != groups.end()) return true;
        groups.push_back(group);
        return false;
    });
    // Before the first card, so that the taps below are made with the marker in hand.
    if (Outcome picked = PickUpMarker(); !picked) return picked;
    auto isRight = [](const Hinted& c) { return c.hint.value("right", false); };
    if (std::none_of(choices.begin(), choices.end(), isRight))
        return Outcome::Problem("no choice on the screen is marked right");
    auto wrong = std::find_if_not(choices.begin(), choices.end(), isRight);
    if (mistake == Mistake::Swap && wrong == choices.end())
        return Outcome::Problem("every choice is right; none can be swapped for a wrong one");
    // With no wrong choice to tap, the plain mistake is to forget the first
    // right one; a swapped answer forgets it and taps a wrong one instead.
    bool forget = (mistake == Mistake::Make && wrong == choices.end()) || mistake == Mistake::Swap;
    for (const Hinted& choice : choices) {
        if (!isRight(choice)) continue;
        // Cleared after one use, so exactly one right card is left out.
        if (forget) {
            forget = false;
            continue;
        }
        if (Outcome tapped = pointer.Click(choice.clip); !tapped) return tapped;
    }
    // The wrong card comes last, after the right ones have been tapped.
    if (mistake != Mistake::None && wrong != choices.end()) return pointer.Click(wrong->clip);
    return Outcome::Fine();
}

namespace {

// The palette buttons of the colouring templates are the screen's own
// children; a drawing board's pens sit inside its colour board. Either kind
// first, then the other, for screens that show both in the same colours.
std::vector<Hinted> Palettes(const Clip& screen, bool pensFirst) {
    std::vector<Hinted> own, inside;
    for (Hinted& palette : Hints::Find(screen, "palette"))
        (palette.clip->Parent() == &screen ? own : inside).push_back(palette);
    // With a red button on the screen and red and blue pens in the board, pensFirst gives the red
    // pen, the blue pen, then the red button. Callers take the first that suits, so this order
    // decides which of two equal colours is used.
    std::vector<Hinted>& first = pensFirst ? inside : own;
    std::vector<Hinted>& second = pensFirst ? own : inside;
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The first button of the colour wins, with the screen's own buttons ahead of the pens. For "any"
// the first palette will do; with no palette at all that request ends in the message below too.
Outcome Solvers::ChooseColour(const std::string& colour) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> palettes = Palettes(*screen, false);
    if (colour == anyColour && !palettes.empty()) return pointer.Click(*palettes.front().clip);
    for (const Hinted& palette : palettes)
        if (palette.hint.value("colour", "") == colour) return pointer.Click(palette.clip);
    return Outcome::Problem("no palette button shows the colour " + colour);
}

Outcome Solvers::ColourPatches() { return ColourPatches(Mistake::None); }

// Picks each colour once and taps the patches that want it. A swapped patch or one left white is
// held back from this pass, and the plain mistake on other screens is added on top of a finished
// answer.
Outcome Solvers::ColourPatches(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> patches = Hints::Find(*screen, "patch");
    if (patches.empty()) return Outcome::Fine();
    // A colour at a time, as a child does with a crayon in hand.
    std::vector<std::string> colours;
    for (const Hinted& patch : patches) {
        std::string colour = patch.hint.value("colour", "");
        // Patches that name no colour add nothing here, so the colouring pass leaves them
        // untouched.
        if (!colour.empty() && std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    }
    // A swapped answer gives the first patch another patch's colour.
    const Hinted* swapped = nullptr;
    std::string swappedColour;
    if (mistake == Mistake::Swap) {
        // Patches that take any colour cannot be wrong. With the entry removed, the loop below
        // leaves them uncoloured in a swapped answer.
        colours.erase(std::remove(colours.begin(), colours.end(), anyColour), colours.end());
        if (colours.size() < 2) return Outcome::Problem("the patches want one colour; none can take another's");
        // The search cannot fail, since the first colour was collected from one of these patches.
        // For patches red, blue, red the first one is held back and gets blue at the end.
        swapped = &*std::find_if(patches.begin(), patches.end(),
                                 [&](const Hinted& p) { return p.hint.value("colour", "") == colours[0]; });
        swappedColour = colours[1];
    }
    // Where every patch takes any colour and none stays white, the plain
    // mistake is to leave the last one uncoloured.
    const Hinted* leftWhite = nullptr;
    // One patch that asks for a certain colour, or for none, is enough to rule this out; the
    // mistake is then made further down.
    if (mistake == Mistake::Make && std::all_of(patches.begin(), patches.end(), [](const Hinted& p) {
            return p.hint.value("colour", "") == anyColour;
        }))
        leftWhite = &patches.back();
    // The held-back patches are told apart by address, not by colour, so another patch with the
    // same hint is still coloured.
    for (const std::string& colour : colours) {
        if (Outcome chosen = ChooseColour(colour); !chosen) return chosen;
        for (const Hinted& patch : patches)
            if (&patch != swapped && &patch != leftWhite && patch.hint.value("colour", "") == colour)
                if (Outcome tapped = pointer.Click(patch.clip); !tapped) return tapped;
    }
    // Done last, because it needs a colour picked for it alone.
    if (swapped) {
        if (Outcome chosen = ChooseColour(swappedColour); !chosen) return chosen;
        return pointer.Click(swapped->clip);
    }
    // Here the mistake is the missing tap, so nothing more is to be done.
    if (leftWhite) return Outcome::Fine();
    if (mistake == Mistake::Make) {
        // A patch that should stay as it is gets coloured; else one patch
        // gets a colour it does not ask for.
        std::vector<Hinted> palettes = Palettes(*screen, false);
        if (palettes.empty()) return Outcome::Problem("there is no palette to make a mistake with");
        // No colour is picked first; the patch is tapped with whatever colour the passes above
        // left in hand.
        for (const Hinted& patch : patches)
            if (patch.hint.value("uncoloured", false)) return pointer.Click(patch.clip);
        auto specific = std::find_if(patches.begin(), patches.end(), [](const Hinted& p) {
            return p.hint.value("colour", "") != anyColour;
        });
        if (specific == patches.end()) return Outcome::Problem("every patch takes any colour; none can be wrong");
        const Hinted& patch = *specific;
        for (const Hinted& palette : palettes) {
            // The first palette of another colour is used, and the tap goes over the colour the
            // patch was given before.
            if (palette.hint.value("colour", "") == patch.hint.value("colour", "")) continue;
            if (Outcome chosen = pointer.Click(palette.clip); !chosen) return chosen;
            return pointer.Click(patch.clip);
        }
        return Outcome::Problem("the palette has only the right colour");
    }
    return Outcome::Fine();
}

// An open tray is left alone, so btnMenu is tapped only when the panel is not shown. The state is
// looked at again after the tap, which makes a button without effect a problem here and not at the
// first drag.
Outcome Solvers::OpenTray() {
    if (!screen) return Outcome::Problem("the screen is gone");
    // Held by a Ref: the press's ticks may take the tray away.
    platform::Ref<Clip> panel(screen->ClipByName("panelHost"));
    if (!panel) return Outcome::Problem("the screen has no tray panel");
    if (panel->IsShown()) return Outcome::Fine();
    if (Outcome opened = Press("btnMenu"); !opened) return opened;
    if (!panel) return Outcome::Problem("the tray left the screen when btnMenu was tapped");
    return panel->IsShown() ? Outcome::Fine() : Outcome::Problem("btnMenu did not open the tray");
}

Outcome Solvers::ScrollTrayTo(const Clip& piece) {
    // A panel taller than its window scrolls under the finger: the child
    // grabs the panel's background and pulls until the piece is in view.
    Clip* window = screen->ClipByName("mcCover");
    Clip* panel = screen->ClipByName("panelHost");
    Clip* bg = panel ? panel->ClipByName("bg") : nullptr;
    // Without a window or a background there is nothing to scroll by; the press that follows then
    // reports a piece that cannot be reached.
    if (!window || !bg) return Outcome::Fine();
    const Rect view = window->Bounds(nullptr);
    // In view: some of it is drawn inside the window, where a finger can press it.
    auto inView = [&] {
        // Worked out anew at each call, since every pull moves the piece. Only the height is
        // compared, as the panel is scrolled up and down.
        std::optional<Point> at = Pointer::PressPoint(piece);
        return at && at->y >= view.y && at->y <= view.y + view.height;
    };
    // Stops as soon as the piece is in view. The limit on pulls keeps a panel that does not move
    // from holding the solver for ever.
    for (int pull = 0; pull < 8 && !inView(); ++pull) {
        std::optional<Point> grab;
        // Tries points in a grid, row by row from the top left, until one reaches the background
        // and not a piece lying on it. Searched again for each pull, because the pieces have moved
        // with the panel.
        for (double y = view.y + 4; y < view.y + view.height && !grab; y += 6)
            for (double x = view.x + 4; x < view.x + view.width && !grab; x += 6)
                if (bg->IsAncestorOf(pointer.Target({x, y}))) grab = Point{x, y};
        if (!grab) return Outcome::Problem("the tray's background shows nowhere in its window to scroll it by");
        // How far the piece's origin lies from the middle of the window; a negative value pulls
        // the panel up.
        const double by = view.y + view.height / 2 - Pointer::StagePoint(piece).y;
        // Pulled at most a window's height at a time, the finger staying inside it.
        const double step = std::clamp(by, view.y + 2 - grab->y, view.y + view.height - 2 - grab->y);
        // So small a pull would bring nothing new into view; the check after the loop settles the
        // result.
        if (std::abs(step) < 1) break;
        if (Outcome pulled = pointer.PressMoveRelease(*bg, *grab, {grab->x, grab->y + step}); !pulled) return pulled;
    }
    if (!inView())
        return Outcome::Problem("tray piece " + Hints::PathOf(piece) + " cannot be scrolled into the tray's window");
    return Outcome::Fine();
}

// A negative count copies each tray piece once, and a count above the number of pieces does the
// same. The targets are all worked out before the first drag, so the copies do not influence each
// other's places.
Outcome Solvers::Build(int count) {
    if (!screen) return Outcome::Problem("the screen is gone");
    // Without a tray there is nothing to copy from, so the pieces on the screen are sorted into
    // areas instead.
    if (!screen->ClipByName("panelHost")) return SortIntoAreas();
    if (Outcome opened = OpenTray(); !opened) return opened;
    std::vector<Hinted> board;
    for (Hinted& area : Hints::Find(*screen, "area"))
        if (area.hint.value("board", false)) board.push_back(area);
    if (board.empty()) return Outcome::Problem("the building screen shows no board to build on");
    std::vector<Hinted> tray;
    for (Hinted& piece : Hints::Find(*screen, "piece"))
        if (IsTrayPiece(piece.clip)) tray.push_back(piece);
    // Copies in columns across the board, one column per kind of piece (a
    // grid when there are too many kinds for columns).
    auto groups = GroupByMatch(tray);
    // With fewer copies than tray pieces, a child takes one of each kind in turn.
    const int total = count < 0 ? static_cast<int>(tray.size()) : std::min<int>(count, tray.size());
    // Of five tray pieces, a count of 3 takes three; counts of 5, 9 or -1 skip this step and keep
    // the full groups.
    if (total < static_cast<int>(tray.size())) {
        std::vector<std::pair<std::string, std::vector<Hinted>>> taken;
        // Each round takes at most one piece of every kind. For kinds A, B, C with 2, 1 and 2
        // pieces and a total of 4, round 0 takes one of each and round 1 a second A. It must end,
        // because the total is smaller than the tray.
        for (std::size_t round = 0; static_cast<int>(CountOf(taken)) < total; ++round)
            for (auto& [match, group] : groups) {
                if (round >= group.size() || static_cast<int>(CountOf(taken)) >= total) continue;
                auto into = std::find_if(taken.begin(), taken.end(), [&match = match](const auto& t) { return t.first == match; });
                if (into == taken.end()) into = taken.insert(taken.end(), {match, {}});
                into->second.push_back(group[round]);
            }
        groups = std::move(taken);
    }
    std::vector<std::pair<Hinted, Point>> copies;
    // The first board found is the one built on, even where a screen has several.
    const Rect box = board.front().clip->Bounds(nullptr);
    // Half a step is added so that copies stand in the middle of their cells. On a board of 300 by
    // 200 at the origin, three kinds with at most two pieces stand at x 50, 150 and 250 and at y
    // 50 and 150.
    if (groups.size() <= 6) {
        std::size_t tallest = 0;
        for (auto& [match, group] : groups) tallest = std::max(tallest, group.size());
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (std::size_t j = 0; j < groups[g].second.size(); ++j)
                copies.push_back({groups[g].second[j], {box.x + box.width * (g + 0.5) / groups.size(),
                                                        box.y + box.height * (j + 0.5) / tallest}});
    } else {
        // Chooses the columns so that the cells come out roughly square. Twelve copies on a board
        // of 400 by 300 give the root of 16, so 4 columns and 3 rows with cells of 100 by 100.
        const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(total * box.width / box.height))));
        const int rows = (total + columns - 1) / columns;
        int i = 0;
        for (auto& [match, group] : groups)
            for (Hinted& piece : group) {
                copies.push_back({piece, {box.x + box.width * (i % columns + 0.5) / columns,
                                          box.y + box.height * (i / columns + 0.5) / rows}});
                ++i;
            }
    }
    // One copy at a time, since each drop runs the screen's handlers and each piece may need the
    // tray scrolled differently.
    for (int i = 0; i < static_cast<int>(copies.size()); ++i) {
        if (!copies[i].first.clip.Get()) return Pointer::Gone();
        Clip& piece = *copies[i].first.clip;
        if (Outcome shown = ScrollTrayTo(piece); !shown) return shown;
        // Taken after the scrolling, which has moved the piece on the stage.
        std::optional<Point> from = Pointer::PressPoint(piece);
        if (!from) return Outcome::Problem(Hints::PathOf(piece) + " draws nothing to press on");
        // Unlike DragTo, this brings the finger and not the piece's origin to the target.
        if (Outcome copied = pointer.PressMoveRelease(piece, *from, copies[i].second); !copied) return copied;
    }
    return Outcome::Fine();
}

Outcome Solvers::LinkPoints() { return LinkPoints(Mistake::None); }

namespace {

// The links a linking screen's points ask for, as pairs of points: every
// point to the hub of its match where there is one, else the points of a
// match two by two. Each pair knows its match, so that two can be swapped.
struct Wanted {
    Hinted from, to;
    std::string match;
};

// With a hub h, the ends a and b give a to h and b to h; without one, the ends a, b, c, d give a
// to b and c to d. Points marked unlinked or without a match are dropped first, so they neither
// disturb the pairing nor count as left over.
Outcome WantedLinks(const std::vector<Hinted>& points, std::vector<Wanted>& links) {
    std::vector<Hinted> judged;
    for (const Hinted& point : points)
        if (!point.hint.value("unlinked", false) && !point.Match().empty()) judged.push_back(point);
    for (auto& [match, group] : GroupByMatch(judged)) {
        std::vector<Hinted> hubs, ends;
        for (const Hinted& point : group) (point.hint.value("hub", false) ? hubs : ends).push_back(point);
        // With two hubs it would be open which of them an end belongs to.
        if (hubs.size() > 1)
            return Outcome::Problem("two points take every link of \"" + match + "\": " + Hints::PathOf(hubs[0].clip) +
                                    " and " + Hints::PathOf(hubs[1].clip));
        // A hub without ends gives no link and is not reported here.
        if (!hubs.empty()) {
            for (const Hinted& end : ends) links.push_back({end, hubs.front(), match});
            continue;
        }
        // Points are paired two by two, so an odd number leaves the last one without a partner.
        if (ends.size() % 2 != 0)
            return Outcome::Problem("point " + Hints::PathOf(*ends.back().clip) + " shows \"" + match +
                                    "\" but no other point is left to link it with");
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) links.push_back({ends[i], ends[i + 1], match});
    }
    return Outcome::Fine();
}

}  // namespace

// The plan is a list of pairs, each played as two taps, first one end and then the other. A
// mistake drops or rewires pairs in the list before anything is tapped.
Outcome Solvers::LinkPoints(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> points = Hints::Find(*screen, "link");
    if (points.empty()) return Outcome::Fine();
    std::vector<Wanted> links;
    if (Outcome read = WantedLinks(points, links); !read) return read;
    if (links.empty()) return Outcome::Problem("no two points on the screen show the same thing");
    if (mistake == Mistake::Make) {
        links.pop_back();  // the last link is forgotten
    } else if (mistake == Mistake::Swap) {
        // The first points of two matches are linked to each other's
        // partner; preferably two links with no point in common, so that the
        // swap cannot draw the same figure again.
        auto apart = [&](const Wanted& w) {
            // Compares the clips themselves, since two different points may carry the same hint.
            // The search may start at the first link, which rules itself out by having the same
            // match.
            return w.match != links[0].match && w.from.clip.Get() != links[0].to.clip.Get() &&
                   w.to.clip.Get() != links[0].from.clip.Get() && w.to.clip.Get() != links[0].to.clip.Get();
        };
        auto other = std::find_if(links.begin(), links.end(), apart);
        if (other == links.end())
            other = std::find_if(links.begin(), links.end(), [&](const Wanted& w) { return w.match != links[0].match; });
        if (other == links.end()) return Outcome::Problem("every point shows the same thing; no links can be swapped");
        // Only the far ends change places: the links a1 to a2 and b1 to b2 become a1 to b2 and b1
        // to a2.
        std::swap(links[0].to, other->to);
    }
    if (Outcome picked = PickUpMarker(); !picked) return picked;
    for (const Wanted& link : links) {
        if (Outcome tapped = pointer.Click(link.from.clip); !tapped) return tapped;
        if (Outcome tapped = pointer.Click(link.to.clip); !tapped) return tapped;
    }
    return Outcome::Fine();
}

Outcome Solvers::TakeSteps() { return TakeSteps(Mistake::None); }

// Plays one path after the other. Each path is sorted, checked, given the mistake if that is still
// to be made, and then tapped, so a fault in a later path is found only when the earlier ones are
// done.
Outcome Solvers::TakeSteps(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> stops = Hints::Find(*screen, "step");
    if (stops.empty()) return Outcome::Fine();
    // Paths in the order first seen, each stop by its order.
    std::vector<std::pair<std::string, std::vector<Hinted>>> paths;
    for (const Hinted& stop : stops) {
        const std::string path = stop.hint.value("path", "");
        auto into = std::find_if(paths.begin(), paths.end(), [&](const auto& p) { return p.first == path; });
        if (into == paths.end()) into = paths.insert(paths.end(), {path, {}});
        into->second.push_back(stop);
    }
    std::vector<Hinted> markers = Hints::Find(*screen, "marker");
    // True from the start when no mistake is wanted, so one flag serves both cases; otherwise the
    // first path takes the mistake and the rest are walked correctly.
    bool mistakeMade = mistake == Mistake::None;
    for (auto& [path, group] : paths) {
        std::stable_sort(group.begin(), group.end(),
                         [](const Hinted& a, const Hinted& b) { return a.hint.value("order", 0) < b.hint.value("order", 0); });
        // After sorting, the orders must read 1, 2, 3 and so on. With 1, 2, 2 the third stop
        // fails, as 3 is due there, and a stop without an order reads 0 and fails at once.
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i].hint.value("order", 0) != static_cast<int>(i) + 1)
                return Outcome::Problem("stop " + Hints::PathOf(group[i].clip) + " of path \"" + path +
                                        "\" is not stop " + std::to_string(i + 1) + ": the path's order has a gap or a repeat");
        // Comes after the check above, which would reject a path with its last two stops
        // exchanged.
        if (!mistakeMade) {
            if (mistake == Mistake::Make) {
                group.pop_back();  // the last stop is never reached
            } else if (group.size() >= 2) {
                // The stops 1, 2, 3, 4 are tapped as 1, 2, 4, 3.
                std::swap(group[group.size() - 2], group.back());
            } else {
                return Outcome::Problem("path \"" + path + "\" has one stop; its order cannot be swapped");
            }
            mistakeMade = true;
        }
        // The unnamed path uses the screen's general marker, a named path the marker that carries
        // its name. A named path without one is walked with whatever is in hand.
        if (path.empty()) {
            if (Outcome picked = PickUpMarker(); !picked) return picked;
        } else {
            auto picker = std::find_if(markers.begin(), markers.end(),
                                       [&path = path](const Hinted& m) { return m.hint.value("path", "") == path; });
            if (picker != markers.end())
                if (Outcome picked = pointer.Click(picker->clip); !picked) return picked;
        }
        for (const Hinted& stop : group)
            if (Outcome tapped = pointer.Click(stop.clip); !tapped) return tapped;
    }
    return Outcome::Fine();
}

// Nothing is judged here: one line on the first canvas, made with the first pen if there is one,
// stands for the child's drawing.
Outcome Solvers::Draw() {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> canvases = Hints::Find(*screen, "canvas");
    if (canvases.empty()) return Outcome::Fine();
    std::vector<Hinted> pens = Palettes(*screen, true);
    if (!pens.empty())
        if (Outcome chosen = pointer.Click(*pens.front().clip); !chosen) return chosen;
    const Clip& canvas = *canvases.front().clip;
    const Rect box = canvas.Bounds(nullptr);
    std::vector<Point> zigzag;
    // Seven points from 20 to 80 percent of the width, alternately at 35 and 65 percent of the
    // height. On a board of 100 by 100 at the origin the line starts (20, 35), (30, 65), (40, 35),
    // well away from the edges.
    for (int i = 0; i <= 6; ++i)
        zigzag.push_back({box.x + box.width * (0.2 + 0.1 * i), box.y + box.height * (i % 2 == 0 ? 0.35 : 0.65)});
    // The strokes lie on a layer beside the board, in the board's group.
    const DisplayObject& within = canvas.Parent() ? static_cast<const DisplayObject&>(*canvas.Parent()) : canvas;
    return pointer.Stroke(within, zigzag);
}

// Lists the kinds of task on the screen without touching it. The order matters to SolveWithMistake
// and SwappableFamily, which take the first family that suits them; Solve plays the tasks in an
// order of its own.
std::vector<Family> Solvers::Families() const {
    std::vector<Family> families;
    if (!screen) return families;
    auto has = [&](std::string_view kind) { return !Hints::Find(*screen, kind).empty(); };
    if (has("slot")) families.push_back(Family::Slots);
    bool sorting = false, board = false;
    // A screen may have both kinds of area, so each sets its own flag and both families can be
    // listed.
    for (const Hinted& area : Hints::Find(*screen, "area")) (area.hint.value("board", false) ? board : sorting) = true;
    if (sorting) families.push_back(Family::Areas);
    if (has("choice")) families.push_back(Family::Choices);
    if (has("patch")) families.push_back(Family::Colouring);
    if (has("link")) families.push_back(Family::Links);
    if (has("step")) families.push_back(Family::Steps);
    if (has("canvas")) families.push_back(Family::Drawing);
    if (board) families.push_back(Family::Building);
    return families;
}

// Runs the solvers in a fixed order without asking which are needed, since each one does nothing
// on a screen without its kind of hint. Building is not part of this; Build is called separately.
Outcome Solvers::Solve(std::optional<Family> mistakeIn, Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    // Gives the mistake to one family and None to the others. An empty mistakeIn equals no family,
    // so the whole answer is then right.
    auto in = [&](Family family) { return family == mistakeIn ? mistake : Mistake::None; };
    if (Outcome done = ChooseRight(in(Family::Choices)); !done) return done;
    if (Outcome done = ColourPatches(in(Family::Colouring)); !done) return done;
    if (Outcome done = LinkPoints(in(Family::Links)); !done) return done;
    if (Outcome done = TakeSteps(in(Family::Steps)); !done) return done;
    if (Outcome done = FillSlots(in(Family::Slots)); !done) return done;
    if (Outcome done = SortIntoAreas(in(Family::Areas)); !done) return done;
    return Draw();
}

Outcome Solvers::SolveAll() { return Solve(std::nullopt, Mistake::None); }

Outcome Solvers::SolveWithMistake() {
    // Building and drawing are passed over because their solvers take no mistake.
    for (Family family : Families())
        if (family != Family::Building && family != Family::Drawing) return Solve(family, Mistake::Make);
    return Outcome::Problem("the screen has nothing to get wrong");
}

// Looks only at the hints and taps nothing. Each case asks what the Swap branch of its solver
// needs in order to exchange something, so a change to one calls for a look at the other.
std::optional<Family> Solvers::SwappableFamily() const {
    if (!screen) return std::nullopt;
    // An empty list gives false without front() being read, because the loop body does not run.
    auto distinct = [](const std::vector<std::string>& values) {
        for (const std::string& v : values)
            if (v != values.front()) return true;
        return false;
    };
    auto values = [&](std::string_view kind, auto&& of) {
        // Empty strings are dropped, so a lambda below returns one to leave its clip out of the
        // comparison.
        std::vector<std::string> found;
        for (const Hinted& h : Hints::Find(*screen, kind))
            if (std::string v = of(h); !v.empty()) found.push_back(v);
        return found;
    };
    for (Family family : Families()) {
        bool swappable = false;
        switch (family) {
            case Family::Slots:
                // Pieces, not slots, are compared: a second kind of piece is either asked for by
                // another slot or a spare that can take the first slot's place.
                swappable = distinct(values("piece", [](const Hinted& h) { return IsTrayPiece(h.clip) ? "" : h.Match(); }));
                break;
            case Family::Areas: {
                std::vector<std::string> named =
                    values("area", [](const Hinted& h) { return h.Match().empty() ? std::string() : AreaKey(h); });
                // Sorted first, since unique only merges neighbours. Two areas "dot x2" count
                // once, while "dot x2" and "dot x3" count as two.
                std::sort(named.begin(), named.end());
                swappable = std::unique(named.begin(), named.end()) - named.begin() >= 2;
                break;
            }
            case Family::Choices: {
                // Needs both a right and a wrong card, because the swapped answer leaves out the
                // one and taps the other.
                std::vector<std::string> rights = values(
                    "choice", [](const Hinted& h) { return std::string(h.hint.value("right", false) ? "right" : "wrong"); });
                swappable = distinct(rights);
                break;
            }
            case Family::Colouring:
                // Patches that take any colour are left out, as ColourPatches also ignores them
                // when it looks for two colours to exchange.
                swappable = distinct(values("patch", [](const Hinted& h) {
                    std::string colour = h.hint.value("colour", "");
                    return colour == anyColour ? std::string() : colour;
                }));
                break;
            case Family::Links:
                swappable = distinct(values("link", [](const Hinted& h) {
                    return h.hint.value("unlinked", false) ? std::string() : h.Match();
                }));
                break;
            case Family::Steps: {
                // The word in front keeps the unnamed path from being dropped as an empty string.
                // Two equal entries mean that a path has at least two stops, without which there
                // is no order to exchange.
                std::vector<std::string> paths =
                    values("step", [](const Hinted& h) { return "path " + h.hint.value("path", ""); });
                std::sort(paths.begin(), paths.end());
                swappable = std::adjacent_find(paths.begin(), paths.end()) != paths.end();
                break;
            }
            // These have no answer that could be exchanged for another.
            case Family::Drawing:
            case Family::Building:
                break;
        }
        if (swappable) return family;
    }
    return std::nullopt;
}

bool Solvers::HasSwappableAnswer() const { return SwappableFamily().has_value(); }

// The other families on the screen are still solved correctly, so the swapped answer is the one
// thing wrong.
Outcome Solvers::SolveWithSwappedAnswer() {
    std::optional<Family> family = SwappableFamily();
    if (!family) return Outcome::Problem("the screen shows no answer that can be swapped");
    return Solve(family, Mistake::Swap);
}

std::string FeedbackShown(const Clip& screen) {
    // Goes from the topmost child down, so that with several holders the uppermost feedback
    // counts. Only the screen's direct children are looked at, and holders with other paths are
    // passed over; an empty string means that no feedback is showing.
    for (int i = screen.NumChildren() - 1; i >= 0; --i) {
        auto* holder = dynamic_cast<const platform::MovieHolder*>(screen.ChildAt(i));
        if (!holder) continue;
        const std::string& path = holder->Path();
        if (path.find("Swfs/dui") != std::string::npos) return "cheer";
        if (path.find("Swfs/cuo") != std::string::npos) return "fail";
    }
    return "";
}

}  // namespace playthrough
