/*
 * Drives the real course on a simulated stage, so tests can reach a screen by tapping and read
 * back what it shows and plays. Assets and screen classes are prepared once per process, while
 * each test gets a new stage, audio recorder and index movie. Open walks from the index through a
 * lesson's menu to an activity, and Step moves along the chain from there; both find the current
 * screen again through the menu's host after a tap. Time passes only through Ticks, so each wait
 * is a count of frames. Check can be repeated on a screen once WaitForFeedbackToEnd has run.
 */
#include "playthrough/PlayThrough.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "Codes/Registry.h"
#include "Pinwheel/Common.h"
#include "art/AssetOutput.h"
#include "art/RecipeBook.h"
#include "art/SoundMaker.h"
#include "platform/ClassRegistry.h"
#include "platform/MovieHolder.h"

namespace playthrough {

namespace {

namespace fs = std::filesystem;

const std::string binFolder = PINWHEEL_BIN_DIR;

// Every recipe of the generator into bin/, as the build's asset target does.
std::vector<std::string> WriteAssetSet() {
    art::RecipeBook book;
    art::AddAllRecipes(book);
    art::AssetOutput out(binFolder);
    // The recipes run first because they fill the sound list in `out`, which the sound maker then
    // works through in one go.
    for (const art::Recipe& recipe : book.All()) recipe.make(out);
    art::SoundMaker maker((fs::path(binFolder) / ".." / "voice-cache").string());
    // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one job.
    const int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    art::SoundReport sounds = maker.Make(out.Sounds(), binFolder, jobs);
    std::vector<std::string> problems = out.Problems();
    problems.insert(problems.end(), sounds.failures.begin(), sounds.failures.end());
    // Skipped sounds add a single line with their count, whereas failures are listed one by one.
    if (sounds.skipped > 0)
        problems.push_back(std::to_string(sounds.skipped) + " sounds were not made: the voice or the encoder is missing");
    return problems;
}

// The registry outlives a single suite and this runs for every suite, so one known class serves as
// the sign that registration is already done.
void RegisterScreens() {
    auto& registry = platform::ClassRegistry::Instance();
    if (!registry.Has("Codes::Index")) Codes::RegisterClasses(registry);
}

// Lower-cased so that a label such as "Game2" equals the "game2" a test asks for. The lambda takes
// unsigned char because tolower is undefined for negative char values.
std::string ActivityOf(const Pinwheel::Base& screen) {
    std::string label = screen.crtLes;
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    return label;
}

}  // namespace

const std::vector<std::string>& AssetProblems() {
    // A function-local static: the first call writes the assets, later calls return the same list
    // without writing again.
    static const std::vector<std::string> problems = WriteAssetSet();
    return problems;
}

// Sound paths are compared as plain text, so the folder's spelling here must match what the
// screens request.
std::string LessonSounds(int lesson) { return "Volume3/lession" + std::to_string(lesson) + "/Sounds/"; }
// The ".." stays unresolved on purpose of comparison: lesson 3 gives
// "Volume3/lession3/../Shared/Sounds/", and a shortened path to the same folder would not match.
std::string SharedSounds(int lesson) { return "Volume3/lession" + std::to_string(lesson) + "/../Shared/Sounds/"; }

void PlayThrough::SetUpTestSuite() {
    AssetProblems();
    RegisterScreens();
}

// Static state is reset and the application folder set before the index loads, since the movie's
// relative path depends on them. A failed assertion here makes googletest skip the test body.
void PlayThrough::SetUp() {
    Pinwheel::Common::ResetForTests();
    fs::current_path(binFolder);
    platform::MovieHolder::SetApplicationFolder(binFolder);
    // The observer holds its own share of the list instead of `this`, so the list lives as long as
    // the observer does.
    auto record = loads;
    platform::MovieHolder::SetObserver([record](const std::string& line) { record->push_back(line); });
    debug = std::make_unique<platform::DebugCapture>();
    stage = std::make_unique<platform::Stage>(1280, 720, 24);
    auto backend = std::make_unique<platform::RecordingAudio>();
    // The stage takes ownership in the next line; this raw pointer is kept to read the recording
    // and is valid only while the stage lives.
    audio = backend.get();
    stage->SetAudioBackend(std::move(backend));

    auto& holder = stage->Root().Add(platform::Make<platform::MovieHolder>());
    holder.Load("index.movie.json");
    Ticks(3);
    index = platform::Ref<platform::Clip>(holder.LoadedRoot());
    ASSERT_TRUE(index) << "the main movie index.movie.json did not load";
}

// The observer goes first so that nothing is recorded during teardown, and the debug capture goes
// last so that it still covers the stage's destruction.
void PlayThrough::TearDown() {
    platform::MovieHolder::SetObserver(nullptr);
    stage.reset();
    Pinwheel::Common::ResetForTests();
    debug.reset();
}

void PlayThrough::Ticks(int n) {
    for (int i = 0; i < n; ++i) stage->Tick();
}

// Takes the last child of the lesson container, the topmost one, and gives null until its movie
// has loaded.
platform::Clip* PlayThrough::MenuRoot() {
    platform::Clip* lessons = index ? index->ClipByName("lesContainer") : nullptr;
    if (!lessons || lessons->NumChildren() == 0) return nullptr;
    auto* holder = dynamic_cast<platform::MovieHolder*>(lessons->ChildAt(lessons->NumChildren() - 1));
    return holder ? holder->LoadedRoot() : nullptr;
}

// Insists on exactly one child: with none or several in the host, as during a change of screens,
// there is no current screen to report.
Pinwheel::Base* PlayThrough::Screen() {
    platform::Clip* menu = MenuRoot();
    platform::Clip* container = menu ? menu->ClipByName("container") : nullptr;
    platform::Clip* host = container ? container->ClipByName("host") : nullptr;
    if (!host || host->NumChildren() != 1) return nullptr;
    return dynamic_cast<Pinwheel::Base*>(host->ChildAt(0));
}

// Waits at most 12 frames, half a second at 24 a second. `replacing` is only compared by address,
// never read, so it may already be destroyed; null accepts whichever screen appears first.
Pinwheel::Base* PlayThrough::WaitForScreen(const Pinwheel::Base* replacing) {
    for (int tick = 0; tick < 12; ++tick) {
        Ticks(1);
        Pinwheel::Base* shown = Screen();
        if (shown && shown != replacing) return shown;
    }
    return nullptr;
}

Pinwheel::Base* PlayThrough::Open(int lesson, const std::string& activity) {
    Pointer finger(*stage);
    if (platform::Clip* intro = index->ClipByName("mcIntro"); intro && intro->IsShown()) {
        platform::Clip* close = intro->ClipByName("btn");
        if (!close) ADD_FAILURE() << "the index's intro panel has no close button";
        else if (Outcome closed = finger.Click(*close); !closed) ADD_FAILURE() << closed.problem;
    }
    // Each index page holds twelve cards, named btn0 to btn11 on both. Lesson 12 is btn11 on the
    // first page; lesson 13 needs the second page, where it is btn0 again.
    if (lesson > 12) {
        platform::DisplayObject* page = index->ChildByName("btnPage1");
        if (!page) ADD_FAILURE() << "the index has no second page button";
        else if (Outcome paged = finger.Click(*page); !paged) ADD_FAILURE() << paged.problem;
    }
    platform::DisplayObject* card = index->ChildByName("btn" + std::to_string((lesson - 1) % 12));
    if (!card) {
        ADD_FAILURE() << "the index has no card for lesson " << lesson;
        return nullptr;
    }
    if (Outcome tapped = finger.Click(*card); !tapped) ADD_FAILURE() << tapped.problem;
    Ticks(3);
    platform::Clip* menu = MenuRoot();
    if (!menu) {
        ADD_FAILURE() << "lesson " << lesson << "'s menu did not open";
        return nullptr;
    }

    // The games' entry is the default, so an unknown activity also goes there and is caught by the
    // label comparison at the end.
    std::string entry = "a3";
    // Next taps needed after the menu entry: "game3" gives 3 - 1 = 2, "tanmi2" gives 1, and the
    // first of each chain gives 0.
    int steps = 0;
    if (activity == "qingjing") entry = "a1";
    else if (activity == "tanmi1" || activity == "tanmi2") entry = "a2", steps = activity == "tanmi2";
    else if (activity == "baobao") entry = "a4";
    else if (activity.rfind("game", 0) == 0) steps = std::stoi(activity.substr(4)) - 1;
    platform::DisplayObject* button = menu->ChildByName(entry);
    if (!button) {
        ADD_FAILURE() << "lesson " << lesson << "'s menu has no entry " << entry;
        return nullptr;
    }
    if (Outcome tapped = TapToArrive(*button); !tapped) ADD_FAILURE() << tapped.problem;
    Pinwheel::Base* screen = WaitForScreen(nullptr);
    for (int i = 0; screen && i < steps; ++i) {
        if (!screen->ChildByName("btnNext")) {
            // Past the chain's end (a last game with games after it that no
            // entry reaches): the screen asks the menu for it, as a Next would.
            screen->common.LoadGameOrTanmi(activity, *screen);
            // The request names the target itself, so no further steps are due and the loop ends
            // whatever `i` is.
            screen = WaitForScreen(screen);
            break;
        }
        // A failed step returns null, which ends the loop through its condition.
        screen = Step("btnNext");
    }
    if (!screen) {
        ADD_FAILURE() << "lesson " << lesson << ": " << activity << " did not open";
        return nullptr;
    }
    // A wrong label fails the test but the screen is still returned, so callers cannot take a
    // non-null result as proof of the right activity.
    EXPECT_EQ(ActivityOf(*screen), activity);
    return screen;
}

Pinwheel::Base* PlayThrough::Step(const std::string& buttonName) {
    // Remembered before the tap, so that the wait can tell the new screen from the one still
    // showing.
    Pinwheel::Base* current = Screen();
    platform::DisplayObject* button = current ? current->ChildByName(buttonName) : nullptr;
    if (!button) {
        ADD_FAILURE() << "the screen has no " << buttonName;
        return nullptr;
    }
    if (Outcome tapped = TapToArrive(*button); !tapped) ADD_FAILURE() << tapped.problem;
    Pinwheel::Base* next = WaitForScreen(current);
    if (!next) ADD_FAILURE() << buttonName << " on " << current->crtLes << " led nowhere";
    return next;
}

// `labels` starts with the screen before `from` and is compared with the exact case of crtLes,
// unlike the lower-case names Open takes. An empty list just checks that `from` has no Prev.
void PlayThrough::ExpectPrevChain(int lesson, const std::string& from, const std::vector<std::string>& labels) {
    Pinwheel::Base* screen = Open(lesson, from);
    ASSERT_NE(screen, nullptr);
    if (from.rfind("game", 0) == 0) {
        EXPECT_EQ(screen->ChildByName("btnNext"), nullptr) << from << " is the last game";
    }
    for (const std::string& label : labels) {
        screen = Step("btnPrev");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->crtLes, label);
    }
    EXPECT_EQ(screen->ChildByName("btnPrev"), nullptr);
}

