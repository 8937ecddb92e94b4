// Reads a movie file straight into the movie data model in one pass over
// the text, without building a JSON document first. It is the reader's
// fast way for the files a program ships: it takes a movie only when the
// file is plainly valid to the last field (every field known and given
// once, every value of its type and range, values nested at most 100
// deep, nothing odd in the JSON), and
// then gives exactly the movie the checked reader would. For anything
// else it gives nothing and leaves the checked reader to find what is
// wrong and say where, so every error stays as that reader words it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/movie/MovieData.h"

namespace platform::movie {

class DirectMovieReader {
public:
    // The movie, or nothing when the file is not plainly valid (or memory ran out).
    static std::optional<Movie> Read(std::string_view text);
};

}  // namespace platform::movie
