// What is wrong with a movie file and where: the file (as the program names
// it, from the application folder), the place in it (a JSON pointer such as
// /symbols/3/layers/0/children/2, or "line 12, column 5" for syntax) and
// the problem. Describe() gives the one debug line a broken movie writes.
#pragma once

#include <string>

namespace platform::movie {

struct MovieError {
    std::string file;
    std::string place;
    std::string message;

    // "movie FILE: PLACE: MESSAGE" (the place left out when there is none).
    std::string Describe() const;
    friend bool operator==(const MovieError&, const MovieError&) = default;
};

}  // namespace platform::movie
