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

std::string Describe(Point p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

bool IsTrayPiece(const DisplayObject& object) {
    return object.Parent() && object.Parent()->Name() == "panelHost";
}

void Collect(const Clip& clip, std::string_view kind, Hints::Seen seen, std::vector<Hinted>& found) {
    for (int i = 0; i < clip.NumChildren(); ++i) {
        auto* child = dynamic_cast<Clip*>(clip.ChildAt(i));
        if (!child || child->Name() == "host") continue;
        if (seen == Hints::Seen::ShownOnly && !child->Visible()) continue;
        if (const nlohmann::json* hint = Hints::Of(*child); hint && hint->value("kind", "") == kind)
            found.push_back({platform::Ref<Clip>(child), *hint});
        Collect(*child, kind, seen, found);
    }
}

// The pieces that stand for one match each, in the order first seen.
std::vector<std::pair<std::string, std::vector<Hinted>>> GroupByMatch(const std::vector<Hinted>& pieces) {
    std::vector<std::pair<std::string, std::vector<Hinted>>> groups;
    for (const Hinted& piece : pieces) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == piece.Match(); });
        if (group == groups.end()) {
            groups.push_back({piece.Match(), {}});
            group = groups.end() - 1;
        }
        group->second.push_back(piece);
    }
    return groups;
}

std::size_t CountOf(const std::vector<std::pair<std::string, std::vector<Hinted>>>& groups) {
    std::size_t count = 0;
    for (const auto& group : groups) count += group.second.size();
    return count;
}

}  // namespace

std::string Hinted::Match() const { return hint.value("match", ""); }

const nlohmann::json* Hints::Of(const DisplayObject& object) {
    const nlohmann::json* hint = object.Extra().Get<nlohmann::json>("hint");
    return hint && hint->is_object() ? hint : nullptr;
}

std::vector<Hinted> Hints::Find(const Clip& screen, std::string_view kind, Seen seen) {
    std::vector<Hinted> found;
    Collect(screen, kind, seen, found);
    return found;
}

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

Point Pointer::StagePoint(const DisplayObject& object) {
    return object.Parent() ? object.Parent()->LocalToStage({object.X(), object.Y()}) : Point{object.X(), object.Y()};
}

void Pointer::Ticks(int n) {
    for (int i = 0; i < n; ++i) stage.Tick();
}

Outcome Pointer::Reaches(const DisplayObject& object, Point at, const char* what) {
    DisplayObject& target = stage.PointerTargetAt(at);
    if (object.IsAncestorOf(target)) return Outcome::Fine();
    return Outcome::Problem(std::string("the ") + what + " on " + Hints::PathOf(object) + " at " + Describe(at) +
                            " reaches " + Hints::PathOf(target));
}

Outcome Pointer::Click(const DisplayObject& object) {
    std::optional<Point> at = PressPoint(object);
    if (!at) return Outcome::Problem(Hints::PathOf(object) + " draws nothing to tap on");
    if (Outcome reach = Reaches(object, *at, "tap"); !reach) return reach;
    stage.PointerMove(*at);
    stage.PointerDown(*at);
    stage.PointerUp(*at);
    Ticks(1);
    return Outcome::Fine();
}

Outcome Pointer::DragTo(const DisplayObject& object, Point to) {
    std::optional<Point> at = PressPoint(object);
    if (!at) return Outcome::Problem(Hints::PathOf(object) + " draws nothing to press on");
    const Point start = StagePoint(object);
    return PressMoveRelease(object, *at, {at->x + to.x - start.x, at->y + to.y - start.y});
}

Outcome Pointer::PressMoveRelease(const DisplayObject& object, Point from, Point to) {
    if (Outcome reach = Reaches(object, from, "press"); !reach) return reach;
    stage.PointerMove(from);
    stage.PointerDown(from);
    Ticks(1);
    for (int step = 1; step <= dragSteps; ++step) {
        stage.PointerMove({from.x + (to.x - from.x) * step / dragSteps, from.y + (to.y - from.y) * step / dragSteps});
        Ticks(1);
    }
    // Named before the release, whose handlers may remove what is named.
    const std::string what = stage.Dragged() ? Hints::PathOf(*stage.Dragged()) : std::string("the drag");
    const std::string under = Hints::PathOf(stage.PointerTargetAt(to));
    stage.PointerUp(to);
    Ticks(1);
    if (stage.Dragged()) {
        stage.StopDrag();
        return Outcome::Problem("the release of " + what + " at " + Describe(to) + " lands on " + under +
                                ", so it keeps following the pointer");
    }
    return Outcome::Fine();
}

