// Content set 11, the scene: a button (btn0) that, tapped once, hides
// itself and shows the picture mc0; only Restart brings the button back.
#pragma once

#include "Pinwheel/Base.h"
#include "platform/Ref.h"

namespace Codes::Set11 {

class qingjing : public Pinwheel::Base {
public:
    qingjing();
    void InitGame() override;
    void Restart() override;

private:
    // The picture shown and the button gone, or the other way round.
    void ShowPicture(bool shown) const;

    platform::Ref<platform::Clip> btn;
    platform::Ref<platform::Clip> picture;
};

}  // namespace Codes::Set11
