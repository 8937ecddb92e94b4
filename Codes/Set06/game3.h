// Content set 6, game 3 (and game 4, which differs only in where its
// pictures are numbered from): ten buttons tapped in order; btn0 opens the
// sequence and btn1 .. btn9 each show the next of nine pictures (line1 ..
// line9 here). Check asks that all nine are shown.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Click_ShowPic.h"

namespace Codes::Set06 {

class game3 : public Pinwheel::Base {
public:
    game3();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    // The label and targets, and the number of the first picture.
    game3(Pinwheel::ScreenInfo info, int firstPicture);

private:
    Pinwheel::Games::Click_ShowPic pictures;
    int firstPicture;
};

}  // namespace Codes::Set06
