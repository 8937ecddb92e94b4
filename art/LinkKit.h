// The cards of the linking screens: a card with its face and a red point
// on the side its line leaves by, so that it reads "a line goes from here".
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "art/ContentArt.h"

namespace art {

class LinkKit {
public:
    // The side of a link card that its point sits on; None for a card that
    // takes lines from anywhere.
    enum class Side { Left, Right, Top, Bottom, None };
    // A paper card of width x height with its face (drawn once, as
    // `symbolId`) and its point. A null hint leaves the card unjudged.
    static Placed Card(ContentScreen& screen, const std::string& name, const std::string& symbolId, double width,
                       double height, Side side, const ContentScreen::Face& face, platform::Point at,
                       nlohmann::json hint, std::uint32_t card = Colours::paper);
    // A square card showing one thing in one colour.
    static Placed ThingCard(ContentScreen& screen, const std::string& name, Thing thing, std::uint32_t colour,
                            double size, Side side, platform::Point at, nlohmann::json hint);
    // Where the point of a card of width x height sits, from its centre.
    static platform::Point PointOf(Side side, double width, double height);
};

}  // namespace art
