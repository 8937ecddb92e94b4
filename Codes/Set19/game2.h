// Content set 19, game 2: eighteen patches in four rows, coloured from a
// red, a green and a blue palette button. The template's own key is not
// judged; Check counts the coloured patches of each row instead, in any
// colours: 2 of btn0-2, 3 of btn3-7, 4 of btn8-11 and 5 of btn12-17.
#pragma once

#include <cstdint>
#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set19 {

class game2 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
    static constexpr int patches = 18;

    // A row of patches and how many of them must be coloured.
    struct Run {
        int first, last, coloured;
    };
    static const std::vector<Run>& Runs();

    game2();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // The patches of the run that carry a colour; a patch the movie lacks
    // counts as uncoloured, with a debug line.
    int ColouredIn(const Run& run) const;

    Pinwheel::Games::Print_Color print;
};

}  // namespace Codes::Set19
