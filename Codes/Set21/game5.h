// Content set 21, game 5: twenty link points in neighbouring pairs, each
// even-numbered button with the next one (btn0 with btn1 ... btn18 with
// btn19).
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set21 {

class game5 : public Pinwheel::Base {
public:
    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set21
