/*
 * Joins an error's parts into one line, skipping an empty place.
 */
#include "platform/movie/MovieError.h"

namespace platform::movie {

std::string MovieError::Describe() const {
    std::string line = "movie " + file + ": ";
    if (!place.empty()) line += place + ": ";
    return line + message;
}

}  // namespace platform::movie
