// The grown-up's settings of the course program, through the program itself:
// the settings file in the user's configuration folder is read and
// written, a broken one gives clear messages and the defaults, flags
// override it for one run, and a command line it cannot follow ends with
// status 2. `--check` prints the settings in force without opening a window.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "packaging/RunProgram.h"

namespace packaging {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string>;

// The keys serve twice: as the names --check prints and, with "--" in front, as flags the help
// must mention. The values are spelled as --check prints them.
const Values defaults = {{"guided", "no"},
                         {"kiosk", "no"},
                         {"volume", "100"},
                         {"mute", "no"},
                         {"letterbox-follows-page", "yes"},
                         {"letterbox-colour", "000000"}};

// The `name = value` lines of --check.
Values SettingsOf(const std::string& check) {
    Values values;
    std::istringstream lines(check);
    const std::regex setting(R"(^([a-z-]+) = (.*)$)");
    std::smatch match;
    // Lines of another shape, such as "settings file: ...", do not match and are dropped. A name
    // printed twice keeps its last value. `match` points into `line`, so it must be used before
    // the next getline.
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, match, setting)) values[match[1]] = match[2];
    return values;
}

// `values` is a copy, so the base map stays as it was. A misspelt name in `changes` is added as a
// new entry and makes the comparison fail.
Values With(Values values, const Values& changes) {
    for (const auto& [name, value] : changes) values[name] = value;
    return values;
}

// Each test gets a fresh fixture and so an empty scratch folder. The `config` folder is only named
// here, not created, and several tests rely on its absence. `scratch` must stay the first member,
// because the paths below are built from it.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running at all.
        if (!fs::exists(program)) GTEST_SKIP() << program << " is not built (it needs SDL2 and SDL2_mixer)";
    }
    Ran Run(const std::vector<std::string>& arguments) {
        // Both folders that can lead to a settings file point into the scratch folder, and the
        // bare PINWHEEL_APP_DIR unsets that variable.
        return RunProgram(program, arguments, {"XDG_CONFIG_HOME=" + config.string(), "HOME=" + home.string(), "PINWHEEL_APP_DIR"},
                          scratch.path);
    }
    // Leaves the whole run in `last`, so a test can look at stderr after comparing the values. The
    // next call overwrites it. Status 0 is expected here even for a broken settings file.
    Values Check(const std::vector<std::string>& flags = {}) {
        std::vector<std::string> arguments = {"--check"};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        last = Run(arguments);
        EXPECT_EQ(last.status, 0) << last.err;
        return SettingsOf(last.out);
    }
    void WriteSettings(const std::string& text) {
        fs::create_directories(file.parent_path());
        // Opening truncates, so each call replaces the earlier text. The unnamed stream closes at
        // the end of the statement, which puts the text in the file before the program starts.
        std::ofstream(file, std::ios::binary) << text;
    }

    ScratchFolder scratch{"settings"};
    const fs::path program = fs::path(PINWHEEL_BIN_DIR) / "pinwheel";
    const fs::path config = scratch.path / "config";
    const fs::path home = scratch.path / "home";
    const fs::path file = config / "pinwheel" / "settings.ini";
    Ran last;
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsHoldAndNothingIsWrittenByACheck) {
    // Has to come first, since it fills `last` for the checks below.
    EXPECT_EQ(Check(), defaults);
    EXPECT_NE(last.out.find("settings file: " + file.string() + " (not there"), std::string::npos) << last.out;
    EXPECT_EQ(last.err, "");
    EXPECT_FALSE(fs::exists(config)) << "--check only looks";
}

