// Reads movie files (docs/movie-format.md) into the movie data model. Every
// problem, from a syntax error to a symbol that contains itself, comes back
// as one MovieError naming the file and the place; nothing is thrown and no
// input, however broken, crashes the reader.
#pragma once

#include <string>
#include <string_view>

#include "platform/movie/MovieData.h"
#include "platform/movie/PathResolver.h"
#include "platform/movie/Result.h"

namespace platform::movie {

class MovieReader {
public:
    static constexpr const char* extension = ".movie.json";

    // fileName names the movie in errors (its path from the application folder).
    static Result<Movie> Parse(std::string_view text, const std::string& fileName);
    // Parse by way of a JSON document, as Parse does for every file that is
    // not plainly valid: slower, and the source of every error's wording.
    static Result<Movie> ParseThroughDocument(std::string_view text, const std::string& fileName);
    // Reads the file at fullPath (as the file system finds it).
    static Result<Movie> ReadFile(const std::string& fullPath, const std::string& fileName);
    // A movie by its path from the application folder: the path must stay
    // inside the folder and end in the movie extension.
    static Result<Movie> Load(const PathResolver& paths, const std::string& path);
};

}  // namespace platform::movie