void PlayThrough::ExpectAnimationPlaysToItsEndAndStops(Pinwheel::Base& screen) {
    platform::Clip* animation = nullptr;
    for (int i = 0; i < screen.NumChildren() && !animation; ++i)
        if (auto* clip = dynamic_cast<platform::Clip*>(screen.ChildAt(i)); clip && clip->TotalFrames() > 1) animation = clip;
    ASSERT_NE(animation, nullptr) << "the scene has no animation";
    // One second more than the full length: an animation that looped would have left its last
    // frame by then.
    Ticks(animation->TotalFrames() + 24);
    EXPECT_EQ(animation->CurrentFrame(), animation->TotalFrames());
    EXPECT_FALSE(animation->IsPlaying());
}

std::string PlayThrough::Check(Pinwheel::Base& screen) {
    platform::DisplayObject* button = screen.ChildByName("btnCheck");
    if (!button) {
        ADD_FAILURE() << screen.crtLes << " has no btnCheck";
        return "";
    }
    // A failed tap is recorded but the wait still runs, normally ending in the empty result.
    if (Outcome tapped = Finger().Click(*button); !tapped) ADD_FAILURE() << tapped.problem;
    // Some screens play a closing animation before their cheer: up to five
    // seconds of frames.
    for (int tick = 0; tick < 120; ++tick) {
        Ticks(1);
        if (std::string shown = FeedbackShown(screen); !shown.empty()) {
            Ticks(2);
            return shown;
        }
    }
    return "";
}

