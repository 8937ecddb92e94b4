// Content set 18, game 3: a reveal without a template. Five covers mc0 ..
// mc4 open (frame 2) when tapped; once all are open the button `btn`
// appears. Its first tap hides the covers and shows the picture `mmc` at
// frame 1, every later tap steps `mmc` one frame on, and at its last frame
// it stays. Nothing is judged: the wired Check answers nothing, so the
// movie shows no Check button.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"

namespace Codes::Set18 {

class game3 : public Pinwheel::Base {
public:
    static constexpr int covers = 5;
    static constexpr int closed = 1, open = 2;

    game3();
    void InitGame() override;
    void Restart() override;

private:
    void Open(platform::Clip& cover);
    void OnButton();
    bool AllOpen() const;
    void ShowCovers(bool shown) const;

    Pinwheel::Games::ClipList::Clips mcs;
    platform::Ref<platform::Clip> btn;
    platform::Ref<platform::Clip> mmc;
    Pinwheel::Games::HandlerLife life;
};

}  // namespace Codes::Set18
