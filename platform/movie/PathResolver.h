// Turns the paths that movies and the program name (a movie file, a
// picture, a sound) into files inside the application folder. A path is
// relative, uses "/" between folders and may climb with ".." as long as it
// stays inside the folder; absolute paths, paths that climb out and links
// that lead outside are refused with the reason.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/movie/Result.h"

namespace platform::movie {

struct ResolvedPath {
    std::string relative;  // normalised, from the application folder ("Volume3/Shared/Sounds/Sd_DJ.mp3")
    std::string full;      // the file to open
};

class PathResolver {
public:
    // An empty folder is the current folder.
    explicit PathResolver(std::string applicationFolder);

    // `path` taken relative to `folder`, itself a normalised folder path from
    // the application folder ("" or "Volume3/lession4/").
    Result<ResolvedPath, std::string> Resolve(const std::string& folder, const std::string& path) const;
    const std::string& ApplicationFolder() const { return applicationFolder; }

    // The folder part of a relative file path, with its trailing "/" ("" for a bare name).
    static std::string FolderOf(const std::string& relativeFile);

private:
    bool LeadsOutside(const std::string& full) const;
    std::string applicationFolder;
    // The folder with its links followed, found at the first path that
    // needs it: a movie's pictures and sounds would otherwise each walk it again.
    // (So one resolver serves one thread.)
    mutable std::optional<std::filesystem::path> canonicalFolder;
};

}  // namespace platform::movie