Outcome PlayThrough::TapToArrive(const platform::DisplayObject& button) {
    // Marked before the click, so that sounds the tap itself sets off count as part of the
    // arrival.
    soundsBeforeArrival = audio->Started().size();
    return Finger().Click(button);
}

std::vector<std::string> PlayThrough::StartedOnArrival() const {
    std::vector<std::string> started = audio->Started();
    // ClearSounds can leave the log shorter than the mark: with a mark of 5 and 2 sounds since,
    // the start would lie past the end, so the result is empty.
    if (soundsBeforeArrival >= started.size()) return {};
    return {started.begin() + static_cast<long>(soundsBeforeArrival), started.end()};
}

bool PlayThrough::IsPlaying(const std::string& path) const {
    const auto running = audio->RunningPaths();
    return std::find(running.begin(), running.end(), path) != running.end();
}

void PlayThrough::WaitForFeedbackToEnd() {
    // The feedback movies run three seconds (a chime and spoken words); a
    // second more for any that grows.
    Ticks(4 * 24);
}

::testing::AssertionResult Done(const Outcome& outcome) {
    if (outcome) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << outcome.problem;
}

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

// A missing child comes back as a problem for the caller to judge; nothing is failed here.
Outcome PlayThrough::Tap(Pinwheel::Base& screen, const std::string& name) {
    platform::DisplayObject* clip = screen.ChildByName(name);
    if (!clip) return Outcome::Problem(screen.crtLes + " has no " + name);
    return Finger().Click(*clip);
}

