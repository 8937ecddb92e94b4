// Writes the movie data model as a movie file (docs/movie-format.md). Only
// values that differ from the defaults are written, so files stay short;
// what the reader makes of the text equals the movie that was written.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/movie/MovieData.h"

namespace platform::movie {

class MovieWriter {
public:
    static nlohmann::ordered_json ToJson(const Movie& movie);
    // The file's text: indented, members in a fixed order.
    static std::string Write(const Movie& movie);
    // Writes the file; the reason when it cannot be written.
    static std::optional<std::string> WriteFile(const Movie& movie, const std::string& path);
};

}  // namespace platform::movie
