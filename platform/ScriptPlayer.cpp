/*
 * Plays script lines against a Stage as pointer events, clock advances, frame ticks and pictures.
 * A line is split into words that are views into it; the first picks a handler in Execute and the
 * rest are its arguments. A handler answers with a message or nullopt, and RunLine adds the line
 * number to a failure. Arguments are checked and names resolved before any input is sent, so a
 * rejected line leaves no half-done press. Names become points through PointOfName, and the press
 * is then sent by position, so another object may receive it.
 */
#include "platform/ScriptPlayer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <istream>
#include <sstream>

#include "platform/InstancePath.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

namespace platform {
namespace {

// Words separated by blanks; a word starting with '#' begins a comment.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        // Tested only where a word begins: "btn#2" stays one word, while "tick 3 # pause" gives
        // "tick" and "3".
        if (at >= line.size() || line[at] == '#') break;
        std::size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        // The words point into the caller's text and must not outlive it; Run keeps its line
        // buffer alive through RunLine.
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word must be a number: "10px" fails because characters are left over, "+5" because
// from_chars takes no plus sign, and "inf" because it is not finite.
std::optional<double> Number(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [rest, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

std::string Describe(Point p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// The dotted path of names from the root down to the object, for notes.
std::string PathOf(const DisplayObject& object) {
    std::vector<std::string> names;
    for (const DisplayObject* node = &object; node; node = node->Parent())
        names.push_back(node->Name().empty() ? "(unnamed)" : node->Name());
    std::string path;
    // The names were gathered from the object upwards, so they are joined from the back. An empty
    // name became "(unnamed)", so after the first one the path is not empty and the dot is added.
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : ".") + *it;
    return path;
}

Point Between(Point from, Point to, double t) { return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; }

}  // namespace

// Only a reference is kept: the stage must outlive the player.
ScriptPlayer::ScriptPlayer(Stage& stage) : stage(stage) {}

// Without a reporter the line is dropped; calling an empty std::function would throw.
void ScriptPlayer::Report(const std::string& line) const {
    if (reporter) reporter(line);
}

// Blank and comment lines are counted too, so a reported number matches the script's own lines.
// The exit request is looked at between lines only: one made in the middle of a drag or a long
// tick command ends the run after that command has finished.
ScriptPlayer::Outcome ScriptPlayer::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        Outcome outcome = RunLine(line, number);
        if (!outcome.ok) return outcome;
        // The program ended itself (its exit button), as the desktop window would close.
        if (stage.ExitRequested()) {
            Report("exit");
            return {};
        }
    }
    return {};
}

ScriptPlayer::Outcome ScriptPlayer::RunText(std::string_view text) {
    // The braces matter: with parentheses in their place this line would declare a function.
    std::istringstream in{std::string(text)};
    return Run(in);
}

ScriptPlayer::Outcome ScriptPlayer::RunLine(std::string_view line, int number) {
    const Args words = Words(line);
    // Must come before words.front() and begin() + 1, which need at least one word.
    if (words.empty()) return {};
    const Args args(words.begin() + 1, words.end());
    if (Failure failure = Execute(words.front(), args, number)) return {false, number, *failure};
    return {};
}

// Names match exactly, capitals included. A new command needs a branch here and its word in the
// message below.
ScriptPlayer::Failure ScriptPlayer::Execute(std::string_view command, const Args& args, int number) {
    if (command == "press" || command == "move" || command == "release") return Pointer(command, args);
    if (command == "click") return Click(args, number);
    if (command == "drag") return Drag(args, number);
    if (command == "wait") return Wait(args);
    if (command == "tick") return Ticks(args);
    if (command == "shot") return Shot(args);
    return "unknown command " + Quoted(command) + " (known: press, move, release, click, drag, wait, tick, shot)";
}

ScriptPlayer::Failure ScriptPlayer::Pointer(std::string_view command, const Args& args) {
    // The count is tested before indexing, so a missing word is not read; a wrong count and a bad
    // number end in the same message.
    const auto x = args.size() == 2 ? Number(args[0]) : std::nullopt;
    const auto y = args.size() == 2 ? Number(args[1]) : std::nullopt;
    if (!x || !y) return std::string(command) + " needs two numbers: " + std::string(command) + " X Y";
    const Point p{*x, *y};
    if (command == "press") {
        // The pointer is brought to the point first, so the press does not come from wherever the
        // last command left it.
        stage.PointerMove(p);
        stage.PointerDown(p);
    } else if (command == "move") {
        stage.PointerMove(p);
    } else {
        stage.PointerUp(p);
    }
    return std::nullopt;
}

// The number of arguments picks the form, so "click 40" looks for an object named 40. No frame
// tick passes between press and release.
ScriptPlayer::Failure ScriptPlayer::Click(const Args& args, int number) {
    Point p;
    if (args.size() == 1) {
        DisplayObject* object = nullptr;
        if (Failure failure = PointOfName(args[0], p, object)) return failure;
        // Asked before the press, which may change what lies at the point.
        NoteIfPressMisses(*object, args[0], p, number);
    } else {
        const auto x = args.size() == 2 ? Number(args[0]) : std::nullopt;
        const auto y = args.size() == 2 ? Number(args[1]) : std::nullopt;
        if (!x || !y) return std::string("click needs a name or two numbers: click NAME, click X Y");
        p = {*x, *y};
    }
    stage.PointerMove(p);
    stage.PointerDown(p);
    stage.PointerUp(p);
    return std::nullopt;
}

ScriptPlayer::Failure ScriptPlayer::Drag(const Args& args, int number) {
    static const std::string usage = "drag needs a name and a place: drag NAME X Y, drag NAME NAME";
    if (args.size() != 2 && args.size() != 3) return usage;
    Point from, to;
    DisplayObject* object = nullptr;
    if (Failure failure = PointOfName(args[0], from, object)) return failure;
    if (args.size() == 3) {
        const auto x = Number(args[1]), y = Number(args[2]);
        if (!x || !y) return usage;
        to = {*x, *y};
    } else {
        DisplayObject* onto = nullptr;
        // The end point is fixed here, before the press; if the object dropped onto moves during
        // the drag, it is not followed.
        if (Failure failure = PointOfName(args[1], to, onto)) return failure;
    }
    NoteIfPressMisses(*object, args[0], from, number);
    // A frame passes with the pointer over the press point before the press,
    // as under a finger that comes down where the pointer already is: code
    // that reads the pointer on the frame tick sees the press point first.
    stage.PointerMove(from);
    stage.Tick();
    stage.PointerDown(from);
    stage.Tick();
    // Starts at 1 because the press point has been sent already. With 8 steps, a drag from (0, 0)
    // to (80, 40) moves to (10, 5), (20, 10) and so on up to (80, 40), ten ticks in all with the
    // two around the press.
    for (int step = 1; step <= kDragSteps; ++step) {
        stage.PointerMove(Between(from, to, static_cast<double>(step) / kDragSteps));
        stage.Tick();
    }
    stage.PointerUp(to);
    return std::nullopt;
}

ScriptPlayer::Failure ScriptPlayer::Wait(const Args& args) {
    const auto ms = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!ms || *ms < 0) return std::string("wait needs a time in milliseconds: wait MS");
    // Exactly 3600000 passes; only more is refused.
    if (*ms > kLongestWaitMs) return "wait " + std::string(args[0]) + " is longer than an hour";
    stage.Advance(*ms);
    return std::nullopt;
}

