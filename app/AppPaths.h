// Where the course program finds its files: the application folder holds the
// main movie and the volume folder beside it. A build writes the asset set
// beside the executables; an installed program finds it under
// ../share/pinwheel beside its bin/ folder. `--app DIR` or the environment
// variable PINWHEEL_APP_DIR points elsewhere. Shared by the program and its
// tools.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace app {

// The main movie, relative to the application folder.
inline constexpr const char* kMainMovie = "index.movie.json";
// The volume folder, relative to the application folder.
inline constexpr const char* kVolumeFolder = "Volume3";
// The environment variable that names the application folder.
inline constexpr const char* kAppFolderVariable = "PINWHEEL_APP_DIR";
// Where an installed course lies, from the folder of the executable.
inline constexpr const char* kInstalledFolder = "../share/pinwheel";

// The folder of the running executable (Linux /proc; else from argv[0]).
inline std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    const std::filesystem::path given = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    return ec ? std::filesystem::current_path(ec) : given.parent_path();
}

inline std::filesystem::path Absolute(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(folder, ec);
    return ec ? std::filesystem::path(folder) : full.lexically_normal();
}

inline bool HoldsVolume(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / kVolumeFolder, ec);
}

// The application folder, first found of: `chosen` (from --app), the
// environment variable, the executable's folder when it holds the volume
// (a build), the installed folder beside it. With none of them holding the
// volume, the executable's folder, so that the message about what is
// missing names it.
inline std::filesystem::path ApplicationFolder(const std::string& chosen, const char* argv0) {
    if (!chosen.empty()) return Absolute(chosen);
    const char* fromEnvironment = std::getenv(kAppFolderVariable);
    if (fromEnvironment && *fromEnvironment) return Absolute(fromEnvironment);
    const std::filesystem::path beside = ExecutableFolder(argv0);
    if (HoldsVolume(beside)) return beside;
    const std::filesystem::path installed = (beside / kInstalledFolder).lexically_normal();
    if (HoldsVolume(installed)) return installed;
    return beside;
}

// What is missing from the application folder, said plainly; empty when
// both the volume folder and the main movie are there.
inline std::string MissingFromApplicationFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path volume = folder / kVolumeFolder;
    const std::filesystem::path movie = folder / kMainMovie;
    if (!std::filesystem::is_directory(volume, ec))
        return "The course files are missing: there is no folder " + volume.string() +
               ".\nBuild the asset set (scripts/run does), install the program (it looks in " + kInstalledFolder +
               " beside itself), or name the folder that holds " + kVolumeFolder + " with --app DIR or " +
               kAppFolderVariable + ".";
    if (!std::filesystem::is_regular_file(movie, ec))
        return "The course's main movie is missing: there is no file " + movie.string() + ".";
    return {};
}

}  // namespace app
