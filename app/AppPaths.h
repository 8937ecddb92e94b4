// Where the course program finds its files: the application folder holds the
// main movie and the volume folder beside it. By default it is the folder of
// the executable, where the build writes the asset set; `--app DIR` points
// elsewhere. Shared by the program and its tools.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace app {

// The main movie, relative to the application folder.
inline constexpr const char* kMainMovie = "index.movie.json";
// The volume folder, relative to the application folder.
inline constexpr const char* kVolumeFolder = "Volume3";

// The folder of the running executable (Linux /proc; else from argv[0]).
inline std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    const std::filesystem::path given = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    return ec ? std::filesystem::current_path(ec) : given.parent_path();
}

// The application folder: `chosen` (from --app) when given, else the
// executable's folder.
inline std::filesystem::path ApplicationFolder(const std::string& chosen, const char* argv0) {
    if (!chosen.empty()) {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(chosen, ec);
        return ec ? std::filesystem::path(chosen) : full;
    }
    return ExecutableFolder(argv0);
}

// What is missing from the application folder, said plainly; empty when
// both the volume folder and the main movie are there.
inline std::string MissingFromApplicationFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path volume = folder / kVolumeFolder;
    const std::filesystem::path movie = folder / kMainMovie;
    if (!std::filesystem::is_directory(volume, ec))
        return "The course files are missing: there is no folder " + volume.string() +
               ".\nBuild the asset set (scripts/run does) or name the folder that holds " + kVolumeFolder +
               " with --app DIR.";
    if (!std::filesystem::is_regular_file(movie, ec))
        return "The course's main movie is missing: there is no file " + movie.string() + ".";
    return {};
}

}  // namespace app
