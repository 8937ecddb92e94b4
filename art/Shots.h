// Pictures of the generated screens, for a person to look at: the volume
// index (both pages, with and without the intro panel), a lesson menu, and
// a moment of each cheer and fail movie, rendered from the files as written.
#pragma once

#include <string>

namespace art {

class Shots {
public:
    // Renders from the application folder appFolder into PNGs in pngFolder;
    // false (with a line on stderr) when a movie cannot be shown.
    static bool Take(const std::string& appFolder, const std::string& pngFolder);
};

}  // namespace art
