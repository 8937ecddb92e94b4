// The grown-up's settings file, settings.ini in the user's configuration
// folder: lines of `name = value` under a [pinwheel] heading, with # or ;
// comments. Reading never fails the program: a missing file means the
// defaults, and a line that cannot be read keeps that setting's default
// and says so, naming the file and the line. Writing is atomic: a reader
// (or a crash half-way) sees the old file or the new one, never a mix.
#pragma once

#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/ParentSettings.h"

namespace app {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    // $XDG_CONFIG_HOME/pinwheel/settings.ini, or ~/.config/pinwheel/settings.ini
    // when that variable is unset or not an absolute path (as the XDG rules
    // say); nothing, with the reason, when there is no home folder either.
    static std::optional<std::filesystem::path> DefaultPath(std::string* problem);

    const std::filesystem::path& Path() const { return path; }

    struct ReadResult {
        bool found = false;
        // One line each, naming the file (and the line when there is one).
        std::vector<std::string> problems;
    };
    // Reads the file's settings over `settings`.
    ReadResult ReadInto(ParentSettings& settings) const;

    // Writes every setting: a temporary file beside it, flushed to the disk,
    // then renamed over it. Makes the folder when it is missing. False with
    // the reason; the old file is then untouched.
    bool Write(const ParentSettings& settings, std::string* error) const;

    // The file's text for the settings.
    static std::string Text(const ParentSettings& settings);

    // A file larger than this is not a settings file.
    static constexpr std::uintmax_t maxBytes = 64 * 1024;
    // At most this many problems are listed one by one.
    static constexpr std::size_t maxProblems = 8;

private:
    // The problem of one line, if it has one.
    std::optional<std::string> ReadLine(std::string_view line, int number, ParentSettings& settings) const;
    std::string Where(int line) const;

    std::filesystem::path path;
};

}  // namespace app
