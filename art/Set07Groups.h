// Groups to count on a card, shared by the number lessons 7 and 8: `count`
// of a thing arranged like dots on a die, sized so that any count up to
// ten stays inside a card of `room` pixels.
#pragma once

#include "art/ContentArt.h"

namespace art::Set07 {

void DrawGroup(ClipDraft& clip, Thing thing, int count, double cx, double cy, double room);

}  // namespace art::Set07