// --- Solvers. ---

Outcome Solvers::Press(const std::string& buttonName) {
    if (!screen) return Outcome::Problem("the screen is gone");
    DisplayObject* button = screen->ChildByName(buttonName);
    if (!button) return Outcome::Problem("the screen has no " + buttonName);
    return pointer.Click(*button);
}

Outcome Solvers::FillSlots() { return FillSlots(Mistake::None); }

Outcome Solvers::FillSlots(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> slots = Hints::Find(*screen, "slot");
    if (slots.empty()) return Outcome::Fine();
    std::vector<Hinted> pieces = Hints::Find(*screen, "piece");
    std::vector<std::string> wanted;
    for (const Hinted& slot : slots) wanted.push_back(slot.Match());
    if (mistake == Mistake::Make) {
        // Two slots that ask for different things swap what they get.
        auto other = std::find_if(wanted.begin(), wanted.end(), [&](const std::string& m) { return m != wanted.front(); });
        if (other == wanted.end()) return Outcome::Problem("every slot asks for the same thing; no piece can be wrong");
        std::swap(wanted.front(), *other);
    }
    std::vector<bool> used(pieces.size(), false);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        std::size_t p = 0;
        while (p < pieces.size() && (used[p] || pieces[p].Match() != wanted[s] || IsTrayPiece(*pieces[p].clip))) ++p;
        if (p == pieces.size())
            return Outcome::Problem("slot " + Hints::PathOf(*slots[s].clip) + " asks for \"" + wanted[s] +
                                    "\" but no piece left shows it");
        used[p] = true;
        if (Outcome moved = pointer.DragTo(*pieces[p].clip, Pointer::StagePoint(*slots[s].clip)); !moved) return moved;
    }
    return Outcome::Fine();
}

Point Solvers::SpotIn(const Clip& area, int index, int count) const {
    const Rect box = area.Bounds(nullptr);
    // One row for up to three, then rows of two or three.
    const int columns = count <= 3 ? count : count == 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    // Inside the middle of the area, away from its edges and its corner tag.
    const double left = box.x + box.width * 0.22, top = box.y + box.height * 0.3;
    const double width = box.width * 0.56, height = box.height * 0.5;
    const int column = index % columns, row = index / columns;
    return {left + width * (columns == 1 ? 0.5 : column / double(columns - 1)),
            top + height * (rows == 1 ? 0.5 : row / double(rows - 1))};
}

Outcome Solvers::PlaceInArea(Clip& piece, const Clip& area, int index, int count) {
    return pointer.DragTo(piece, SpotIn(area, index, count));
}

Outcome Solvers::SortIntoAreas() { return SortIntoAreas(Mistake::None); }

Outcome Solvers::SortIntoAreas(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> areas;
    for (Hinted& area : Hints::Find(*screen, "area"))
        if (!area.hint.value("board", false)) areas.push_back(area);
    if (areas.empty()) return Outcome::Fine();
    std::vector<std::string> slotMatches;
    for (const Hinted& slot : Hints::Find(*screen, "slot")) slotMatches.push_back(slot.Match());
    std::vector<Hinted> pieces;
    for (Hinted& piece : Hints::Find(*screen, "piece"))
        if (!IsTrayPiece(*piece.clip) &&
            std::find(slotMatches.begin(), slotMatches.end(), piece.Match()) == slotMatches.end())
            pieces.push_back(piece);

    // What goes where: areas that name a match take it; "any group" areas
    // take the remaining groups in turn.
    std::vector<std::pair<std::vector<Hinted>, const Hinted*>> moves;
    std::vector<const Hinted*> anyAreas;
    for (const Hinted& area : areas)
        if (area.Match().empty()) anyAreas.push_back(&area);
    std::size_t nextAny = 0;
    for (auto& [match, group] : GroupByMatch(pieces)) {
        auto named = std::find_if(areas.begin(), areas.end(), [&](const Hinted& a) { return a.Match() == match; });
        const Hinted* area = named != areas.end() ? &*named : nextAny < anyAreas.size() ? anyAreas[nextAny++] : nullptr;
        if (!area)
            return Outcome::Problem("piece " + Hints::PathOf(*group.front().clip) + " shows \"" + match +
                                    "\" but no area collects it");
        moves.push_back({group, area});
    }
    if (mistake == Mistake::Make) {
        if (moves.size() < 2) return Outcome::Problem("all pieces go to one area; none can go to a wrong one");
        // The last piece of the first group goes with the second group.
        moves[1].first.push_back(moves[0].first.back());
        moves[0].first.pop_back();
    }
    for (auto& [group, area] : moves) {
        const int count = static_cast<int>(group.size());
        for (int i = 0; i < count; ++i)
            if (Outcome placed = PlaceInArea(*group[i].clip, *area->clip, i, count); !placed) return placed;
    }
    return Outcome::Fine();
}

