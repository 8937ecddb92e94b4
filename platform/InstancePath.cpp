#include "platform/InstancePath.h"

#include "platform/DisplayObject.h"

namespace platform {
namespace {

using Parts = std::vector<std::string>;

// The rest of the chain below `object`, topmost child first.
DisplayObject* MatchBelow(DisplayObject& object, const Parts& parts, std::size_t next) {
    if (next == parts.size()) return &object;
    const auto* children = object.ChildList();
    if (!children) return nullptr;
    for (auto it = children->rbegin(); it != children->rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.Visible() || child.Name() != parts[next]) continue;
        if (DisplayObject* found = MatchBelow(child, parts, next + 1)) return found;
    }
    return nullptr;
}

// Reverse display order: what is drawn last (a clip's top child, deepest
// first) is visited first, and a clip after everything it holds.
DisplayObject* SearchTopDown(DisplayObject& object, const Parts& parts) {
    if (!object.Visible()) return nullptr;
    if (const auto* children = object.ChildList()) {
        for (auto it = children->rbegin(); it != children->rend(); ++it)
            if (DisplayObject* found = SearchTopDown(**it, parts)) return found;
    }
    if (object.Name() == parts.front()) return MatchBelow(object, parts, 1);
    return nullptr;
}

}  // namespace

std::vector<std::string> SplitInstancePath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty()) return {};
        parts.emplace_back(part);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

DisplayObject* FindShownByPath(DisplayObject& root, std::string_view path) {
    const Parts parts = SplitInstancePath(path);
    if (parts.empty()) return nullptr;
    return SearchTopDown(root, parts);
}

}  // namespace platform
