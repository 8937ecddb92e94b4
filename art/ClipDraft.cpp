/*
 * Builds one timeline symbol step by step and hands out a sorted copy of it. Each content method
 * wraps its item in a Child and passes it to Add, which puts it on the newest layer and returns a
 * Placed handle for position, frames and hint. Methods that name a frame call Reach first, so the
 * clip is long enough for it. Labels, actions and keyframes may come in any order, because Finish
 * sorts them.
 */
#include "art/ClipDraft.h"

#include <algorithm>

#include "art/Lettering.h"

namespace art {

using platform::movie::Action;
using platform::movie::Child;
using platform::movie::InstanceItem;
using platform::movie::Keyframe;

// The clip starts with one layer, so Add has a layer to use even when Layer is never called.
ClipDraft::ClipDraft(std::string id) {
    symbol.id = std::move(id);
    symbol.layers.push_back({"main", {}});
}

ClipDraft& ClipDraft::Class(std::string className) {
    symbol.className = std::move(className);
    return *this;
}

ClipDraft& ClipDraft::Frames(int count) {
    Reach(count);
    return *this;
}

// Only ever raises the count: after Frames(10), a label at frame 4 leaves 10 and a stop at frame
// 12 makes it 12.
void ClipDraft::Reach(int frame) { symbol.frames = std::max(symbol.frames, frame); }

ClipDraft& ClipDraft::Label(std::string name, int frame) {
    Reach(frame);
    symbol.labels.push_back({std::move(name), frame});
    return *this;
}

ClipDraft& ClipDraft::Stop(int frame) {
    Reach(frame);
    symbol.actions.push_back({frame, Action::Kind::Stop, "", 0});
    return *this;
}

ClipDraft& ClipDraft::Play(int frame) {
    Reach(frame);
    symbol.actions.push_back({frame, Action::Kind::Play, "", 0});
    return *this;
}

ClipDraft& ClipDraft::Sound(int frame, std::string path) {
    Reach(frame);
    symbol.actions.push_back({frame, Action::Kind::PlaySound, std::move(path), 0});
    return *this;
}

ClipDraft& ClipDraft::PlayFrom(int frame, int target) {
    Reach(std::max(frame, target));
    symbol.actions.push_back({frame, Action::Kind::PlayFrom, "", target});
    return *this;
}

ClipDraft& ClipDraft::StopAt(int frame, int target) {
    Reach(std::max(frame, target));
    symbol.actions.push_back({frame, Action::Kind::StopAt, "", target});
    return *this;
}

// Setting a key again replaces its value, so a second Hint on the clip overrides the first.
ClipDraft& ClipDraft::Data(const std::string& key, nlohmann::json value) {
    if (!symbol.data.is_object()) symbol.data = nlohmann::json::object();
    symbol.data[key] = std::move(value);
    return *this;
}

ClipDraft& ClipDraft::Layer(std::string name) {
    symbol.layers.push_back({std::move(name), {}});
    return *this;
}

// Every child gets one default keyframe, so it has a state to place even if the recipe sets
// nothing. The handle receives layer and child indices, which stay right when the vectors grow and
// move their elements.
Placed ClipDraft::Add(Child child) {
    child.keys.push_back(Keyframe{});
    int layer = static_cast<int>(symbol.layers.size()) - 1;
    symbol.layers[layer].children.push_back(std::move(child));
    return Placed(*this, layer, static_cast<int>(symbol.layers[layer].children.size()) - 1);
}

Placed ClipDraft::Draw(const Drawing& drawing, std::string name) {
    Child child;
    child.name = std::move(name);
    child.content = drawing.Item();
    return Add(std::move(child));
}

Placed ClipDraft::Write(platform::movie::TextItem text, std::string name) {
    Child child;
    child.name = std::move(name);
    child.content = std::move(text);
    return Add(std::move(child));
}

Placed ClipDraft::WriteCentred(std::string text, const platform::TextStyle& style, double cx, double cy, double width,
                               std::string name) {
    platform::TextStyle centred = style;
    centred.align = platform::TextAlign::Center;
    // Centred on the lines as drawn, however many the text wraps into.
    platform::Rect box = Lettering::Measure(text, centred, width);
    Placed placed = Write(platform::movie::TextItem{std::move(text), centred, width}, std::move(name));
    // The left edge is half the given width from cx. Vertically the measured box counts: with cy
    // 100, box.y 5 and height 40 the text goes to 75, so its lines span 80 to 120 around 100.
    placed.At(cx - width / 2, cy - box.y - box.height / 2);
    return placed;
}

Placed ClipDraft::Picture(platform::movie::ImageItem image, std::string name) {
    Child child;
    child.name = std::move(name);
    child.content = std::move(image);
    return Add(std::move(child));
}

Placed ClipDraft::Put(const ClipDraft& clip, std::string name) { return Put(clip.Id(), std::move(name)); }

Placed ClipDraft::Put(const std::string& symbolId, std::string name) {
    Child child;
    child.name = std::move(name);
    child.content = InstanceItem{symbolId};
    return Add(std::move(child));
}

// Searches the newest layer and newest child first. The pointer is good only until children or
// layers are added, since the vectors may then move.
Child* ClipDraft::FindChild(const std::string& name) {
    for (auto layer = symbol.layers.rbegin(); layer != symbol.layers.rend(); ++layer)
        for (auto child = layer->children.rbegin(); child != layer->children.rend(); ++child)
            if (child->name == name) return &*child;
    return nullptr;
}

platform::movie::Symbol ClipDraft::Finish() const {
    // The work is done on a copy, so the draft itself stays unsorted and can still be extended.
    platform::movie::Symbol finished = symbol;
    for (auto& layer : finished.layers) {
        for (Child& child : layer.children) {
            std::stable_sort(child.keys.begin(), child.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
            // A child that first appears at frame 5 with its first key at frame 1 gets that key at
            // 5.
            if (!child.keys.empty() && child.keys.front().frame < child.firstFrame)
                child.keys.front().frame = child.firstFrame;
            // The last key has nothing to interpolate towards.
            if (!child.keys.empty()) child.keys.back().tween = false;
        }
    }
    auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
    std::stable_sort(finished.labels.begin(), finished.labels.end(), byFrame);
    // The stable sort keeps actions of the same frame in the order the recipe gave them.
    std::stable_sort(finished.actions.begin(), finished.actions.end(), byFrame);
    return finished;
}

}  // namespace art
