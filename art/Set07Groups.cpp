#include "art/Set07Groups.h"

namespace art::Set07 {

void DrawGroup(ClipDraft& clip, Thing thing, int count, double cx, double cy, double room) {
    if (count <= 1) {
        Things::Draw(clip, thing, cx, cy, room * 0.55);
        return;
    }
    // Arrangements of 2 and 4 span one step across, the others two.
    const bool oneStep = count == 2 || count == 4;
    const double each = count <= 4 ? room * 0.32 : room * 0.25;
    const double step = oneStep ? room * 0.4 : room * 0.29;
    Things::DrawMany(clip, thing, count, cx, cy, each, step);
}

}  // namespace art::Set07
