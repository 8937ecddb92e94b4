// Content set 22, first exploration: two views. View one is mc0 (an
// animation) with mc2, view two mc1 (an animation) with mc3. btnT0 shows
// view one, plays mc0 from frame 1 and tells game sound 1; btnT1 shows view
// two, plays mc1 from frame 1 and tells game sound 2. Restart shows view one
// again without touching any frame. At setup mc0 is left as it is.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set22 {

class tanmi1 : public Pinwheel::Base {
public:
    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void ShowFirstView() const;
    void ShowSecondView() const;
    void PlayFirst();
    void PlaySecond();
    void Show(int index, bool visible) const;

    Pinwheel::Games::ClipList::Clips pictures;  // mc0 to mc3
};

}  // namespace Codes::Set22
