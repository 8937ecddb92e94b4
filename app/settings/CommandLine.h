// The course program's command line: what to do (run, or answer --help,
// --version, --check or --save-settings and end), where the course is, and
// the settings of the settings file overridden for this run. A setting NAME
// is given as --NAME VALUE or --NAME=VALUE; a yes-or-no one also as --NAME
// (yes) and --no-NAME (no).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/settings/ParentSettings.h"

namespace app {

class CommandLine {
public:
    // What the program does, or the problem with the arguments (the
    // program then says it and ends with status 2).
    static std::variant<CommandLine, std::string> Parse(int argc, const char* const* argv);

    // The --help text.
    static std::string Usage();
    // "pinwheel VERSION", for --version.
    static std::string VersionLine();

    // The given settings over `settings`.
    void ApplyOverrides(ParentSettings& settings) const;

    bool help = false;
    bool version = false;
    // Print where the course and the settings are read from and the settings
    // in force, and end: 0 when the course is complete.
    bool check = false;
    // Write the settings in force (the file's, with the flags over them) to
    // the settings file, and end.
    bool saveSettings = false;
    bool window = false;
    std::string appFolder;
    // Seeds the choice among the cheer and fail movies, for a run that can
    // be repeated; none: chosen at random.
    std::optional<std::uint32_t> seed;

private:
    // One argument, with the one after it when it needs a value; false with
    // the problem.
    bool Take(std::string_view argument, const char* next, bool& usedNext, std::string& problem);
    bool TakeSetting(std::string_view name, std::string_view value, bool hasValue, const char* next, bool& usedNext,
                     std::string& problem);

    std::vector<std::pair<const SettingField*, std::string>> overrides;
};

}  // namespace app
