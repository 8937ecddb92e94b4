/*
 * Drives the shell on a stage without a window and records what its screens do. SetUp clears the
 * shared state, moves into the generated asset folder and builds a stage with a recording audio
 * backend; TearDown undoes this. A test then goes inwards step by step, with StartIndex,
 * OpenLesson and OpenEntry, each of which needs the one before it. Clicks go through the stage's
 * pointer events, and ticks let loading finish. The test screens count their calls in the one
 * ScreenLog behind Log(), which the tests read.
 */
#include "shell/ShellTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Codes/Registry.h"
#include "Pinwheel/Settings.h"
#include "platform/ClassRegistry.h"
#include "shell/ShellAssets.h"

namespace shell {
namespace {
using Pinwheel::ScreenInfo;
using Pinwheel::TitleSound;

const std::vector<std::string> allButtons = {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"};

// The registry is shared by the whole program while SetUp runs for each test, so the work is done
// only once.
void RegisterTestClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = platform::ClassRegistry::Instance();
    Codes::RegisterClasses(registry);
    // The info is captured by value because the factory outlives this call and is used again for
    // every new screen.
    auto screen = [&](const std::string& activity, ScreenInfo info) {
        registry.Register("Test::" + activity, [info] { return platform::Owner<platform::Clip>(new TestScreen(info)); });
    };
    // The names after the button list are the Prev and Next targets. Together they link game1,
    // game2, game3 and game7 into one chain.
    screen("qingjing", {"Qingjing", TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}});
    screen("tanmi1", {"TanMi1", TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "", "TanMi2"});
    screen("tanmi2", {"TanMi2", TitleSound::Silent, {"btnIntro", "btnReturn", "btnPrev"}, "TanMi1"});
    screen("game1", {"Game1", TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "", "Game2"});
    screen("game2", {"Game2", TitleSound::Silent, allButtons, "Game1", "Game3"});
    // Its Next names an activity that has no movie.
    screen("game7", {"Game7", TitleSound::Play, allButtons, "Game3", "Game8"});
    // Wired with an empty Next target; sets up its game before its title plays.
    screen("baobao", {"Baobao", TitleSound::Play, {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnNext"}, "", "",
                      Pinwheel::SetupOrder::GameFirst});
    registry.Register("Test::game3", [] { return platform::Owner<platform::Clip>(new BusyScreen()); });
}
}  // namespace

ScreenLog& Log() {
    static ScreenLog log;
    return log;
}

TestScreen::TestScreen(ScreenInfo info) : Base(std::move(info)) { ++Log().constructed; }

void TestScreen::InitGame() {
    ++Log().inits;
    Log().initLabels.push_back(crtLes);
    // The channel is null until Common has played something, so it is tested first. An empty
    // string means that nothing was playing at this moment.
    Log().soundAtInit = common.channel && common.channel->IsPlaying() ? common.channel->Path() : "";
}

void TestScreen::Restart() {
    ++Log().restarts;
    Log().soundAtRestart = common.channel && common.channel->IsPlaying() ? common.channel->Path() : "";
}

void TestScreen::Check() {
    ++Log().checks;
    // The test picks the cheer by setting this log field before it clicks the check button.
    ShowCheer(Log().cheer);
}

BusyScreen::BusyScreen() : TestScreen({"Game3", TitleSound::Silent, allButtons, "Game2", "Game7"}) {}

// Starts one of each kind of thing that could outlive a screen: a timer, a frame action, a tick
// handler and a sound. The base call comes first so that this screen is counted like the others.
void BusyScreen::InitGame() {
    TestScreen::InitGame();
    platform::Stage* stage = GetStage();
    stage->SetTimeout(1000, *this, [] { ++Log().timerRuns; });
    AddFrameAction(2, [] { ++Log().frameActionRuns; });
    if (platform::Clip* piece = ClipByName("piece"))
        piece->AddListener(platform::EventType::FrameTick, [](platform::Event&) { ++Log().tickRuns; });
    // Bypasses Common, so Common's own stopping does not reach this sound; Scope() ties it to the
    // movie instead.
    stage->GetAudio().Play(common.mainDir + "Sounds/Game3_Sd1.mp3", Scope());
}

void ShellTest::SetUp() {
    Log() = ScreenLog{};
    Pinwheel::Settings::Current() = {};
    Pinwheel::Common::ResetForTests();
    const std::string& app = AssetFolder();
    // Must be read before the next line changes it, so that TearDown can go back.
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(app);
    platform::MovieHolder::SetApplicationFolder(app);
    RegisterTestClasses();
    // Made before the stage, so that whatever the stage writes is captured too.
    debug = std::make_unique<platform::DebugCapture>();
    stage = std::make_unique<platform::Stage>(1280, 720, 24);
    auto backend = std::make_unique<platform::RecordingAudio>();
    // Taken before the move, which leaves the unique_ptr empty. The stage owns the backend, so
    // this pointer is good only as long as the stage.
    audio = backend.get();
    stage->SetAudioBackend(std::move(backend));
}

void ShellTest::TearDown() {
    // PINWHEEL_SHOW_DEBUG=1 prints what a test wrote to the debug output.
    if (std::getenv("PINWHEEL_SHOW_DEBUG"))
        for (const std::string& line : debug->Lines()) std::printf("  debug: %s\n", line.c_str());
    // The stage goes first: its screens are destroyed while the debug capture still exists, and
    // before Common and the settings are reset.
    stage.reset();
    Pinwheel::Common::ResetForTests();
    Pinwheel::Settings::Current() = {};
    debug.reset();
    std::filesystem::current_path(previousFolder);
}

void ShellTest::Ticks(int n) {
    for (int i = 0; i < n; ++i) stage->Tick();
}

// Clicks the centre of the clip's box in stage coordinates: a 40 by 40 button at (10, 10) is hit
// at (30, 30). The clip must not be covered there, since the stage decides what receives the
// events.
void ShellTest::Click(const platform::DisplayObject& clip) {
    const platform::Rect box = clip.Bounds(nullptr);
    const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    stage->PointerMove(centre);
    stage->PointerDown(centre);
    stage->PointerUp(centre);
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void ShellTest::Click(platform::Clip& parent, const std::string& childName) {
    platform::DisplayObject* child = parent.ChildByName(childName);
    ASSERT_NE(child, nullptr) << "no clip " << childName << " in " << parent.Name();
    Click(*child);
}

Codes::Index& ShellTest::StartIndex() {
    auto& holder = stage->Root().Add(platform::Make<platform::MovieHolder>());
    mainHolder = platform::Ref<platform::MovieHolder>(&holder);
    holder.Load("index.movie.json");
    Ticks(2);
    return IndexScreen();
}

// Throws because a fatal ASSERT works only in functions returning void.
Codes::Index& ShellTest::IndexScreen() {
    auto* index = mainHolder ? dynamic_cast<Codes::Index*>(mainHolder->LoadedRoot()) : nullptr;
    if (!index) throw std::runtime_error("the main movie did not load as Codes::Index");
    return *index;
}

void ShellTest::OpenLesson(int buttonNumber) {
    Click(IndexScreen(), "btn" + std::to_string(buttonNumber));
    Ticks(2);
}

// Null when no lesson is open, or when the last child is not a movie holder or has loaded nothing.
platform::Clip* ShellTest::MenuRoot() {
    platform::Clip* lessons = IndexScreen().ClipByName("lesContainer");
    if (!lessons || lessons->NumChildren() == 0) return nullptr;
    auto* holder = dynamic_cast<platform::MovieHolder*>(lessons->ChildAt(lessons->NumChildren() - 1));
    return holder ? holder->LoadedRoot() : nullptr;
}

platform::Clip& ShellTest::Container() {
    platform::Clip* menu = MenuRoot();
    platform::Clip* container = menu ? menu->ClipByName("container") : nullptr;
    if (!container) throw std::runtime_error("no lesson menu container");
    return *container;
}

platform::Clip& ShellTest::Host() {
    platform::Clip* host = Container().ClipByName("host");
    if (!host) throw std::runtime_error("no host");
    return *host;
}

// Entries count from 1, and a lesson menu must be open because its root is used unchecked.
void ShellTest::OpenEntry(int entry) {
    Click(*MenuRoot(), "a" + std::to_string(entry));
    Ticks(2);
}

// Searches from the top down, so the uppermost screen wins, and gives null if host holds none.
Pinwheel::Base* ShellTest::Screen() {
    platform::Clip& host = Host();
    for (int i = host.NumChildren() - 1; i >= 0; --i)
        if (auto* screen = dynamic_cast<Pinwheel::Base*>(host.ChildAt(i))) return screen;
    return nullptr;
}

// Compares the whole path, so it must be spelled exactly as it was when played.
bool ShellTest::IsRunning(const std::string& path) const {
    const auto running = audio->RunningPaths();
    return std::find(running.begin(), running.end(), path) != running.end();
}

}  // namespace shell
