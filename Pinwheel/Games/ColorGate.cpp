#include "Pinwheel/Games/ColorGate.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace Pinwheel::Games {

struct ColorGate::Look {
    bool open = false;
    platform::Ref<platform::Clip> color;
    // The wiggle in progress: the next turn to show, and the rest it ends at.
    std::size_t nextTurn = 0;
    platform::Transform rest;
    platform::ListenerId wiggleTick = 0;

    // Several gates may share one marker: it carries one glow however many
    // saw it picked up, and any of their Restarts puts it out.
    void PickUp() {
        open = true;
        platform::Clip* clip = color.Get();
        if (!clip) return;
        std::vector<platform::GlowFilter> filters = clip->Filters();
        if (std::find(filters.begin(), filters.end(), pickedUpGlow) != filters.end()) return;
        filters.push_back(pickedUpGlow);
        clip->SetFilters(std::move(filters));
    }

    void PutDown() {
        platform::Clip* clip = color.Get();
        if (!clip) return;
        std::vector<platform::GlowFilter> filters = clip->Filters();
        if (std::erase(filters, pickedUpGlow) > 0) clip->SetFilters(std::move(filters));
    }

    // The turns go through the timeline's own writes, so the marker stays
    // as free for its movie as it was, and it ends exactly at rest.
    void Wiggle(const std::shared_ptr<Look>& self) {
        platform::Clip* clip = color.Get();
        if (!clip || wiggleTick != 0) return;  // one wiggle at a time
        rest = clip->GetTransform();
        nextTurn = 0;
        const std::weak_ptr<Look> weak = self;
        wiggleTick = clip->AddListener(platform::EventType::FrameTick, [weak](platform::Event&) {
            if (const std::shared_ptr<Look> living = weak.lock()) living->Turn();
        });
    }

    void Turn() {
        platform::Clip* clip = color.Get();
        if (!clip) return;
        platform::Transform turned = rest;
        turned.rotation = platform::NormaliseDegrees(rest.rotation + wiggleTurns[nextTurn]);
        clip->ApplyTimelineState(turned, clip->Alpha(), clip->Visible());
        if (++nextTurn < wiggleTurns.size()) return;
        clip->RemoveListener(wiggleTick);
        wiggleTick = 0;
    }
};

ColorGate::ColorGate() : look(std::make_shared<Look>()) {}

bool ColorGate::IsOpen() const { return look->open; }

void ColorGate::SetOpen(bool value) { look->open = value; }

void ColorGate::OpenOnClick(platform::Clip* color, std::string_view owner) {
    if (!color) {
        platform::Debug(std::string(owner) + ": there is no colour clip to click; its buttons never answer");
        return;
    }
    look->color = platform::Ref<platform::Clip>(color);
    color->AddListener(platform::EventType::Click, [weak = std::weak_ptr<Look>(look)](platform::Event&) {
        if (const std::shared_ptr<Look> living = weak.lock()) living->PickUp();
    });
}

bool ColorGate::LetsThrough() const {
    if (look->open) return true;
    look->Wiggle(look);
    return false;
}

void ColorGate::Restart() { look->PutDown(); }

}  // namespace Pinwheel::Games
