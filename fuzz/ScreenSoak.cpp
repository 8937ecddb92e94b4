// pinwheel-soak: every screen of every lesson, opened through its lesson
// menu on a headless stage with the generated asset set, and played by a
// careless child: random moves, presses, releases, drags from one piece to
// another, fast double taps, presses far outside the stage, frame ticks,
// timer jumps, sounds that end, and taps on Restart, Check, Prev, Next,
// Return and Intro. Built with the sanitizers it turns every read past a
// list, use after free or undefined operation into a report that names the
// screen and the seed.
//
//   pinwheel-soak --app DIR [--events N] [--seed S] [--lesson L] [--broken K]
//
// --broken K also opens each screen from damaged copies of its asset set
// (a copy of DIR in a scratch folder): K named children of the screen and
// K named parts of its other symbols removed one at a time, one more member
// of each numbered family of pieces, every timeline cut to its first frame,
// the movie cut short, the movie missing and the lesson's sounds missing.
// For each damage it prints whether a debug line named what was missing
// ("SILENT" when none did: look whether the screen uses that part at all).
// Built with g++ the soak now and then also solves, nearly solves or builds
// a screen with the play-through solvers before playing on.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Codes/Registry.h"
#include "Pinwheel/Base.h"
#include "Pinwheel/Common.h"
#include "Pinwheel/MenuBase.h"
#include "Pinwheel/Settings.h"
#include "platform/Audio.h"
#include "platform/ClassRegistry.h"
#include "platform/Debug.h"
#include "platform/MovieHolder.h"
#include "platform/Stage.h"

#if PINWHEEL_SOAK_SOLVERS
// The play-through solvers, by which a careless child sometimes solves a
// screen (or nearly) before playing on.
#include "tests/solvers/Solvers.h"
#endif

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

const char* const activities[] = {"qingjing", "tanmi1", "tanmi2", "game1", "game2", "game3", "game4", "game5",
                                  "game6",    "game7",  "game8",  "game9", "game10", "baobao"};
const char* const standardButtons[] = {"btnRestart", "btnCheck", "btnPrev", "btnNext", "btnReturn", "btnIntro"};

// What the watchdog prints when a screen stops making progress.
std::string current = "start";
std::atomic<long> progress{0};

struct Counts {
    long screens = 0, events = 0, moves = 0, presses = 0, drags = 0, doubleTaps = 0, outside = 0, ticks = 0,
         jumps = 0, buttons = 0, solves = 0, soundEnds = 0, reopens = 0, damaged = 0, damageNamed = 0;
};

std::string LessonDir(int lesson) { return "Volume3/lession" + std::to_string(lesson) + "/"; }

// One lesson menu on its own stage, from which an activity is opened as
// the menu's entries would open it.
class Session {
public:
    Session(const std::string& app, int lesson) {
        Pinwheel::Common::ResetForTests();
        platform::MovieHolder::SetApplicationFolder(app);
        fs::current_path(app);  // the audio backend finds the sounds from there
        Pinwheel::Common& common = Pinwheel::Common::getInstance();
        common.contentDir = "Volume3/";
        common.mainDir = LessonDir(lesson);
        stage = std::make_unique<platform::Stage>(1280, 720, 24);
        auto backend = std::make_unique<platform::RecordingAudio>();
        audio = backend.get();
        stage->SetAudioBackend(std::move(backend));
        auto& holder = stage->Root().Add(platform::Make<platform::MovieHolder>());
        holder.Load(LessonDir(lesson) + "caidan.movie.json");
        Ticks(3);
        menu = platform::Ref<platform::Clip>(holder.LoadedRoot());
        platform::Clip* container = menu ? menu->ClipByName("container") : nullptr;
        if (!container) return;
        // Wired as the volume index wires a menu it opens: the menu's root
        // keeps its controller.
        std::shared_ptr<Pinwheel::MenuBase> controller(new Pinwheel::MenuBase(), platform::DeferredDelete{});
        menu->Extra().Set("menuBase", controller);
        controller->InitGame(*container);
    }
    ~Session() {
        stage.reset();
        Pinwheel::Common::ResetForTests();
    }

