// The largest movie this program agrees to read and build. A file beyond
// these is treated as broken: it would only be a mistake or an attack, and
// building it could exhaust memory or the stack.
#pragma once

#include <cstddef>

namespace platform::movie {

struct MovieLimits {
    static constexpr std::size_t fileBytes = 16u << 20;
    static constexpr int jsonDepth = 100;
    static constexpr int symbols = 20000;
    static constexpr int frames = 10000;
    static constexpr int layersPerSymbol = 1000;
    static constexpr int childrenPerSymbol = 10000;
    static constexpr int childrenPerMovie = 200000;
    static constexpr int labelsPerSymbol = 10000;
    static constexpr int actionsPerSymbol = 10000;
    // Display objects one instance of a symbol may need, nested ones included.
    static constexpr long objectsPerInstance = 200000;
    // Symbols inside symbols inside symbols...
    static constexpr int nesting = 64;
    static constexpr std::size_t nameBytes = 256;
    static constexpr std::size_t pathBytes = 1024;
    static constexpr std::size_t textBytes = 10000;
    static constexpr std::size_t pathDataBytes = 1000000;
    static constexpr int polygonPoints = 100000;
    static constexpr double coordinate = 1e6;  // positions, sizes, path numbers
    static constexpr double scale = 1e4;
    static constexpr double angle = 1e5;  // degrees
    static constexpr double lineWidth = 1000;
    static constexpr double fontSize = 1000;
    static constexpr double frameRate = 120;
    static constexpr double stageSide = 10000;
    static constexpr int imageSide = 8192;
    static constexpr long imagePixels = 4096L * 4096L;
    static constexpr long moviePixels = 64L * 1024L * 1024L;  // all pictures of one movie
    static constexpr int images = 10000;
};

}  // namespace platform::movie
