// Content set 1, game 1: six pieces, two of each of three kinds, dropped
// onto six slots. Check judges the kinds, not the slots: it shows the three
// areas that lie around the slot pairs (hiding the slots) for 1900 ms and
// asks that each pair of pieces lies in its area.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/Drag_Classify.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set01 {

class game1 : public Pinwheel::Base {
public:
    static constexpr double areasShownMs = 1900;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Areas shown and slots hidden while checking, or the other way round.
    void ShowAreas(bool shown) const;

    Pinwheel::Games::Drag_Fill fill;
    Pinwheel::Games::Drag_Classify sort;
    Pinwheel::Games::ClipList::Clips areas;
    Pinwheel::Games::ClipList::Clips slots;
};

}  // namespace Codes::Set01