    bool HasMenu() const { return static_cast<bool>(menu); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) stage->Tick();
    }
    platform::Clip* Host() {
        platform::Clip* container = menu ? menu->ClipByName("container") : nullptr;
        return container ? container->ClipByName("host") : nullptr;
    }
    Pinwheel::Base* Screen() {
        platform::Clip* host = Host();
        if (!host || host->NumChildren() == 0) return nullptr;
        return dynamic_cast<Pinwheel::Base*>(host->ChildAt(host->NumChildren() - 1));
    }
    // Asks the menu for the activity and waits for it; null when it never came.
    Pinwheel::Base* Open(const std::string& activity) {
        platform::Clip* host = Host();
        if (!host) return nullptr;
        Pinwheel::Base* before = Screen();
        Pinwheel::Common::getInstance().LoadGameOrTanmi(activity, *host);
        for (int i = 0; i < 12; ++i) {
            Ticks(1);
            Pinwheel::Base* shown = Screen();
            if (shown && shown != before) return shown;
        }
        return nullptr;
    }
    platform::Stage& GetStage() { return *stage; }
    platform::RecordingAudio& Audio() { return *audio; }
    platform::Clip* Menu() { return menu.Get(); }

private:
    std::unique_ptr<platform::Stage> stage;
    platform::RecordingAudio* audio = nullptr;
    platform::Ref<platform::Clip> menu;
};

// Every shown object under clip, by which a drag or tap finds a piece.
void Shown(platform::DisplayObject& object, std::vector<platform::DisplayObject*>& found, int depth = 0) {
    if (!object.Visible() || depth > 12) return;
    if (!object.Name().empty()) found.push_back(&object);
    if (auto* clip = dynamic_cast<platform::Clip*>(&object))
        for (int i = 0; i < clip->NumChildren(); ++i) Shown(*clip->ChildAt(i), found, depth + 1);
}

platform::DisplayObject* Named(platform::DisplayObject& root, const std::string& name) {
    std::vector<platform::DisplayObject*> all;
    Shown(root, all);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->Name() == name) return *it;
    return nullptr;
}

class Child {
public:
    Child(Session& session, std::mt19937& random, Counts& counts) : session(session), random(random), counts(counts) {}

    // n random events on whatever the menu shows; the activity opens again
    // whenever Return, Prev or Next took it away.
    void Play(const std::string& activity, long n) {
        for (long i = 0; i < n; ++i) {
            ++progress;
            ++counts.events;
            Pinwheel::Base* screen = session.Screen();
            if (!screen || (Uniform(0, 40) == 0 && screen->crtLes.empty())) {
                ++counts.reopens;
                if (!session.Open(activity)) session.Ticks(2);
                continue;
            }
            if (screen->crtLes != Label(activity) && Uniform(0, 8) == 0) {
                ++counts.reopens;
                session.Open(activity);
                continue;
            }
            OneEvent(*screen);
        }
    }

private:
    static std::string Label(const std::string& activity) {
        static const std::vector<std::pair<std::string, std::string>> labels = {
            {"qingjing", "Qingjing"}, {"tanmi1", "TanMi1"}, {"tanmi2", "TanMi2"}, {"baobao", "Baobao"}};
        for (const auto& [name, label] : labels)
            if (name == activity) return label;
        return "Game" + activity.substr(4);
    }
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    platform::Point AnyPoint() {
        if (Uniform(0, 9) == 0) {
            ++counts.outside;
            return {double(Uniform(-400, 1680)), double(Uniform(-400, 1120))};
        }
        return {double(Uniform(0, 1279)), double(Uniform(0, 719))};
    }
    platform::Point Centre(platform::DisplayObject& object) {
        platform::Rect r = object.Bounds(nullptr);
        return {r.x + r.width / 2 + Uniform(-6, 6), r.y + r.height / 2 + Uniform(-6, 6)};
    }
    platform::Point PiecePoint(Pinwheel::Base& screen) {
        std::vector<platform::DisplayObject*> pieces;
        Shown(screen, pieces);
        if (pieces.empty()) return AnyPoint();
        return Centre(*pieces[Uniform(0, static_cast<int>(pieces.size()) - 1)]);
    }
    void Tap(platform::Point p) {
        platform::Stage& stage = session.GetStage();
        stage.PointerMove(p);
        stage.PointerDown(p);
        stage.PointerUp(p);
        ++counts.presses;
    }
    void Drag(Pinwheel::Base& screen) {
        platform::Stage& stage = session.GetStage();
        platform::Point from = PiecePoint(screen);
        // the screen may go while the finger moves: take the target first
        platform::Point to = Uniform(0, 2) ? PiecePoint(screen) : AnyPoint();
        stage.PointerMove(from);
        stage.PointerDown(from);
        int steps = Uniform(1, 8);
        for (int s = 1; s <= steps; ++s) {
            double t = double(s) / steps;
            stage.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            if (Uniform(0, 2) == 0) stage.Tick();
        }
        if (Uniform(0, 15) == 0) stage.PointerOut();
        else stage.PointerUp(to);
        ++counts.drags;
    }

