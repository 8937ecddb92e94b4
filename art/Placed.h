// A handle on one timeline child of a ClipDraft: where it sits, how it is
// turned and scaled, which frames it spans and how it moves. Setters change
// the current keyframe (at first the one at the child's first frame);
// Tween(frame) and Hold(frame) add a keyframe and make it current:
//
//     clip.Put(star).At(640, 360).Scale(0.2).Tween(12).At(300, 200).Scale(1);
//
// The handle stays valid while its ClipDraft lives, whatever is added later.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/movie/MovieData.h"

namespace art {

class ClipDraft;

class Placed {
public:
    Placed(ClipDraft& clip, int layer, int index);

    Placed& Name(std::string name);
    Placed& At(double x, double y);
    Placed& Scale(double both) { return Scale(both, both); }
    Placed& Scale(double sx, double sy);
    Placed& Rotate(double degrees);
    Placed& Alpha(double alpha);
    Placed& Visible(bool visible);
    Placed& Hidden() { return Visible(false); }

    // The frames the child exists on; last 0 means to the clip's last frame.
    Placed& Span(int first, int last = 0);
    // A keyframe at frame, reached by interpolation from the keyframe before.
    Placed& Tween(int frame);
    // A keyframe at frame that jumps (no interpolation from the one before).
    Placed& Hold(int frame);

    Placed& Data(const std::string& key, nlohmann::json value);
    Placed& Hint(nlohmann::json hint) { return Data("hint", std::move(hint)); }

    platform::movie::Child& Get();
    platform::movie::Keyframe& Key();

private:
    Placed& AddKey(int frame, bool tweenFromPrevious);
    ClipDraft* clip;
    int layer, index;
    int key = 0;  // index of the current keyframe
};

}  // namespace art
