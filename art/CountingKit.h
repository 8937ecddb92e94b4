// The numbers of the counting screens: groups of things to count (as on a
// die, or in rows of five as on a ten-frame) and the cards that show them,
// numeral cards drawn with their number, numeral pieces and number slots of
// the number-slot games (whose text child `txt` the template fills in),
// each placed with its hint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/ContentArt.h"

namespace art {

class CountingKit {
public:
    // `count` of the thing arranged like dots on a die, sized so that any
    // count up to ten stays inside `room` pixels around (cx, cy).
    static void Group(ClipDraft& clip, Thing thing, int count, double cx, double cy, double room);
    // `count` of the thing in rows of five, each `size` big and `step` apart,
    // centred on (cx, cy): up to five in one row, beyond five a full row on
    // top and the rest below it from the left, as on a ten-frame.
    static void Rows(ClipDraft& clip, Thing thing, int count, double cx, double cy, double size, double step);
    // The places of such rows, in steps from their centre.
    static std::vector<platform::Point> RowPlaces(int count);
    // How a group card lays out its things: up to five as on a die and
    // beyond five in rows of five, or in rows of five whatever the count.
    enum class Layout { Die, Rows };
    // A paper card of width x height with `count` of the thing, as big as
    // the card allows, one size whatever the count in a row layout, so that
    // cards differ in how many, not how big.
    static ClipDraft& GroupCard(MovieDraft& movie, Thing thing, int count, double width, double height,
                                Layout layout = Layout::Die);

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
