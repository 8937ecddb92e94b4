#include "art/Shots.h"

#include <cstdio>

namespace art {

bool Shots::Take(const std::string& appFolder, const std::string& pngFolder) {
    std::fprintf(stderr, "pinwheel-art: shots are not available yet\n");
    return false;
}

}  // namespace art
