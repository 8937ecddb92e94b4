// Small builders for platform tests: clips holding filled rectangles.
#pragma once

#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

namespace fixture {

// A clip named `name` at (x, y) holding a w x h filled rectangle at its origin.
inline platform::Clip& AddBox(platform::Clip& parent, const std::string& name, double x, double y, double w = 100,
                              double h = 100, std::uint32_t color = 0x3366CC) {
    auto clip = platform::Make<platform::Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    auto shape = platform::Make<platform::Shape>();
    shape->BeginFill(color);
    shape->DrawRect(0, 0, w, h);
    shape->EndFill();
    clip->AddChild(std::move(shape));
    return parent.Add(std::move(clip));
}

inline platform::Clip& AddClip(platform::Clip& parent, const std::string& name, double x = 0, double y = 0) {
    auto clip = platform::Make<platform::Clip>();
    clip->SetName(name);
    clip->SetPosition({x, y});
    return parent.Add(std::move(clip));
}

// A timeline of n empty frames.
inline std::shared_ptr<platform::Timeline> Frames(int n) {
    auto timeline = std::make_shared<platform::Timeline>();
    timeline->frameCount = n;
    return timeline;
}

inline void Click(platform::Stage& stage, platform::Point p) {
    stage.PointerMove(p);
    stage.PointerDown(p);
    stage.PointerUp(p);
}

}  // namespace fixture
