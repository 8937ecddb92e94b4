// The tree that `cmake --install` lays out: the program, the course beside
// it under share/pinwheel, the menu entry, the icons, the metadata and the
// manual page, each where a Debian desktop finds it; and the desktop's own
// validators accept the entry and the metadata.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool HasTool(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

int RunQuietly(const std::string& command) { return std::system((command + " >install-tree.log 2>&1").c_str()); }

class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix = fs::temp_directory_path() / ("pinwheel-install-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        const fs::path build = fs::path(PINWHEEL_BIN_DIR).parent_path();
        installed = RunQuietly("cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "'") == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    static inline fs::path prefix;
    static inline bool installed = false;
};

TEST_F(InstallTree, PutsEveryPartWhereTheDesktopLooks) {
    ASSERT_TRUE(installed) << "cmake --install failed; see install-tree.log";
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
    if (!HasTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is missing (apt-get install desktop-file-utils)";
    EXPECT_EQ(RunQuietly("desktop-file-validate '" + (prefix / "share/applications/org.pinwheel.Pinwheel.desktop").string() + "'"), 0)
        << "see install-tree.log";
}

TEST_F(InstallTree, TheMetadataValidates) {
    ASSERT_TRUE(installed);
    if (!HasTool("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing (apt-get install appstream)";
    EXPECT_EQ(RunQuietly("appstreamcli validate --no-net '" +
                  (prefix / "share/metainfo/org.pinwheel.Pinwheel.metainfo.xml").string() + "'"),
              0)
        << "see install-tree.log";
}

}  // namespace