    // Solved, solved with a mistake, or a few pieces built; then Check
    // (sometimes twice) while the feedback plays.
    void Solve(Pinwheel::Base& shown) {
#if PINWHEEL_SOAK_SOLVERS
        // The solvers plan from the screen as it stands and keep no watch
        // on pieces that go meanwhile: they start from a restarted screen,
        // the finger lifted and the tap guard passed. Every wait may have
        // taken the screen away.
        const platform::Ref<Pinwheel::Base> screen(&shown);
        platform::Stage& stage = session.GetStage();
        stage.PointerUp(stage.PointerPosition());
        stage.Advance(400);
        if (!screen) return;
        if (platform::DisplayObject* restart = Named(*screen, "btnRestart")) Tap(Centre(*restart));
        stage.Advance(400);
        if (!screen || session.Screen() != screen.Get()) return;
        playthrough::Solvers solvers(stage, *screen);
        switch (Uniform(0, 2)) {
        case 0: solvers.SolveAll(); break;
        case 1: solvers.SolveWithMistake(); break;
        default: solvers.Build(Uniform(1, 4)); break;
        }
        ++counts.solves;
        for (int i = Uniform(0, 2); i > 0 && screen; --i)
            if (platform::DisplayObject* check = Named(*screen, "btnCheck")) Tap(Centre(*check));
#endif
    }

    void OneEvent(Pinwheel::Base& screen) {
        platform::Stage& stage = session.GetStage();
        switch (Uniform(0, 13)) {
        case 0:
        case 1:
            stage.PointerMove(AnyPoint());
            ++counts.moves;
            break;
        case 2:
            stage.PointerDown(Uniform(0, 1) ? PiecePoint(screen) : AnyPoint());
            ++counts.presses;
            break;
        case 3:
            stage.PointerUp(Uniform(0, 1) ? PiecePoint(screen) : AnyPoint());
            break;
        case 4:
        case 5:
            Tap(PiecePoint(screen));
            break;
        case 6:
        case 7:
            Drag(screen);
            break;
        case 8: {
            platform::Point p = PiecePoint(screen);
            Tap(p);
            if (Uniform(0, 1)) stage.Tick();
            Tap(p);
            ++counts.doubleTaps;
            break;
        }
        case 9:
            stage.Tick();
            ++counts.ticks;
            break;
        case 10:
            stage.Advance(Uniform(1, 3000));
            ++counts.jumps;
            break;
        case 11:
            if (Uniform(0, 40) == 0) {
                Solve(screen);
                break;
            }
            session.Audio().FinishAll();
            stage.Tick();
            ++counts.soundEnds;
            break;
        default: {
            const char* name = standardButtons[Uniform(0, 5)];
            // Return and the arrows take the screen away; tap them less.
            bool leaves = std::strcmp(name, "btnReturn") == 0 || std::strcmp(name, "btnPrev") == 0 ||
                          std::strcmp(name, "btnNext") == 0;
            if (leaves && Uniform(0, 3) != 0) name = "btnCheck";
            if (platform::DisplayObject* button = Named(screen, name)) {
                const platform::Point at = Centre(*button);  // the tap may take the button away
                Tap(at);
                if (Uniform(0, 3) == 0) Tap(at);
                ++counts.buttons;
            }
            break;
        }
        }
    }

    Session& session;
    std::mt19937& random;
    Counts& counts;
};

bool Exists(const std::string& app, int lesson, const std::string& activity) {
    return fs::exists(fs::path(app) / (LessonDir(lesson) + activity + ".movie.json"));
}