TEST_F(SettingsFileTest, TheFileIsReadAndFlagsOverrideItForOneRun) {
    // Packs the tolerated spellings into one file: both comment signs, a section heading, a CRLF
    // ending, leading blanks, no blanks around the equals sign, capitals, and a colour with a
    // leading #.
    const std::string text =
        "# chosen by a parent\n[pinwheel]\nguided = yes\r\n  kiosk=ON\nvolume = 30\nletterbox-colour = #1a2B3c\n\n; done\n";
    WriteSettings(text);
    // --check prints one fixed form whatever the file used: ON becomes yes, and #1a2B3c becomes
    // 1A2B3C.
    EXPECT_EQ(Check(), With(defaults, {{"guided", "yes"}, {"kiosk", "yes"}, {"volume", "30"}, {"letterbox-colour", "1A2B3C"}}));
    EXPECT_EQ(last.err, "");

    struct Case {
        std::vector<std::string> flags;
        Values changes;
    };
    const Case cases[] = {
        {{"--no-kiosk", "--volume=80"}, {{"kiosk", "no"}, {"volume", "80"}}},
        {{"--volume", "0", "--mute"}, {{"volume", "0"}, {"mute", "yes"}}},
        {{"--kiosk=no", "--guided=off"}, {{"kiosk", "no"}, {"guided", "no"}}},
        {{"--no-letterbox-follows-page", "--letterbox-colour", "FFFFFF"}, {{"letterbox-follows-page", "no"}, {"letterbox-colour", "FFFFFF"}}},
        // The last of two flags for one setting wins.
        {{"--mute", "--no-mute", "--volume=5", "--volume=6"}, {{"mute", "no"}, {"volume", "6"}}},
    };
    // The base is what the file gives, not the defaults. With --no-kiosk --volume=80, kiosk goes
    // from yes to no and volume from 30 to 80, while guided stays yes and the colour 1A2B3C.
    const Values fromFile = Check();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.front());
        EXPECT_EQ(Check(c.flags), With(fromFile, c.changes));
    }
    EXPECT_EQ(ReadWhole(file), text) << "flags change one run, never the file";
}

