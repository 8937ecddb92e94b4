/*
 * Collects the symbols of a movie, checks how they fit together and turns them into movie data.
 * Clips refer to each other by id only, so one may be placed before or after the other is drawn,
 * and a wrong id shows up only in Problems. Finish does no checking of its own, so Problems is the
 * place to learn whether the result holds together. The root is the first symbol throughout, and
 * both Root and Finish rely on that.
 */
#include "art/MovieDraft.h"

#include <algorithm>
#include <map>
#include <set>

namespace art {

using platform::movie::Child;
using platform::movie::InstanceItem;

MovieDraft::MovieDraft(std::string rootClass) {
    symbols.emplace_back("root");
    symbols.front().Class(std::move(rootClass));
}

// Finds by exact id, or appends a new clip. Asking for "root" gives the root clip. References
// handed out earlier stay valid, because adding at the end of a deque does not move its elements.
ClipDraft& MovieDraft::Symbol(const std::string& id) {
    for (ClipDraft& clip : symbols)
        if (clip.Id() == id) return clip;
    return symbols.emplace_back(id);
}

const ClipDraft* MovieDraft::Find(const std::string& id) const {
    for (const ClipDraft& clip : symbols)
        if (clip.Id() == id) return &clip;
    return nullptr;
}

MovieDraft& MovieDraft::FrameRate(double fps) {
    frameRate = fps;
    return *this;
}

MovieDraft& MovieDraft::Size(double w, double h) {
    width = w;
    height = h;
    return *this;
}

namespace {

template <class Visit>
void ForEachChild(const platform::movie::Symbol& symbol, Visit&& visit) {
    for (const auto& layer : symbol.layers)
        for (const Child& child : layer.children) visit(child);
}

// Null for content that is not an instance, such as a text. The pointer leads into the child, so
// it lasts only as long as the child does.
const std::string* InstanceOf(const Child& child) {
    const auto* instance = std::get_if<InstanceItem>(&child.content);
    return instance ? &instance->symbol : nullptr;
}

// A last frame of 0 means the child stays to the end: in a clip of 24 frames, a child from frame 5
// with last frame 0 covers 5 to 24.
int LastFrameOf(const Child& child, int symbolFrames) { return child.lastFrame > 0 ? child.lastFrame : symbolFrames; }

}  // namespace

// Searches depth first through the instances inside a symbol. The seen set ends the search in
// loops that do not pass through the target, and saves walking a shared symbol twice. An id
// without a symbol counts as a dead end, since Problems reports it separately.
bool MovieDraft::Reaches(const std::string& from, const std::string& target, std::set<std::string>& seen) const {
    if (from == target) return true;
    if (!seen.insert(from).second) return false;
    const ClipDraft* clip = Find(from);
    if (!clip) return false;
    bool found = false;
    // ForEachChild cannot be stopped early, so the found flag skips the remaining children
    // instead.
    ForEachChild(clip->Peek(), [&](const Child& child) {
        if (const std::string* inner = InstanceOf(child); inner && !found) found = Reaches(*inner, target, seen);
    });
    return found;
}

std::vector<std::string> MovieDraft::Problems() const {
    std::vector<std::string> problems;
    for (const ClipDraft& clip : symbols) {
        const auto& symbol = clip.Peek();
        // Made anew for each symbol, so the same instance name in two different clips is no clash.
        std::map<std::string, std::vector<std::pair<int, int>>> spans;  // by instance name
        ForEachChild(symbol, [&](const Child& child) {
            std::string where = "symbol \"" + symbol.id + "\", child \"" + child.name + "\"";
            if (const std::string* inner = InstanceOf(child); inner && !Find(*inner))
                problems.push_back(where + ": symbol \"" + *inner + "\" is not defined");
            int last = LastFrameOf(child, symbol.frames);
            if (!child.name.empty()) {
                // One name may be reused on frames where the other is absent.
                auto& taken = spans[child.name];
                // Both ends count as taken: 1..10 and 10..20 clash on frame 10, while 1..9 and
                // 10..20 do not. The child's own span is added after this loop, or it would clash
                // with itself.
                for (auto [first, end] : taken)
                    if (child.firstFrame <= end && first <= last)
                        problems.push_back(where + ": the instance name is used twice on the same frames");
                taken.emplace_back(child.firstFrame, last);
            }
            // Also catches a span that ends before it starts, such as 6..4.
            if (child.firstFrame < 1 || child.firstFrame > last || last > symbol.frames)
                problems.push_back(where + ": frames " + std::to_string(child.firstFrame) + ".." + std::to_string(last) +
                                   " lie outside 1.." + std::to_string(symbol.frames));
            for (const auto& key : child.keys)
                if (key.frame < child.firstFrame || key.frame > last)
                    problems.push_back(where + ": keyframe " + std::to_string(key.frame) + " lies outside its frames");
        });
        bool loop = false;
        ForEachChild(symbol, [&](const Child& child) {
            // The search starts from the symbol's children, as starting from the symbol itself
            // would match at once. If A holds B and B holds A, both are reported; a root that
            // merely holds A is not.
            std::set<std::string> seen;
            if (const std::string* inner = InstanceOf(child); inner && !loop) loop = Reaches(*inner, symbol.id, seen);
        });
        if (loop) problems.push_back("symbol \"" + symbol.id + "\" contains itself");
        for (const auto& action : symbol.actions)
            if (action.frame < 1 || action.frame > symbol.frames)
                problems.push_back("symbol \"" + symbol.id + "\": action on frame " + std::to_string(action.frame) +
                                   " lies outside 1.." + std::to_string(symbol.frames));
    }
    return problems;
}

// Copies everything out, so the draft can still be changed and finished again. The symbols keep
// the order in which they were first asked for, root first.
platform::movie::Movie MovieDraft::Finish() const {
    platform::movie::Movie movie;
    movie.frameRate = frameRate;
    movie.width = width;
    movie.height = height;
    movie.root = symbols.front().Id();
    for (const ClipDraft& clip : symbols) movie.symbols.push_back(clip.Finish());
    return movie;
}

}  // namespace art