void PlayThrough::Link(Pinwheel::Base& screen, int from, int to) {
    // EXPECT rather than ASSERT, so the second point is tapped and reported even when the first
    // fails.
    for (int point : {from, to}) EXPECT_TRUE(Done(Tap(screen, Name("btn", point)))) << Name("btn", point);
}

void PlayThrough::ExpectLinksJudged(Pinwheel::Base& screen, const std::vector<LinkCase>& cases) {
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the links of the previous case, so each case is judged on its own links alone.
        ASSERT_TRUE(Done(Tap(screen, "btnRestart")));
        for (auto [from, to] : c.links) Link(screen, from, to);
        EXPECT_EQ(Check(screen), c.feedback);
        // The feedback must be over before the next case restarts and checks the same screen.
        WaitForFeedbackToEnd();
    }
}

void PlayThrough::ExpectTrayPiecesFitAFinger(const platform::Clip& panel, int count) const {
    for (int i = 0; i < count; ++i) {
        const platform::Clip* piece = panel.ClipByName(Name("btn", i));
        if (!piece) {
            ADD_FAILURE() << "the tray has no " << Name("btn", i);
            // Goes on to the next piece, so one run reports all the missing and undersized ones.
            continue;
        }
        const platform::Rect box = piece->Bounds(nullptr);
        // The shorter side decides: a piece of 200 by 50 fails, one of 56 by 56 passes.
        EXPECT_GE(std::min(box.width, box.height), 56) << Name("btn", i) << " is too small for a finger";
    }
}

// Reads the whole log since the last ClearSounds, so clearing earlier narrows what this covers.
void PlayThrough::ExpectEveryFileFound() const {
    for (const auto& entry : audio->Log()) EXPECT_NE(entry.action, "fail") << entry.path;
}

}  // namespace playthrough
