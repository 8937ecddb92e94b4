// A patch that the template colours by frames: frame 1 the picture in
// white, with the dot of the colour it wants on its body when it wants one;
// frame c + 2 the picture in colours[c]. Every frame stops, so the patch
// shows what it is told. `colours` are the screen's palette, in its order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/ContentArt.h"

namespace art {

class FramePatch {
public:
    // The picture of the patch in one colour: a symbol drawn around (0, 0).
    using Picture = std::function<ClipDraft&(std::uint32_t colour)>;
    // Where the dot sits on frame 1, from the picture's centre.
    struct Dot {
        double x, y, radius;
    };
    // The dot on a thing's body: a fish's a little smaller inside the curve
    // of its gill, clear of the eye; a balloon's on the body above its string.
    static Dot DotOn(Thing thing, double size);

    // A patch of the thing that wants `wanted`, its dot showing the colour.
    static Placed Wanting(ContentScreen& screen, const std::string& name, Thing thing, double size,
                          const std::vector<std::uint32_t>& colours, platform::Point at, std::uint32_t wanted);
    // A patch of the thing without a dot: hinted with `hint` (uncoloured,
    // any colour), or null for one that nothing judges.
    static Placed Plain(ContentScreen& screen, const std::string& name, Thing thing, double size,
                        const std::vector<std::uint32_t>& colours, platform::Point at, nlohmann::json hint);
    // Any picture, as symbol `id`; the dot, if any, in `dotColour`.
    static Placed Place(ContentScreen& screen, const std::string& name, const std::string& id,
                        const std::vector<std::uint32_t>& colours, const Picture& picture, std::optional<Dot> dot,
                        std::uint32_t dotColour, platform::Point at, nlohmann::json hint);
};

}  // namespace art
