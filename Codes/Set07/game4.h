// Content set 7, game 4: six pairs of number boxes on one screen with two
// modes. Each box is a patch btnA<i> (coloured by frames from the palette
// btnC0..btnC2) and has a choice button btn<i> below it. The pairs of equal
// boxes (0/1 and 6/7) are coloured alike; in the other four pairs the box
// with more is marked (btn2, btn4, btn8, btn10). Colouring mode lets only
// the patches answer, marking mode only the choices: a palette button
// switches to colouring, the crayon color0 to marking (its frame 2 shows it
// held). Restart and the end of setup start in colouring mode.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/Click_RadioBtn.h"
#include "Pinwheel/Games/Print_Jump.h"

namespace Codes::Set07 {

class game4 : public Pinwheel::Base {
public:
    static constexpr int boxes = 12, colours = 3;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    enum class Mode { Colouring, Marking };
    void SwitchTo(Mode mode) const;
    // Both boxes of a pair show the same frame (the same colour, or none).
    bool Alike(int first, int second) const;

    Pinwheel::Games::Click_RadioBtn radio;
    Pinwheel::Games::Print_Jump jump;
    Pinwheel::Games::ClipList::Clips choices;
    Pinwheel::Games::ClipList::Clips patches;
    Pinwheel::Games::ClipList::Clips palette;
    platform::Ref<platform::Clip> color;
};

}  // namespace Codes::Set07