void Soak(const std::string& app, int lesson, const std::string& activity, long events, unsigned seed, Counts& counts) {
    current = "lesson " + std::to_string(lesson) + " " + activity + " seed " + std::to_string(seed);
    std::fprintf(stderr, "soak %s\n", current.c_str());
    // Odd seeds play as the program does for a child: the second tap of a
    // double tap dropped, narration guided.
    Pinwheel::Settings::Current() = {};
    if (seed % 2) {
        Pinwheel::Settings::Current().tapGuardMs = Pinwheel::Settings::childTapGuardMs;
        Pinwheel::Settings::Current().guided = true;
    }
    Session session(app, lesson);
    if (!session.HasMenu()) {
        std::fprintf(stderr, "  lesson %d: the menu did not load\n", lesson);
        return;
    }
    if (!session.Open(activity)) {
        std::fprintf(stderr, "  %s did not open\n", current.c_str());
        return;
    }
    ++counts.screens;
    std::mt19937 random(seed);
    Child(session, random, counts).Play(activity, events);
}

// --- Damaged asset sets. ---

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, true, true);
}

void WriteJson(const fs::path& path, const json& movie) {
    std::ofstream(path) << movie.dump();
}

json* RootSymbol(json& movie) {
    for (json& symbol : movie["symbols"])
        if (symbol.value("id", "") == movie.value("root", "")) return &symbol;
    return nullptr;
}

std::vector<std::string> ChildNames(const json& symbol) {
    std::vector<std::string> names;
    if (!symbol.contains("layers")) return names;
    for (const json& layer : symbol["layers"])
        for (const json& child : layer.value("children", json::array()))
            if (child.contains("name")) names.push_back(child["name"].get<std::string>());
    return names;
}

void RemoveChild(json& symbol, const std::string& name) {
    for (json& layer : symbol["layers"]) {
        if (!layer.contains("children")) continue;
        json kept = json::array();
        for (json& child : layer["children"])
            if (child.value("name", "") != name) kept.push_back(child);
        layer["children"] = kept;
    }
}

// One more of each numbered family of the symbol's children (btn0 .. btn5
// gains btn6, a copy of btn5 a little aside): lists that the screen sizes
// by its own count meet a piece past their end.
std::vector<std::string> AddOneMoreOfEach(json& symbol) {
    std::map<std::string, std::pair<int, json>> last;  // family -> highest number, its child
    for (json& layer : symbol["layers"])
        for (json& child : layer.value("children", json::array())) {
            const std::string name = child.value("name", "");
            std::size_t digits = name.find_last_not_of("0123456789");
            if (name.empty() || digits == std::string::npos || digits + 1 == name.size() || name.size() - digits > 4)
                continue;
            const std::string family = name.substr(0, digits + 1);
            const int number = std::stoi(name.substr(digits + 1));
            auto found = last.find(family);
            if (found == last.end() || found->second.first < number) last[family] = {number, child};
        }
    std::vector<std::string> added;
    for (auto& [family, entry] : last) {
        json copy = entry.second;
        copy["name"] = family + std::to_string(entry.first + 1);
        if (copy.contains("x") && copy["x"].is_number()) copy["x"] = copy["x"].get<double>() + 40;
        added.push_back(copy["name"].get<std::string>());
        for (json& layer : symbol["layers"]) {
            bool here = false;
            for (const json& child : layer.value("children", json::array()))
                if (child.value("name", "") == entry.second.value("name", "")) here = true;
            if (here) {
                layer["children"].push_back(copy);
                break;
            }
        }
    }
    return added;
}

// Every symbol keeps only its first frame (and what belongs to it).
void CutToFirstFrame(json& movie) {
    for (json& symbol : movie["symbols"]) {
        symbol["frames"] = 1;
        for (const char* list : {"labels", "actions"}) {
            if (!symbol.contains(list)) continue;
            json kept = json::array();
            for (json& entry : symbol[list]) {
                if (entry.value("frame", 1) != 1) continue;
                if (entry.contains("target") && entry["target"].is_number()) entry["target"] = 1;
                kept.push_back(entry);
            }
            symbol[list] = kept;
        }
        if (symbol.contains("actions"))
            for (json& action : symbol["actions"])
                if (action.contains("target") && action["target"].is_string()) {
                    action["do"] = "stop";
                    action.erase("target");
                }
        if (!symbol.contains("layers")) continue;
        for (json& layer : symbol["layers"]) {
            if (!layer.contains("children")) continue;
            json kept = json::array();
            for (json& child : layer["children"]) {
                if (child.value("firstFrame", 1) != 1) continue;
                child.erase("lastFrame");
                if (child.contains("keys") && child["keys"].is_array() && !child["keys"].empty()) {
                    json first = child["keys"][0];
                    first["frame"] = 1;
                    child["keys"] = json::array({first});
                }
                kept.push_back(child);
            }
            layer["children"] = kept;
        }
    }
}

