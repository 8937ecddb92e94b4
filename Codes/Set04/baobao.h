// Content set 4, the further activity: five groups that count themselves
// when their button is tapped (btn i plays mc i from frame 2), and ten link
// points (capital B: Btn0-Btn9) to link in pairs, Btn0 with Btn1, Btn2 with
// Btn3 ... Btn8 with Btn9.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/Link_Single.h"

namespace Codes::Set04 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int animations = 5;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    void PlayAnimationOf(const platform::Clip& button) const;

    Pinwheel::Games::ClipList::Clips mcs;
    Pinwheel::Games::Link_Single links;
};

}  // namespace Codes::Set04
