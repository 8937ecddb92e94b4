#include "platform/PaintCovers.h"

#include <algorithm>

namespace platform {
namespace {
double Size(const Rect& r) { return r.width * r.height; }

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Left() >= outer.Left() && inner.Top() >= outer.Top() && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}
}  // namespace

void PaintCovers::Add(const Rect& opaque, std::size_t index) {
    if (opaque.IsEmpty()) return;
    if (covers.size() < kMostCovers) {
        covers.push_back({opaque, index});
        return;
    }
    auto smallest = std::min_element(covers.begin(), covers.end(),
                                      [](const Cover& a, const Cover& b) { return Size(a.area) < Size(b.area); });
    if (Size(smallest->area) < Size(opaque)) *smallest = {opaque, index};
}

bool PaintCovers::Hide(const Rect& area, std::size_t after) const {
    return std::any_of(covers.begin(), covers.end(),
                       [&](const Cover& cover) { return cover.index >= after && Inside(area, cover.area); });
}

}  // namespace platform