TEST_F(SettingsFileTest, ABrokenFileSaysWhatIsWrongAndKeepsTheDefaults) {
    struct Case {
        const char* what;
        std::string text;
        Values changes;                     // what the good lines still set
        std::vector<std::string> messages;  // in stderr
    };
    // The literal is split after \x7f because the E of ELF would otherwise be read as a further
    // hex digit.
    const char binaryBytes[] = "\x7f" "ELF\x02\x01\x01\0\0\0\x1b[2J\xff\xfe\n\0\0\x89PNG";
    // The explicit length keeps the zero bytes inside the text, where a plain C string would end
    // at the first one. The 1 taken off is the closing zero.
    const std::string binary(binaryBytes, sizeof binaryBytes - 1);
    const Case cases[] = {
        {"a bad value among good lines", "kiosk = yes\nvolume = loud\nmute = yes\n",
         {{"kiosk", "yes"}, {"mute", "yes"}},
         {"line 2: volume must be a whole number from 0 to 100, not \"loud\""}},
        {"values out of range", "volume = 101\nvolume = -1\nguided = maybe\nletterbox-colour = 12345G\n", {},
         {"line 1: volume", "line 2: volume", "line 3: guided must be yes or no", "line 4: letterbox-colour must be a colour"}},
        {"a line that is no setting and an unknown name", "kiosk\nsound = 4\nvolume = 7\n", {{"volume", "7"}},
         {"line 1: \"kiosk\" is not a setting", "line 2: no setting is called \"sound\""}},
        {"a binary file", binary, {}, {"line 1:"}},
        {"a file far too large", std::string(200 * 1024, '#'), {}, {"204800 bytes is too large for a settings file; using the defaults"}},
        {"a JSON file", "{\"kiosk\": true}\n", {}, {"line 1:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.text);
        EXPECT_EQ(Check(), With(defaults, c.changes));
        // Some messages are only beginnings, so the rest of the wording can change without failing
        // the test.
        for (const std::string& message : c.messages)
            EXPECT_NE(last.err.find("settings file " + file.string() + ": " + message), std::string::npos) << last.err;
        // The binary case contains this escape byte, which a terminal would obey if a message
        // quoted it unchanged.
        EXPECT_EQ(last.err.find('\x1b'), std::string::npos) << "the file's bytes never reach the terminal raw";
    }

    // A folder where the file should be.
    fs::remove(file);
    // The plain file from the last case had to go first, since a folder cannot be made where a
    // file stands.
    fs::create_directories(file);
    EXPECT_EQ(Check(), defaults);
    EXPECT_NE(last.err.find("not a file; using the defaults"), std::string::npos) << last.err;
}

TEST_F(SettingsFileTest, AFileWithManyBrokenLinesListsAFewAndCountsTheRest) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "nonsense\n";
    // The good line comes after all the broken ones, so it takes effect only if reading goes on
    // once the messages stop being listed.
    WriteSettings(text + "volume = 9\n");
    EXPECT_EQ(Check(), With(defaults, {{"volume", "9"}}));
    // 50 broken lines less the 42 counted here leave 8 listed one by one. The good volume line is
    // not in the count.
    EXPECT_NE(last.err.find("and 42 more lines that cannot be read"), std::string::npos) << last.err;
    // Eight messages and the closing count make nine lines, which leaves a little room below the
    // limit of 12.
    EXPECT_LT(std::count(last.err.begin(), last.err.end(), '\n'), 12);
}

TEST_F(SettingsFileTest, SavingWritesWhatTheNextRunReadsIntoAMissingFolder) {
    // The save has to create the folders itself, so they must not exist yet.
    ASSERT_FALSE(fs::exists(config));
    const Ran saved = Run({"--save-settings", "--kiosk", "--volume", "45", "--no-letterbox-follows-page"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find(file.string()), std::string::npos);
    const Values expected = With(defaults, {{"kiosk", "yes"}, {"volume", "45"}, {"letterbox-follows-page", "no"}});
    EXPECT_EQ(Check(), expected);
    EXPECT_EQ(last.err, "");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
    // Saving again replaces the file whole, as readable as it was, and
    // leaves no temporary file.
    fs::permissions(file, fs::perms(0600));
    // The mode was narrowed to 0600 just before, so a save that gave the new file a standard mode
    // would show below. Only --guided is passed: kiosk, volume and letterbox-follows-page must
    // come from the file saved earlier.
    ASSERT_EQ(Run({"--save-settings", "--guided"}).status, 0);
    EXPECT_EQ(Check(), With(expected, {{"guided", "yes"}}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    // Counts the folder's entries; settings.ini is the one allowed, and a leftover temporary file
    // would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeFailsTheSaveAndKeepsTheOldFile) {
    // A plain file stands where the program's folder would go.
    fs::create_directories(config);
    // A file in the folder's place blocks the save even for root, whom a read-only folder would
    // not stop.
    std::ofstream(config / "pinwheel") << "not a folder";
    const Ran saved = Run({"--save-settings", "--kiosk"});
    // A save that fails gives 1, apart from the 2 that stands for a bad command line.
    EXPECT_EQ(saved.status, 1);
    EXPECT_NE(saved.err.find("cannot write the settings file " + file.string()), std::string::npos) << saved.err;
    EXPECT_EQ(ReadWhole(config / "pinwheel"), "not a folder");
}

TEST_F(SettingsFileTest, TheFileLiesInTheConfigurationFolderTheEnvironmentNames) {
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        fs::path expected;
    };
    // An XDG_CONFIG_HOME that is unset, empty or relative counts as none, and the path then falls
    // back to .config under HOME. The bare name in the second case is what unsets it.
    const Case cases[] = {
        {"XDG_CONFIG_HOME", {"XDG_CONFIG_HOME=" + config.string(), "HOME=" + home.string()}, file},
        {"no XDG_CONFIG_HOME", {"XDG_CONFIG_HOME", "HOME=" + home.string()}, home / ".config/pinwheel/settings.ini"},
        {"an empty XDG_CONFIG_HOME", {"XDG_CONFIG_HOME=", "HOME=" + home.string()}, home / ".config/pinwheel/settings.ini"},
        {"a relative XDG_CONFIG_HOME", {"XDG_CONFIG_HOME=conf", "HOME=" + home.string()}, home / ".config/pinwheel/settings.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ran ran = RunProgram(program, {"--check"}, c.environment, scratch.path);
        EXPECT_EQ(ran.status, 0) << ran.err;
        // The blank after the path ends it, so a longer path that merely starts the same does not
        // match.
        EXPECT_NE(ran.out.find("settings file: " + c.expected.string() + " "), std::string::npos) << ran.out;
    }
}

TEST_F(SettingsFileTest, ACommandLineThatCannotBeFollowedEndsWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Only yes/no settings have a --no- form, and that form takes no value. A missing value and an
    // empty one get different messages: --volume "needs" a number, while --volume= is told that ""
    // is not one. The seed's upper limit is the largest unsigned 32-bit number, so 4294967296 is
    // the first one refused.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--guided", "--fullscreen"}, "unknown option --fullscreen"},
        {{"--no-volume"}, "unknown option --no-volume"},
        {{"--no-kiosk=yes"}, "unknown option --no-kiosk"},
        {{"-x"}, "unexpected argument \"-x\""},
        {{"lesson3"}, "unexpected argument \"lesson3\""},
        {{"--"}, "unexpected argument \"--\""},
        {{"--volume"}, "--volume needs a whole number from 0 to 100"},
        {{"--volume", "101"}, "--volume must be a whole number from 0 to 100, not \"101\""},
        {{"--volume=4.5"}, "--volume must be a whole number from 0 to 100, not \"4.5\""},
        {{"--volume="}, "--volume must be a whole number from 0 to 100, not \"\""},
        {{"--kiosk=maybe"}, "--kiosk must be yes or no"},
        {{"--letterbox-colour", "red"}, "--letterbox-colour must be a colour RRGGBB"},
        {{"--app"}, "--app needs a folder"},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "-1"}, "--seed must be a number from 0 to 4294967295, not \"-1\""},
        {{"--seed=4294967296"}, "--seed must be a number from 0 to 4294967295, not \"4294967296\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const Ran ran = Run(c.arguments);
        EXPECT_EQ(ran.status, 2);
        EXPECT_NE(ran.err.find(std::string("pinwheel: ") + c.message), std::string::npos) << ran.err;
        EXPECT_NE(ran.err.find("pinwheel --help"), std::string::npos);
        EXPECT_EQ(ran.out, "");
    }
    // One look after the loop covers all the cases, as they share this folder.
    EXPECT_FALSE(fs::exists(config)) << "nothing is written on a bad command line";
}

// The help, the manual page and the version say what the program does.
TEST_F(SettingsFileTest, HelpAndManualPageNameEveryFlagAndTheVersionIsTheProjects) {
    const Ran help = Run({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::string manual = ReadWhole(fs::path(PINWHEEL_SOURCE_DIR) / "packaging/pinwheel.1");
    std::set<std::string> flags;
    // A match stops at the first character that is neither a small letter nor a hyphen, so
    // --name=VALUE yields --name. The set then drops repeats.
    const std::regex flag(R"(--[a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), flag); it != std::sregex_iterator(); ++it)
        flags.insert(it->str());
    for (const auto& [name, value] : defaults) EXPECT_TRUE(flags.count("--" + name)) << "--help lacks --" << name;
    for (const std::string& each : flags) {
        std::string escaped;
        // The manual page's source writes each hyphen as \-, so --no-kiosk is looked for as
        // \-\-no\-kiosk.
        for (char c : each) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(escaped), std::string::npos) << "the manual page lacks " << each;
        // Every flag the help names is one the program takes.
        if (each != "--app" && each != "--letterbox-colour" && each != "--volume" && each != "--seed") {
            // The four flags left out need a value. The others run together with --check, so the
            // program reports and ends instead of opening the course, and any status but 2 means
            // the flag was understood.
            EXPECT_NE(Run({each, "--check"}).status, 2) << each;
        }
    }

    const std::string project = ReadWhole(fs::path(PINWHEEL_SOURCE_DIR) / "CMakeLists.txt");
    std::smatch version;
    // ASSERT, because version[1] is used below. The match points into `project`, which therefore
    // has to be a named string that outlives it.
    ASSERT_TRUE(std::regex_search(project, version, std::regex(R"(project\(Pinwheel VERSION ([0-9.]+))")));
    const Ran ran = Run({"--version"});
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "pinwheel " + version[1].str() + "\n");
    EXPECT_NE(manual.find("Pinwheel " + version[1].str()), std::string::npos) << "the manual page's version";
}

}  // namespace
}  // namespace packaging