ScriptPlayer::Failure ScriptPlayer::Ticks(const Args& args) {
    long count = 1;
    if (args.size() > 1) return std::string("tick takes at most one number: tick N");
    if (args.size() == 1) {
        const auto n = Number(args[0]);
        // Refuses 0 and 2.5 but takes "1e3" as a thousand, since Number reads exponents.
        if (!n || *n < 1 || *n != std::floor(*n)) return std::string("tick needs a whole number from 1: tick N");
        // The limit is tested before the cast below, so the value is certain to fit a long.
        if (*n > kMostTicks) return "tick " + std::string(args[0]) + " is more than " + std::to_string(kMostTicks) + " ticks";
        count = static_cast<long>(*n);
    }
    for (long i = 0; i < count; ++i) stage.Tick();
    return std::nullopt;
}

ScriptPlayer::Failure ScriptPlayer::Shot(const Args& args) {
    if (args.size() != 1) return std::string("shot needs one file name: shot FILE.png");
    const std::string file(args[0]);
    std::filesystem::path target(file);
    // An absolute file name is used as it stands, whatever the output folder.
    if (!outputFolder.empty() && target.is_relative()) target = std::filesystem::path(outputFolder) / target;
    if (!SaveStagePng(stage, target.c_str(), 1280, 720)) return "cannot write the picture " + Quoted(target.string());
    // Names the file as the script wrote it, whereas the failure message above gives the joined
    // path.
    Report("shot " + file);
    return std::nullopt;
}

// The point is written only on success, so callers return at once on a failure and use neither
// output.
ScriptPlayer::Failure ScriptPlayer::PointOfName(std::string_view name, Point& point, DisplayObject*& object) {
    if (SplitInstancePath(name).empty()) return "not a name: " + Quoted(name) + " (names are like btn3 or mcIntro.btn)";
    object = FindShownByPath(stage.Root(), name);
    if (!object) return "unknown name " + Quoted(name) + ": nothing shown on the stage has that name";
    const auto p = PressPoint(*object);
    if (!p) return Quoted(name) + " draws nothing to press on";
    point = *p;
    return std::nullopt;
}

void ScriptPlayer::NoteIfPressMisses(const DisplayObject& object, std::string_view name, Point p, int number) {
    DisplayObject& target = stage.PointerTargetAt(p);
    // A press that lands on something inside the named object counts as reaching it. Otherwise the
    // note only informs: the press is still sent.
    if (object.IsAncestorOf(target)) return;
    Report("note line " + std::to_string(number) + ": the press on " + std::string(name) + " at " + Describe(p) +
           " reaches " + PathOf(target));
}

std::optional<Point> ScriptPlayer::PressPoint(const DisplayObject& object) {
    const Rect bounds = object.Bounds(nullptr);
    if (bounds.IsEmpty()) return std::nullopt;
    const Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    if (object.HitTestShape(centre)) return centre;
    // A ring, an L or a thin stroke: the drawn point of a grid nearest the centre.
    constexpr int kGrid = 24;
    std::optional<Point> best;
    double bestDistance = 0;
    // 25 x 25 points, the box's edges included: in a 240 x 48 box they lie 10 apart across and 2
    // apart down.
    for (int i = 0; i <= kGrid; ++i) {
        for (int j = 0; j <= kGrid; ++j) {
            const Point p{bounds.x + bounds.width * i / kGrid, bounds.y + bounds.height * j / kGrid};
            const double distance = std::hypot(p.x - centre.x, p.y - centre.y);
            // The distance is compared first, so the hit test runs only for points that would be
            // an improvement. Of points equally near, the first found stays, which is the
            // leftmost.
            if ((!best || distance < bestDistance) && object.HitTestShape(p)) {
                best = p;
                bestDistance = distance;
            }
        }
    }
    if (best) return best;
    // The drawing slipped between the grid points, as a very thin stroke can. The centre is still
    // given, so none is returned only for empty bounds.
    return centre;
}

}  // namespace platform