Outcome Solvers::PickUpMarker() {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> markers = Hints::Find(*screen, "marker");
    if (markers.empty()) return Outcome::Fine();
    return pointer.Click(*markers.front().clip);
}

Outcome Solvers::ChooseRight() { return ChooseRight(Mistake::None); }

Outcome Solvers::ChooseRight(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> choices = Hints::Find(*screen, "choice");
    if (choices.empty()) return Outcome::Fine();
    if (Outcome picked = PickUpMarker(); !picked) return picked;
    auto isRight = [](const Hinted& c) { return c.hint.value("right", false); };
    if (std::none_of(choices.begin(), choices.end(), isRight))
        return Outcome::Problem("no choice on the screen is marked right");
    auto wrong = std::find_if_not(choices.begin(), choices.end(), isRight);
    // With no wrong choice to tap, the mistake is to forget the first right one.
    bool forget = mistake == Mistake::Make && wrong == choices.end();
    for (const Hinted& choice : choices) {
        if (!isRight(choice)) continue;
        if (forget) {
            forget = false;
            continue;
        }
        if (Outcome tapped = pointer.Click(*choice.clip); !tapped) return tapped;
    }
    if (mistake == Mistake::Make && wrong != choices.end()) return pointer.Click(*wrong->clip);
    return Outcome::Fine();
}

Outcome Solvers::ChooseColour(const std::string& colour) {
    if (!screen) return Outcome::Problem("the screen is gone");
    for (const Hinted& palette : Hints::Find(*screen, "palette"))
        if (palette.hint.value("colour", "") == colour) return pointer.Click(*palette.clip);
    return Outcome::Problem("no palette button shows the colour " + colour);
}

Outcome Solvers::ColourPatches() { return ColourPatches(Mistake::None); }

