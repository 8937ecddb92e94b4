// Writes a test movie through the movie writer, creating its folder.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/movie/MovieData.h"
#include "platform/movie/MovieWriter.h"

namespace shell {

inline void WriteMovie(const platform::movie::Movie& movie, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (auto error = platform::movie::MovieWriter::WriteFile(movie, path)) throw std::runtime_error(path + ": " + *error);
}

}  // namespace shell
