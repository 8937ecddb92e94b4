// Content set 7, first exploration: four closed number boxes btn0..btn3 and
// an animation mc. btnT0 opens every box (frame 2) and puts mc back on its
// rest frame; btnT1 plays mc from its frame 2. Restart closes the boxes and
// rests mc; it is not called at start, so the movie's frames stand.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set07 {

class tanmi1 : public Pinwheel::Base {
public:
    static constexpr int boxes = 4;

    tanmi1();
    void InitGame() override;
    void Restart() override;

private:
    void OpenBoxes() const;
    void PlayAnimation() const;
    void ShowBoxes(int frame) const;

    Pinwheel::Games::ClipList::Clips pictures;
    platform::Ref<platform::Clip> mc;
};

}  // namespace Codes::Set07
