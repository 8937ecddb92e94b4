// Content set 23, first exploration: two buttons switch views. btnT0 hides
// the six children of `mc` (r1 .. r6), shows R1 .. R6 and the numeral `num`
// and plays game sound 1; btnT1 hides `num`, adds R7 and plays game sound 2.
// Restart stops the sound and shows the first view again.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set23 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int sixChildren = 6;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void ShowFirstView() const;
    void ShowSix();
    void ShowSeventh();
    void SetRowsVisible(int count, bool visible) const;

    Pinwheel::Games::ClipList::Clips drops;  // r1 .. r6 inside mc
    Pinwheel::Games::ClipList::Clips rows;   // R1 .. R7
    platform::Ref<platform::Clip> num;
};

}  // namespace Codes::Set23
