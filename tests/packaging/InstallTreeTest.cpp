// The tree that `cmake --install` lays out: the program, the course beside
// it under share/pinwheel, the menu entry, the icons, the metadata and the
// manual page, each where a Debian desktop finds it; the desktop's own
// validators accept the entry and the metadata; and the installed program
// finds its course there and starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "packaging/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// The shell that std::system starts answers through the exit status of `command -v`, so nothing is
// printed. The name goes in unquoted and must be a single plain word.
bool HasTool(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

// Returns the raw wait status of std::system, so compare it with 0 only: on Linux an exit status
// of 1 comes back as 256. The log lies in the working directory and each call overwrites it, so it
// holds the output of the latest command alone.
int RunQuietly(const std::string& command) { return std::system((command + " >install-tree.log 2>&1").c_str()); }

// The install runs once for the whole suite and the tests share its tree, so they must not change
// it. Each test asserts `installed` first, because a failed install is only recorded here and not
// reported.
class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = fs::temp_directory_path() / ("pinwheel-install-" + std::to_string(::getpid()));
        // A tree left behind by an earlier process with the same id would let the file checks pass
        // on stale files.
        fs::remove_all(prefix);
        // `cmake --install` wants the build folder itself, so PINWHEEL_BIN_DIR has to name a
        // direct subfolder of it, without a trailing slash.
        const fs::path build = fs::path(PINWHEEL_BIN_DIR).parent_path();
        installed = RunQuietly("cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "'") == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    static inline fs::path prefix;
    static inline bool installed = false;
};

TEST_F(InstallTree, PutsEveryPartWhereTheDesktopLooks) {
    ASSERT_TRUE(installed) << "cmake --install failed; see install-tree.log";
    // EXPECT rather than ASSERT lets one run list every missing part.
    for (const char* part : {"bin/pinwheel", "share/pinwheel/index.movie.json", "share/pinwheel/Volume3/lession1/caidan.movie.json",
                             "share/applications/org.pinwheel.Pinwheel.desktop",
                             "share/metainfo/org.pinwheel.Pinwheel.metainfo.xml",
                             "share/icons/hicolor/scalable/apps/pinwheel.svg", "share/icons/hicolor/16x16/apps/pinwheel.png",
                             "share/icons/hicolor/48x48/apps/pinwheel.png", "share/icons/hicolor/256x256/apps/pinwheel.png",
                             "share/man/man1/pinwheel.1.gz", "share/doc/pinwheel/copyright"})
        EXPECT_TRUE(fs::is_regular_file(prefix / part)) << part;
}

TEST_F(InstallTree, TheMenuEntryValidates) {
    ASSERT_TRUE(installed);
    // A machine without the validator skips the test; only a validator that runs and objects fails
    // it.
    if (!HasTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is missing (apt-get install desktop-file-utils)";
    EXPECT_EQ(RunQuietly("desktop-file-validate '" + (prefix / "share/applications/org.pinwheel.Pinwheel.desktop").string() + "'"), 0)
        << "see install-tree.log";
}

TEST_F(InstallTree, TheMetadataValidates) {
    ASSERT_TRUE(installed);
    if (!HasTool("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing (apt-get install appstream)";
    // With --no-net the verdict does not depend on a network connection.
    EXPECT_EQ(RunQuietly("appstreamcli validate --no-net '" +
                  (prefix / "share/metainfo/org.pinwheel.Pinwheel.metainfo.xml").string() + "'"),
              0)
        << "see install-tree.log";
}

TEST_F(InstallTree, TheInstalledProgramFindsItsCourseUnlessToldOtherwise) {
    ASSERT_TRUE(installed);
    packaging::ScratchFolder scratch("install-run");
    const fs::path program = prefix / "bin/pinwheel";
    const fs::path installedCourse = prefix / "share/pinwheel";
    const fs::path buildCourse = fs::path(PINWHEEL_BIN_DIR);
    // Points the program at a configuration folder in the scratch folder, so the settings of
    // whoever runs the tests play no part.
    const std::string config = "XDG_CONFIG_HOME=" + (scratch.path / "config").string();
    struct Case {
        const char* what;
        std::vector<std::string> arguments, environment;
        fs::path course;
        int status;
    };
    // A bare PINWHEEL_APP_DIR unsets the variable, so one exported in the tester's shell cannot
    // leak in. /nowhere would show up in the reported course if the environment won over --app.
    const Case cases[] = {
        {"on its own", {}, {"PINWHEEL_APP_DIR"}, installedCourse, 0},
        {"the environment names a folder", {}, {"PINWHEEL_APP_DIR=" + buildCourse.string()}, buildCourse, 0},
        {"--app goes before the environment", {"--app", buildCourse.string()}, {"PINWHEEL_APP_DIR=/nowhere"}, buildCourse, 0},
        {"an empty variable counts as none", {}, {"PINWHEEL_APP_DIR="}, installedCourse, 0},
        {"a folder without the course", {}, {"PINWHEEL_APP_DIR=" + scratch.path.string()}, scratch.path, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = {"--check"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::vector<std::string> environment = c.environment;
        environment.push_back(config);
        const packaging::Ran ran = packaging::RunProgram(program, arguments, environment, scratch.path);
        EXPECT_EQ(ran.status, c.status) << ran.err;
        // For the last case this looks for "course: ", the scratch folder and " (incomplete)", so
        // the folder asked for is reported even when it is unusable.
        EXPECT_NE(ran.out.find("course: " + c.course.string() + (c.status == 0 ? " (complete)" : " (incomplete)")),
                  std::string::npos)
            << ran.out;
        if (c.status != 0) {
            EXPECT_NE(ran.err.find("there is no folder " + (c.course / "Volume3").string()), std::string::npos) << ran.err;
        }
    }
}

// Started headless, the installed program opens the course and runs until
// it is stopped; a first run leaves the default settings for a grown-up.
TEST_F(InstallTree, TheInstalledProgramStartsAndRunsUntilStopped) {
    ASSERT_TRUE(installed);
    packaging::ScratchFolder scratch("install-start");
    const fs::path config = scratch.path / "config";
    const packaging::Ran ran = packaging::RunProgram(
        prefix / "bin/pinwheel", {"--window"},
        {"PINWHEEL_APP_DIR", "XDG_CONFIG_HOME=" + config.string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
        scratch.path, "timeout 2");
    // `timeout 2` gives 124 when it had to stop the program after two seconds. A crash or an early
    // exit would give another status.
    EXPECT_EQ(ran.status, 124) << "it ended by itself:\n" << ran.err;
    EXPECT_EQ(ran.err.find("pinwheel: "), std::string::npos) << ran.err;
    // ReadWhole gives an empty string for a file that is not there, so the next check also fails
    // when no settings were written.
    const std::string settings = packaging::ReadWhole(config / "pinwheel/settings.ini");
    EXPECT_NE(settings.find("kiosk = no"), std::string::npos) << settings;
}

}  // namespace
