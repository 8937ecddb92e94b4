// A clip's timeline as the movie builder hands it to the clip: frame count,
// labels, declared frame actions and the timeline children with the frames
// they span and their keyframes. Shared by every instance of one symbol.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Owner.h"

namespace platform {

class DisplayObject;
struct Transform;

struct TimelineKeyframe {
    int frame = 1;
    // Transform parts, alpha and visibility at this frame.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, skew = 0;
    double alpha = 1;
    bool visible = true;
    // Interpolate transform and alpha towards the next keyframe.
    bool tween = false;
};

struct TimelineChildPlan {
    int depth = 0;  // stacking among timeline children, bottom first
    int firstFrame = 1;
    int lastFrame = 1;
    // Builds a fresh instance each time the child's span is entered.
    std::function<Owner<DisplayObject>()> create;
    std::vector<TimelineKeyframe> keys;  // sorted by frame, the first at firstFrame
};

struct FrameScript {
    enum class Kind { Stop, Play, PlaySound, PlayFrom, StopAt };
    Kind kind = Kind::Stop;
    std::string sound;  // PlaySound: the path, already resolved against the application folder
    int frame = 0;      // PlayFrom, StopAt
};

struct Timeline {
    int frameCount = 1;
    std::vector<std::pair<std::string, int>> labels;  // in frame order
    std::map<int, std::vector<FrameScript>> scripts;
    std::vector<TimelineChildPlan> children;
};

}  // namespace platform
