// The numbers of the counting screens: numeral cards drawn with their
// number, numeral pieces and number slots of the number-slot games (whose
// text child `txt` the template fills in), each placed with its hint.
#pragma once

#include <cstdint>
#include <string>

#include "art/ContentArt.h"

namespace art {

class CountingKit {
public:
    // A card of `size` square showing the numeral itself, drawn (not a
    // template's text) ("NumeralFace_7_96_FFE59A").
    static ClipDraft& NumeralFace(MovieDraft& movie, int number, double size, std::uint32_t card = Colours::butter);
    // The same with the number's dots under the numeral, for a child who
    // counts rather than reads.
    static ClipDraft& NumeralWithDots(MovieDraft& movie, int number, double size,
                                      std::uint32_t card = Colours::butter);

    // A numeral piece: the template writes its number into the text child
    // `txt`. Its hint is the number ("7").
    static Placed NumeralPiece(ContentScreen& screen, const std::string& name, int number, platform::Point at,
                               double size);
    // Whether a number slot shows the number that the check writes into it.
    // Hidden where the piece on the slot shows it and a slot that lost its
    // piece must show none.
    enum class Written { Shown, Hidden };
    // A number slot: a sunken place with an empty text child `txt` that the
    // number check writes into, placed where a numeral piece of the slot's
    // size shows its number; the group beside it shows which number.
    static Placed NumberSlot(ContentScreen& screen, const std::string& name, int number, platform::Point at,
                             double size, Written written = Written::Shown);
    // A number slot that shows its number as dots, with the written number
    // small below them.
    static Placed DotNumberSlot(ContentScreen& screen, const std::string& name, int number, platform::Point at,
                                double size);
};

}  // namespace art