// A scratch copy of the asset set (the movie holder follows no link out of
// its folder), in which a file can be replaced or removed.
class Mirror {
public:
    Mirror(const std::string& app) : app(app), folder(fs::temp_directory_path() / ("pinwheel-soak-" + std::to_string(getpid()))) {
        Reset();
    }
    ~Mirror() { fs::remove_all(folder); }
    void Reset() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(app, folder, fs::copy_options::recursive);
    }
    std::string Folder() const { return folder.string(); }
    fs::path File(const std::string& relative) const { return folder / relative; }

private:
    std::string app;
    fs::path folder;
};

bool Mentions(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines)
        if (line.find(what) != std::string::npos) return true;
    return false;
}

// Opens the activity from the mirror, plays it briefly, and tells whether a
// debug line named `what`.
void Damaged(Mirror& mirror, int lesson, const std::string& activity, const std::string& damage,
             const std::string& what, long events, unsigned seed, Counts& counts) {
    current = "lesson " + std::to_string(lesson) + " " + activity + " damaged: " + damage;
    std::vector<std::string> lines;
    auto previous = platform::GetDebugReceiver();
    platform::SetDebugReceiver([&lines](std::string_view line) { lines.emplace_back(line); });
    {
        Session session(mirror.Folder(), lesson);
        std::mt19937 random(seed);
        if (session.HasMenu()) {
            session.Open(activity);
            Child(session, random, counts).Play(activity, events);
        }
    }
    platform::SetDebugReceiver(previous);
    ++counts.damaged;
    bool named = what.empty() || Mentions(lines, what);
    if (named) ++counts.damageNamed;
    std::printf("%s %s: %s\n", named ? "named " : "SILENT", current.c_str(),
                named ? "" : ("no debug line names " + what).c_str());
    if (!named)
        for (std::size_t i = 0; i < lines.size() && i < 4; ++i) std::printf("    %s\n", lines[i].c_str());
}

void Break(Mirror& mirror, int lesson, const std::string& activity, int names, long events, unsigned seed,
           Counts& counts) {
    const std::string movieName = LessonDir(lesson) + activity + ".movie.json";
    const fs::path movieFile = mirror.File(movieName);
    const json original = ReadJson(movieFile);

    json movie = original;
    json* root = RootSymbol(movie);
    if (!root) return;
    std::vector<std::string> children = ChildNames(*root);
    std::mt19937 pick(seed);
    std::shuffle(children.begin(), children.end(), pick);
    for (int i = 0; i < names && i < static_cast<int>(children.size()); ++i) {
        json without = original;
        RemoveChild(*RootSymbol(without), children[i]);
        WriteJson(movieFile, without);
        Damaged(mirror, lesson, activity, "no " + children[i], children[i], events, seed + i, counts);
    }

    // Inner parts: a named child of another symbol (a piece's own frame,
    // a panel's background).
    std::vector<std::pair<std::size_t, std::string>> inner;
    for (std::size_t i = 0; i < original["symbols"].size(); ++i) {
        const json& symbol = original["symbols"][i];
        if (symbol.value("id", "") == original.value("root", "")) continue;
        for (const std::string& name : ChildNames(symbol)) inner.emplace_back(i, name);
    }
    std::shuffle(inner.begin(), inner.end(), pick);
    for (int i = 0; i < names && i < static_cast<int>(inner.size()); ++i) {
        json without = original;
        json& symbol = without["symbols"][inner[i].first];
        RemoveChild(symbol, inner[i].second);
        WriteJson(movieFile, without);
        Damaged(mirror, lesson, activity, "no " + inner[i].second + " in " + symbol.value("id", ""), "", events,
                seed + i, counts);
    }

    // Cut short, as a copy that stopped half way: the reader's error names
    // the file.
    {
        std::string text = original.dump();
        std::ofstream(movieFile) << text.substr(0, text.size() / 2);
    }
    Damaged(mirror, lesson, activity, "cut short", activity + ".movie.json", events / 4, seed, counts);

    json more = original;
    std::vector<std::string> added = AddOneMoreOfEach(*RootSymbol(more));
    if (!added.empty()) {
        WriteJson(movieFile, more);
        std::string list;
        for (const std::string& name : added) list += (list.empty() ? "" : " ") + name;
        Damaged(mirror, lesson, activity, "one more of each: " + list, "", events * 2, seed, counts);
    }

    json cut = original;
    CutToFirstFrame(cut);
    WriteJson(movieFile, cut);
    Damaged(mirror, lesson, activity, "first frames only", "", events, seed, counts);

    fs::remove(movieFile);
    Damaged(mirror, lesson, activity, "movie missing", activity + ".movie.json", events / 4, seed, counts);
    WriteJson(movieFile, original);
}

