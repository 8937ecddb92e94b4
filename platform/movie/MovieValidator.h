// Whether a movie can be built: every id unique and every instance of a
// defined symbol, no symbol containing itself, frames, labels, actions and
// keyframes inside their clip's frames, numbers finite, sizes and counts
// within MovieLimits. The reader checks every file it reads; the builder
// checks movies made in code the same way.
#pragma once

#include <optional>
#include <string>

#include "platform/movie/MovieData.h"
#include "platform/movie/MovieError.h"
#include "platform/movie/SymbolGraph.h"

namespace platform::movie {

class MovieValidator {
public:
    // The first problem found, named by the file name and a JSON pointer.
    static std::optional<MovieError> Check(const Movie& movie, const std::string& fileName);
    static std::optional<MovieError> Check(const Movie& movie, const SymbolGraph& graph, const std::string& fileName);
};

}  // namespace platform::movie
