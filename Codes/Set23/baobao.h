// Content set 23, the further activity: ten link points in two columns,
// btn0 .. btn4 with the numerals 3 to 7 that the screen writes into their
// `txt`, each to be linked with the card of that many: btn0 with btn8, btn1
// with btn9, btn2 with btn7, btn3 with btn6, btn4 with btn5.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set23 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    void WriteNumerals() const;

    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set23
