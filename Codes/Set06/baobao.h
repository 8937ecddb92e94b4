// Content set 6, the further activity: ten pieces b0 .. b9 moved freely and
// stood in a row in falling order, b9 on the left and b0 on the right.
// Check compares only x: b9.x <= b8.x <= ... <= b0.x, equal x passing.
#pragma once

#include <vector>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"

namespace Codes::Set06 {

class baobao : public Pinwheel::Base {
public:
    static constexpr int pieces = 10;

    baobao();
    void InitGame() override;
    void Restart() override;
    void Check() override;

private:
    // Every neighbouring pair of the listed order stands left to right.
    bool InFallingOrder() const;

    Pinwheel::Games::Drag_Free_NoCopy free;
    // b9, b8, ..., b0.
    std::vector<platform::Ref<platform::Clip>> order;
};

}  // namespace Codes::Set06
