// One drawing of a clip under construction: a shape item with fluent fill
// and stroke setters, so that a recipe reads "a circle, sun-coloured, with an
// ink outline". Made by the Draw helpers; converts to the movie's shape item.
#pragma once

#include <cstdint>

#include "platform/movie/MovieData.h"

namespace art {

class Drawing {
public:
    Drawing() = default;
    explicit Drawing(platform::movie::ShapeItem item) : item(std::move(item)) {}

    Drawing& Fill(std::uint32_t colour, double alpha = 1);
    Drawing& Stroke(double thickness, std::uint32_t colour, double alpha = 1);
    Drawing& NoFill();
    Drawing& NoStroke();

    const platform::movie::ShapeItem& Item() const { return item; }
    operator const platform::movie::ShapeItem&() const { return item; }

private:
    platform::movie::ShapeItem item;
};

}  // namespace art
