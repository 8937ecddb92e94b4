/*
 * Plays a small generated movie through scripts, in two ways. The PlayerSession tests work inside
 * this process and check the lines reported, the error texts and the pixels of the shots; the
 * PinwheelPlay tests start the built program through the shell and check its exit status, output
 * and files. A shared fixture folder holds a lamp that turns from red to green when clicked, if
 * its class is known. The program tests are skipped when the binary is absent.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cairo.h>

#include <fstream>
#include <sstream>

#include "SoundFiles.h"
#include "platform/ClassRegistry.h"
#include "platform/PlayerSession.h"

using namespace platform;

namespace {

// A lamp that lights (shows its frame 2) when clicked: the fixture's one class.
class Lamp : public Clip {
public:
    Lamp() {
        AddListener(EventType::Click, [this](Event&) { StopAt(2); });
    }
};

// A white stage with one lamp, red until lit green, and a sound at frame 1.
// The lamp's class is named only when asked, as the player binary does not
// know it.
std::string FixtureMovie(bool withClass) {
    // Frames count from 1. The stop at frame 1 holds the lamp on its red rectangle, which ends
    // there, while the green one begins at frame 2, so just one shows at a time. Without the class
    // key the lamp has no click listener and stays red. It covers x 100 to 300 and y 100 to 200;
    // the pixel checks look inside and outside that area.
    return std::string(R"({
  "frameRate": 12,
  "root": "main",
  "symbols": [
    {"id": "main",
     "actions": [{"frame": 1, "do": "sound", "sound": "Volume3/Sounds/hello.mp3"}],
     "layers": [{"children": [
       {"shape": {"rect": [0, 0, 1280, 720], "fill": "#ffffff"}},
       {"name": "lamp", "symbol": "Lamp", "x": 100, "y": 100}
     ]}]},
    {"id": "Lamp", )") +
           (withClass ? R"("class": "DesktopTest::Lamp", )" : "") + R"("frames": 2,
     "actions": [{"frame": 1, "do": "stop"}],
     "layers": [{"children": [
       {"shape": {"rect": [0, 0, 200, 100], "fill": "#ff0000"}, "lastFrame": 1},
       {"shape": {"rect": [0, 0, 200, 100], "fill": "#00ff00"}, "firstFrame": 2}
     ]}]}
  ]
})";
}

struct FixtureFolder {
    explicit FixtureFolder(bool withClass) {
        std::filesystem::create_directories(folder / "Volume3/Sounds");
        std::ofstream(folder / "index.movie.json") << FixtureMovie(withClass);
        // If the tone cannot be written this is false, though the movie still names the sound; the
        // session test then expects the missing-file line instead.
        haveSound = soundfiles::WriteToneMp3(folder / "Volume3/Sounds/hello.mp3", 300);
    }
    soundfiles::ScratchFolder folder{"player-app"};
    bool haveSound = false;
};

// 0xRRGGBB of a pixel of a PNG; 0xFF000000 when it cannot be read.
std::uint32_t PixelOf(const std::string& png, int x, int y) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    // Real results are masked to 24 bits, so this value cannot equal a colour.
    std::uint32_t value = 0xFF000000;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // The stride is in bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels. x and y must lie inside the picture.
        const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        value = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    cairo_surface_destroy(surface);
    return value;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(PlayerSession, AScriptOnAFixtureFolderClicksTheLampAndItsShotShowsItLit) {
    ClassRegistry::Instance().Register<Lamp>("DesktopTest::Lamp");
    FixtureFolder app(true);
    std::vector<std::string> out;
    PlayerSession session(app.folder.path.string(), [&](const std::string& line) { out.push_back(line); });
    std::string error;
    ASSERT_TRUE(session.Start("index.movie.json", &error)) << error;
    EXPECT_EQ(session.GetStage().FrameRate(), 12) << "the main movie's rate drives the clock";

    const std::string before = (app.folder / "before.png").string();
    const std::string after = (app.folder / "after.png").string();
    // The wait is virtual time: at 12 frames a second 500 ms is 6 frames, and it outlasts the 300
    // ms sound, whose end is expected below.
    const auto outcome = session.Player().RunText("shot " + before + "\nclick lamp\nwait 500\nshot " + after + "\n");
    ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.message;

    EXPECT_EQ(PixelOf(before, 200, 150), 0xFF0000u);
    EXPECT_EQ(PixelOf(after, 200, 150), 0x00FF00u);
    EXPECT_EQ(PixelOf(after, 50, 50), 0xFFFFFFu);
    EXPECT_EQ(PixelOf(after, 350, 150), 0xFFFFFFu);

    EXPECT_TRUE(Has(out, "load index.movie.json"));
    EXPECT_TRUE(Has(out, "shot " + after));
    if (app.haveSound) {
        // The frame-1 sound started when the movie was built and ended by itself on the virtual clock.
        EXPECT_TRUE(Has(out, "play Volume3/Sounds/hello.mp3"));
        EXPECT_TRUE(Has(out, "end Volume3/Sounds/hello.mp3"));
    } else {
        EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const std::string& l) {
            return l.rfind("debug sound Volume3/Sounds/hello.mp3: no such file", 0) == 0;
        }));
    }
}

TEST(PlayerSession, ABrokenMainMovieStopsTheStartNamingTheFileAndThePlace) {
    soundfiles::ScratchFolder folder{"player-broken"};
    std::ofstream(folder / "index.movie.json") << "{\n  \"root\": \"main\",\n  \"symbols\": [\n";
    PlayerSession session(folder.path.string(), [](const std::string&) {});
    std::string error;
    EXPECT_FALSE(session.Start("index.movie.json", &error));
    EXPECT_NE(error.find("index.movie.json"), std::string::npos) << error;
    EXPECT_NE(error.find("line"), std::string::npos) << error;
    EXPECT_FALSE(session.Start("missing.movie.json", &error));
    EXPECT_NE(error.find("missing.movie.json"), std::string::npos) << error;
}

// --- The pinwheel-play program itself ---

namespace {
struct RunResult {
    int status = -1;
    std::string out, err;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs in `scratch`, which holds the script and receives the output.
RunResult RunPlayer(const soundfiles::ScratchFolder& scratch, const std::string& arguments, const std::string& script) {
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scratch / "script.txt") << script;
    // The arguments go to the shell unquoted, so they may hold several words or a redirection;
    // relative names in them resolve in scratch because of the cd. Each run overwrites out.txt and
    // err.txt.
    const std::string command = "cd '" + scratch.path.string() + "' && '" PINWHEEL_BIN_DIR "/pinwheel-play' " +
                                arguments + " >out.txt 2>err.txt";
    RunResult result;
    const int raw = std::system(command.c_str());
    // system returns a wait status, not the exit code, so it has to be unpacked before it can be
    // compared with 1 or 2.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadText(scratch / "out.txt");
    result.err = ReadText(scratch / "err.txt");
    return result;
}
}  // namespace

// Exit status 1 stands for a script that failed or an application folder without its movie, 2 for
// a wrong command line.
TEST(PinwheelPlay, RunsAScriptAndExitsNonZeroNamingTheFaultyLine) {
    if (!std::filesystem::exists(PINWHEEL_BIN_DIR "/pinwheel-play")) GTEST_SKIP() << "pinwheel-play is not built";
    FixtureFolder app(false);
    soundfiles::ScratchFolder here{"player-cwd"};
    const std::string appArg = "--app '" + app.folder.path.string() + "' ";

    auto good = RunPlayer(here, appArg + "script.txt", "# the lamp has no class here\nclick lamp\nshot s.png\n");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("load index.movie.json\n"), std::string::npos) << good.out;
    EXPECT_NE(good.out.find("shot s.png\n"), std::string::npos) << good.out;
    // The picture lands where the player was started, not in the application folder.
    EXPECT_EQ(PixelOf((here / "s.png").string(), 200, 150), 0xFF0000u);
    EXPECT_FALSE(std::filesystem::exists(app.folder / "s.png"));

    auto unknown = RunPlayer(here, appArg + "script.txt", "click lamp\nclick btn7\nshot never.png\n");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("script.txt line 2: unknown name \"btn7\""), std::string::npos) << unknown.err;
    EXPECT_FALSE(std::filesystem::exists(here / "never.png"));

    // The dash makes the player read the script from standard input, and the message names that
    // instead of a file.
    auto fromInput = RunPlayer(here, appArg + "- < script.txt", "wait 100\nhop\n");
    EXPECT_EQ(fromInput.status, 1);
    EXPECT_NE(fromInput.err.find("standard input line 2: unknown command \"hop\""), std::string::npos) << fromInput.err;

    soundfiles::ScratchFolder empty{"player-empty"};
    auto noCourse = RunPlayer(empty, "--app '" + empty.path.string() + "' script.txt", "tick\n");
    EXPECT_EQ(noCourse.status, 1);
    EXPECT_NE(noCourse.err.find("Volume3"), std::string::npos) << noCourse.err;

    auto usage = RunPlayer(here, appArg, "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("usage: pinwheel-play"), std::string::npos) << usage.err;
}

// The cheer and fail movies are chosen at random, so only a fixed seed lets
// a script print the same on every run: twelve Checks of an empty game of
// lesson 1 each pick one of the fail movies.
TEST(PinwheelPlay, AScriptRunTwicePrintsTheSameLines) {
    if (!std::filesystem::exists(PINWHEEL_BIN_DIR "/pinwheel-play") ||
        !std::filesystem::exists(PINWHEEL_BIN_DIR "/Volume3"))
        GTEST_SKIP() << "pinwheel-play or the asset set is not built";
    soundfiles::ScratchFolder here{"player-seed"};
    std::string script = "click mcIntro.btn\nwait 400\nclick btn0\nwait 400\nclick a3\nwait 600\n";
    for (int i = 0; i < 12; ++i) script += "click btnCheck\nwait 3000\n";
    // The leading newline ties a match to the start of a line; searching on from at + 1 finds the
    // next one.
    const auto countFeedback = [](const std::string& out) {
        std::size_t count = 0;
        for (std::size_t at = out.find("\nload Volume3/Shared/Swfs/"); at != std::string::npos;
             at = out.find("\nload Volume3/Shared/Swfs/", at + 1))
            ++count;
        return count;
    };

    // Each text is pasted in front of the script name, so an option brings its own trailing blank.
    // Runs are compared within a seed, not across seeds.
    for (const std::string seed : {"", "--seed 4242 "}) {
        const RunResult first = RunPlayer(here, seed + "script.txt", script);
        const RunResult second = RunPlayer(here, seed + "script.txt", script);
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(countFeedback(first.out), 12u) << "every Check answers with a movie\n" << first.out;
        EXPECT_EQ(first.out, second.out) << "seed \"" << seed << "\"";
    }

    // In the first case the script name itself is taken as the seed. 4294967296 is 2^32, one more
    // than 32 unsigned bits can hold.
    for (const char* wrong : {"--seed", "--seed -1", "--seed 12x", "--seed 4294967296"}) {
        const RunResult refused = RunPlayer(here, std::string(wrong) + " script.txt", script);
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_NE(refused.err.find("--seed needs a whole number"), std::string::npos) << wrong << ": " << refused.err;
    }
}
