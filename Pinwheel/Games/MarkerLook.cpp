/*
 * Changes a marker clip's look by adding or removing one glow filter and by playing a short
 * rotation. Wiggle saves the resting transform and registers a tick listener; Turn applies one
 * offset per tick and unregisters the listener after the last. A nonzero wiggleTick means a wiggle
 * is running.
 */
#include "Pinwheel/Games/MarkerLook.h"

#include <algorithm>

namespace Pinwheel::Games {

void MarkerLook::ShowPickedUp() {
    platform::Clip* clip = marker.Get();
    if (!clip) return;
    std::vector<platform::GlowFilter> filters = clip->Filters();
    if (std::find(filters.begin(), filters.end(), pickedUpGlow) != filters.end()) return;
    filters.push_back(pickedUpGlow);
    clip->SetFilters(std::move(filters));
}

void MarkerLook::PutDown() {
    platform::Clip* clip = marker.Get();
    if (!clip) return;
    std::vector<platform::GlowFilter> filters = clip->Filters();
    if (std::erase(filters, pickedUpGlow) > 0) clip->SetFilters(std::move(filters));
}

void MarkerLook::Wiggle() {
    platform::Clip* clip = marker.Get();
    if (!clip || wiggleTick != 0) return;
    rest = clip->GetTransform();
    nextTurn = 0;
    // The weak pointer keeps the listener from prolonging this object's life; a tick after its end
    // does nothing.
    wiggleTick = clip->AddListener(platform::EventType::FrameTick, [weak = weak_from_this()](platform::Event&) {
        if (const std::shared_ptr<MarkerLook> look = weak.lock()) look->Turn();
    });
}

// The turns go through the timeline's own writes, so the marker stays as
// free for its movie as it was, and it ends exactly at rest.
void MarkerLook::Turn() {
    platform::Clip* clip = marker.Get();
    if (!clip || nextTurn >= wiggleTurns.size()) return;
    // Each turn starts from rest, so offsets don't add up: a rest of 10 degrees gives 19, then 24.
    platform::Transform turned = rest;
    turned.rotation = platform::NormaliseDegrees(rest.rotation + wiggleTurns[nextTurn]);
    clip->ApplyTimelineState(turned, clip->Alpha(), clip->Visible());
    if (++nextTurn < wiggleTurns.size()) return;
    clip->RemoveListener(wiggleTick);
    wiggleTick = 0;
}

}  // namespace Pinwheel::Games
