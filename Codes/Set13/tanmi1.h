// Content set 13, first exploration: four pictures a1 to a4 of two frames,
// hidden (fully transparent, frame 1) until a button is tapped: b1 shows
// their frame 2, b2 their frame 1. Restart hides them again. The pictures
// share their names with the lesson menu's entries; they have no handlers
// of their own and lie over the screen's page, so a tap on one stays on
// this screen.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set13 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void Show(double alpha, int frame) const;

    Pinwheel::Games::ClipList::Clips pictures;
};

}  // namespace Codes::Set13