void BreakSounds(Mirror& mirror, int lesson, long events, unsigned seed, Counts& counts) {
    const fs::path sounds = mirror.File(LessonDir(lesson) + "Sounds");
    std::vector<fs::path> removed;
    for (const auto& entry : fs::directory_iterator(sounds)) removed.push_back(entry.path());
    for (const fs::path& path : removed) fs::remove(path);
    for (const char* activity : {"game1", "game3", "tanmi1"})
        Damaged(mirror, lesson, activity, "no sounds", "Sounds/", events, seed, counts);
}

void Watchdog() {
    long seen = -1;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        long now = progress.load();
        if (now == seen) {
            std::fprintf(stderr, "HANG: no progress for a minute at %s\n", current.c_str());
            std::abort();
        }
        seen = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string app = ".";
    long events = 5000;
    unsigned seed = 1;
    int onlyLesson = 0, broken = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--app") app = argv[i + 1];
        else if (flag == "--events") events = std::atol(argv[i + 1]);
        else if (flag == "--seed") seed = static_cast<unsigned>(std::atol(argv[i + 1]));
        else if (flag == "--lesson") onlyLesson = std::atoi(argv[i + 1]);
        else if (flag == "--broken") broken = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: pinwheel-soak --app DIR [--events N] [--seed S] [--lesson L] [--broken K]\n");
            return 2;
        }
    }
    app = fs::absolute(app).string();
    if (!fs::exists(fs::path(app) / "Volume3")) {
        std::fprintf(stderr, "no asset set in %s\n", app.c_str());
        return 2;
    }
    platform::ClassRegistry& registry = platform::ClassRegistry::Instance();
    if (!registry.Has("Codes::Index")) Codes::RegisterClasses(registry);
    platform::DebugCapture quiet;  // the screens' own lines are counted, not printed
    std::thread(Watchdog).detach();

    Counts counts;
    std::unique_ptr<Mirror> mirror;
    if (broken > 0) mirror = std::make_unique<Mirror>(app);
    for (int lesson = 1; lesson <= 24; ++lesson) {
        if (onlyLesson && lesson != onlyLesson) continue;
        for (unsigned a = 0; a < std::size(activities); ++a) {
            const std::string activity = activities[a];
            if (!Exists(app, lesson, activity)) continue;
            unsigned screenSeed = seed * 1000003u + lesson * 100 + a;
            if (events > 0) Soak(app, lesson, activity, events, screenSeed, counts);
            if (mirror) Break(*mirror, lesson, activity, broken, std::max(50L, events / 20), screenSeed, counts);
        }
        if (mirror) {
            BreakSounds(*mirror, lesson, std::max(50L, events / 20), seed, counts);
            mirror->Reset();
        }
    }
    std::printf(
        "screens %ld, events %ld: moves %ld, presses %ld, drags %ld, double taps %ld, outside %ld, ticks %ld, "
        "timer jumps %ld, sound ends %ld, standard buttons %ld, solver runs %ld, reopened %ld; damaged loads %ld, named %ld\n",
        counts.screens, counts.events, counts.moves, counts.presses, counts.drags, counts.doubleTaps, counts.outside,
        counts.ticks, counts.jumps, counts.soundEnds, counts.buttons, counts.solves, counts.reopens, counts.damaged,
        counts.damageNamed);
    return 0;
}