Outcome Solvers::ColourPatches(Mistake mistake) {
    if (!screen) return Outcome::Problem("the screen is gone");
    std::vector<Hinted> patches = Hints::Find(*screen, "patch");
    if (patches.empty()) return Outcome::Fine();
    // A colour at a time, as a child does with a crayon in hand.
    std::vector<std::string> colours;
    for (const Hinted& patch : patches) {
        std::string colour = patch.hint.value("colour", "");
        if (!colour.empty() && std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    }
    for (const std::string& colour : colours) {
        if (Outcome chosen = ChooseColour(colour); !chosen) return chosen;
        for (const Hinted& patch : patches)
            if (patch.hint.value("colour", "") == colour)
                if (Outcome tapped = pointer.Click(*patch.clip); !tapped) return tapped;
    }
    if (mistake == Mistake::Make) {
        // A patch that should stay as it is gets coloured; else one patch
        // gets a colour it does not ask for.
        std::vector<Hinted> palettes = Hints::Find(*screen, "palette");
        if (palettes.empty()) return Outcome::Problem("there is no palette to make a mistake with");
        for (const Hinted& patch : patches)
            if (patch.hint.value("uncoloured", false)) return pointer.Click(*patch.clip);
        const Hinted& patch = patches.front();
        for (const Hinted& palette : palettes) {
            if (palette.hint.value("colour", "") == patch.hint.value("colour", "")) continue;
            if (Outcome chosen = pointer.Click(*palette.clip); !chosen) return chosen;
            return pointer.Click(*patch.clip);
        }
        return Outcome::Problem("the palette has only the right colour");
    }
    return Outcome::Fine();
}

Outcome Solvers::OpenTray() {
    if (!screen) return Outcome::Problem("the screen is gone");
    Clip* panel = screen->ClipByName("panelHost");
    if (!panel) return Outcome::Problem("the screen has no tray panel");
    if (panel->IsShown()) return Outcome::Fine();
    if (Outcome opened = Press("btnMenu"); !opened) return opened;
    return panel->IsShown() ? Outcome::Fine() : Outcome::Problem("btnMenu did not open the tray");
}

Outcome Solvers::Build(int count) {
    if (!screen) return Outcome::Problem("the screen is gone");
    if (!screen->ClipByName("panelHost")) return SortIntoAreas();
    if (Outcome opened = OpenTray(); !opened) return opened;
    std::vector<Hinted> board;
    for (Hinted& area : Hints::Find(*screen, "area"))
        if (area.hint.value("board", false)) board.push_back(area);
    if (board.empty()) return Outcome::Problem("the building screen shows no board to build on");
    std::vector<Hinted> tray;
    for (Hinted& piece : Hints::Find(*screen, "piece"))
        if (IsTrayPiece(*piece.clip)) tray.push_back(piece);
    // Copies in columns across the board, one column per kind of piece (a
    // grid when there are too many kinds for columns).
    auto groups = GroupByMatch(tray);
    // With fewer copies than tray pieces, a child takes one of each kind in turn.
    const int total = count < 0 ? static_cast<int>(tray.size()) : std::min<int>(count, tray.size());
    if (total < static_cast<int>(tray.size())) {
        std::vector<std::pair<std::string, std::vector<Hinted>>> taken;
        for (std::size_t round = 0; static_cast<int>(CountOf(taken)) < total; ++round)
            for (auto& [match, group] : groups) {
                if (round >= group.size() || static_cast<int>(CountOf(taken)) >= total) continue;
                auto into = std::find_if(taken.begin(), taken.end(), [&](const auto& t) { return t.first == match; });
                if (into == taken.end()) into = taken.insert(taken.end(), {match, {}});
                into->second.push_back(group[round]);
            }
        groups = std::move(taken);
    }
    std::vector<std::pair<Hinted, Point>> copies;
    const Rect box = board.front().clip->Bounds(nullptr);
    if (groups.size() <= 6) {
        std::size_t tallest = 0;
        for (auto& [match, group] : groups) tallest = std::max(tallest, group.size());
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (std::size_t j = 0; j < groups[g].second.size(); ++j)
                copies.push_back({groups[g].second[j], {box.x + box.width * (g + 0.5) / groups.size(),
                                                        box.y + box.height * (j + 0.5) / tallest}});
    } else {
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
    for (int i = 0; i < static_cast<int>(copies.size()); ++i) {
        Clip& piece = *copies[i].first.clip;
        std::optional<Point> from = Pointer::PressPoint(piece);
        if (!from) return Outcome::Problem(Hints::PathOf(piece) + " draws nothing to press on");
        if (Outcome copied = pointer.PressMoveRelease(piece, *from, copies[i].second); !copied) return copied;
    }
    return Outcome::Fine();
}

std::vector<Family> Solvers::Families() const {
    std::vector<Family> families;
    if (!screen) return families;
    auto has = [&](std::string_view kind) { return !Hints::Find(*screen, kind).empty(); };
    if (has("slot")) families.push_back(Family::Slots);
    bool sorting = false, board = false;
    for (const Hinted& area : Hints::Find(*screen, "area")) (area.hint.value("board", false) ? board : sorting) = true;
    if (sorting) families.push_back(Family::Areas);
    if (has("choice")) families.push_back(Family::Choices);
    if (has("patch")) families.push_back(Family::Colouring);
    if (board) families.push_back(Family::Building);
    return families;
}

Outcome Solvers::Solve(std::optional<Family> mistakeIn) {
    if (!screen) return Outcome::Problem("the screen is gone");
    auto in = [&](Family family) { return family == mistakeIn ? Mistake::Make : Mistake::None; };
    if (Outcome done = ChooseRight(in(Family::Choices)); !done) return done;
    if (Outcome done = ColourPatches(in(Family::Colouring)); !done) return done;
    if (Outcome done = FillSlots(in(Family::Slots)); !done) return done;
    return SortIntoAreas(in(Family::Areas));
}

Outcome Solvers::SolveAll() { return Solve(std::nullopt); }

Outcome Solvers::SolveWithMistake() {
    for (Family family : Families())
        if (family != Family::Building) return Solve(family);
    return Outcome::Problem("the screen has nothing to get wrong");
}

std::string FeedbackShown(const Clip& screen) {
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
