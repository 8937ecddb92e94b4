// Content set 5, game 5 (and game 7, which is configured the same): ten
// pieces onto ten slots, btn i onto area i. A right Check hides the pieces
// and plays the closing animation mcAnime from frame 2; the cheer comes when
// mcAnime reaches its last frame, where it stops. A wrong Check fails at
// once. Once the child leaves the screen (Return, Prev, Next) the animation
// stops, and its end shows nothing and plays nothing.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Fill.h"

namespace Codes::Set05 {

class game5 : public Pinwheel::Base {
public:
    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    // For the screens configured like this one, with their own label and targets.
    explicit game5(Pinwheel::ScreenInfo info);

private:
    void ShowPieces(bool shown) const;
    void OnAnimationEnd();
    // A tap on Return, Prev or Next: the screen is on its way out.
    void Leave();

    Pinwheel::Games::Drag_Fill fill;
    platform::Ref<platform::Clip> anime;
    bool leaving = false;
};

}  // namespace Codes::Set05
