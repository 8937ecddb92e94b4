// Content set 5, the further activity: sixteen patches coloured from five
// palette colours, three patches for each colour and one more of colour 3.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Print_Color2.h"

namespace Codes::Set05 {

class baobao : public Pinwheel::Base {
public:
    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    Pinwheel::Games::Print_Color2 print;
};

}  // namespace Codes::Set05
