/*
 * Edits a child in place inside its ClipDraft: setters write straight through, and nothing is held
 * back for a later commit. The child is looked up by layer and index on each call, and the current
 * keyframe by its index. Tween and Hold both go through AddKey, which moves that index, so a
 * setter's effect depends on the last of them called.
 */
#include "art/Placed.h"

#include <algorithm>

#include "art/ClipDraft.h"

namespace art {

using platform::movie::Child;
using platform::movie::Keyframe;

Placed::Placed(ClipDraft& clip, int layer, int index) : clip(&clip), layer(layer), index(index) {}

Child& Placed::Get() { return clip->ChildAt(layer, index); }

// The index is not checked, so the child needs a keyframe before a pose is set. Use the reference
// at once: adding a key may move the keys.
Keyframe& Placed::Key() { return Get().keys[key]; }

Placed& Placed::Name(std::string name) {
    Get().name = std::move(name);
    return *this;
}

Placed& Placed::At(double x, double y) {
    Key().x = x;
    Key().y = y;
    return *this;
}

Placed& Placed::Scale(double sx, double sy) {
    Key().scaleX = sx;
    Key().scaleY = sy;
    return *this;
}

Placed& Placed::Rotate(double degrees) {
    Key().rotation = degrees;
    return *this;
}

Placed& Placed::Alpha(double alpha) {
    Key().alpha = alpha;
    return *this;
}

Placed& Placed::Visible(bool visible) {
    Key().visible = visible;
    return *this;
}

Placed& Placed::Span(int first, int last) {
    Child& child = Get();
    child.firstFrame = first;
    child.lastFrame = last;
    // An open end passes last as 0, so the larger value counts: Span(10) reaches frame 10,
    // Span(10, 40) frame 40.
    clip->Reach(std::max(first, last));
    // The first keyframe always sits on the first frame of the span.
    if (!child.keys.empty() && child.keys.front().frame < first) child.keys.front().frame = first;
    return *this;
}

Placed& Placed::Tween(int frame) { return AddKey(frame, true); }

Placed& Placed::Hold(int frame) { return AddKey(frame, false); }

// With keys at 1 and 20 and a tween between, Tween(12) inserts a copy of key 1 that tweens on to
// 20. Hold(12) does the same, but key 1 then holds until 12.
Placed& Placed::AddKey(int frame, bool tweenFromPrevious) {
    Child& child = Get();
    clip->Reach(frame);
    auto& keys = child.keys;
    // Gives the new key a pose to copy when the child has none.
    if (keys.empty()) keys.push_back(Keyframe{child.firstFrame});
    auto at = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& k) { return k.frame >= frame; });
    if (at != keys.end() && at->frame == frame) {
        key = static_cast<int>(at - keys.begin());
    } else {
        // The new key starts as a copy of the pose just before it and, put
        // inside a tween, goes on tweening to the key after it.
        Keyframe copy = at == keys.begin() ? *at : *(at - 1);
        copy.frame = frame;
        copy.tween = at != keys.begin() && at != keys.end() && (at - 1)->tween;
        auto inserted = keys.insert(at, copy);  // may reallocate: take begin() after it
        key = static_cast<int>(inserted - keys.begin());
    }
    // The tween flag belongs to the key where the movement starts, so the previous key is changed;
    // the first key has none before it.
    if (key > 0) keys[key - 1].tween = tweenFromPrevious;
    return *this;
}

Placed& Placed::Data(const std::string& name, nlohmann::json value) {
    Child& child = Get();
    // Anything but an object is replaced by an empty one, as a value can't be stored by name
    // otherwise. A repeated name overwrites.
    if (!child.data.is_object()) child.data = nlohmann::json::object();
    child.data[name] = std::move(value);
    return *this;
}

}  // namespace art
