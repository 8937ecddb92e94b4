// Small friendly pictures that many screens share: a star, a smiling sun, a
// balloon, a flower, an apple, a fish, a heart, a cloud, a face, a ball, a
// block, a house. Each is drawn into a clip around a centre point and fits a
// square of the given size; colours default to the course's palette.
#pragma once

#include <cstdint>

#include "art/ClipDraft.h"
#include "art/Colours.h"

namespace art {

enum class Mood { Happy, Kind, Wondering };

class Pictures {
public:
    static void Star(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::sun,
                     bool face = false);
    static void Sun(ClipDraft& clip, double cx, double cy, double size);
    static void Balloon(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour);
    static void Flower(ClipDraft& clip, double cx, double cy, double size, std::uint32_t petals = Colours::rose);
    static void Apple(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::red);
    static void Fish(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::sky);
    static void Heart(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::berry);
    static void Cloud(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::white);
    static void Face(ClipDraft& clip, double cx, double cy, double size, Mood mood,
                     std::uint32_t colour = Colours::butter);
    static void Ball(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::coral);
    static void Block(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour);
    static void House(ClipDraft& clip, double cx, double cy, double size, std::uint32_t colour = Colours::coral);
    // The course's mark: a pinwheel of four coloured blades on a stick.
    static void Pinwheel(ClipDraft& clip, double cx, double cy, double size, bool stick = true);

    static constexpr double outline = 3;  // ink outline width at size 100
};

}  // namespace art
