// The shapes of lessons 13 and 14 (finding shapes, fitting shapes): flat
// figures with a name that their hints match by, drawn as one region so
// that they serve as pieces, patches, outlines and holes alike, and the
// pictures those lessons draw that the kit lacks (a clock, a plate, a
// window, a gift, a cracker). Set14.cpp uses them too.
#pragma once

#include <cstdint>
#include <string>

#include "art/ClipDraft.h"
#include "art/Drawing.h"
#include "art/MovieDraft.h"

namespace art {

enum class Shape { Circle, Square, Triangle, Rectangle, Star, Heart, Diamond, HalfCircle, Oval, Hexagon };

class Shapes {
public:
    static std::string Name(Shape shape);
    // The figure as one fillable region fitting a square of `size` around (cx, cy).
    static Drawing Region(Shape shape, double cx, double cy, double size);
    // The figure filled in its colour with an ink outline.
    static void Draw(ClipDraft& clip, Shape shape, double cx, double cy, double size, std::uint32_t colour);
    // A symbol of the figure around (0, 0), made once per movie.
    static ClipDraft& Symbol(MovieDraft& movie, Shape shape, double size, std::uint32_t colour);
    // The figure's place: a sunken, softly dashed outline to fit it into.
    static ClipDraft& Outline(MovieDraft& movie, Shape shape, double size);

    // Round things and square things, each fitting a square of `size`.
    static void Clock(ClipDraft& clip, double cx, double cy, double size);
    static void Plate(ClipDraft& clip, double cx, double cy, double size);
    static void Window(ClipDraft& clip, double cx, double cy, double size);
    static void Gift(ClipDraft& clip, double cx, double cy, double size);
    static void Cracker(ClipDraft& clip, double cx, double cy, double size);
};

}  // namespace art
