/*
 * Keeps a list of rectangles that stay disjoint while covering everything added. Add passes each
 * non-empty rectangle to Settle, which absorbs whatever it overlaps, then merges pairs until the
 * list is within kMaxAreas. The queries read that same list and rely on its members not
 * overlapping.
 */
#include "Engine/ChangedAreas.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
int64_t Area(const Rect& r) { return ChangedAreas::IsEmpty(r) ? 0 : int64_t{r.w} * r.h; }
}  // namespace

Rect ChangedAreas::Intersection(const Rect& a, const Rect& b) {
    // Edges are half-open, so touching is not meeting: {0,0,10,10} and {10,0,5,5} give x0 = 10 and
    // x1 = 10, an empty result.
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{0, 0, 0, 0};
}

Rect ChangedAreas::Union(const Rect& a, const Rect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool ChangedAreas::Contains(const Rect& outer, const Rect& inner) {
    return IsEmpty(inner) || (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
                              inner.y + inner.h <= outer.y + outer.h);
}

void ChangedAreas::Settle(Rect rect) {
    // A union can reach rectangles that neither part met, so the scan restarts after each join; it
    // ends because every join removes one.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            if (IsEmpty(Intersection(rects_[i], rect))) continue;
            rect = Union(rect, rects_[i]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            joined = true;
            break;
        }
    }
    rects_.push_back(rect);
}

void ChangedAreas::Add(const Rect& rect) {
    if (IsEmpty(rect)) return;
    Settle(rect);
    while (rects_.size() > kMaxAreas) {
        size_t bestA = 0, bestB = 1;
        int64_t bestGrowth = std::numeric_limits<int64_t>::max();
        for (size_t a = 0; a < rects_.size(); ++a)
            for (size_t b = a + 1; b < rects_.size(); ++b) {
                // Pixels the union covers beyond both: two 10x10 squares with a 10 pixel gap
                // between them cost 300 - 100 - 100 = 100.
                const int64_t growth = Area(Union(rects_[a], rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
                if (growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
            }
        const Rect joined = Union(rects_[bestA], rects_[bestB]);
        // bestB is the higher index, so erasing it first keeps bestA valid.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
        Settle(joined);
    }
}

bool ChangedAreas::Meets(const Rect& rect) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& r) { return !IsEmpty(Intersection(r, rect)); });
}

bool ChangedAreas::Holds(const Rect& rect) const {
    // A rectangle covered only by several held ones together gives false.
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& r) { return Contains(r, rect); });
}

int64_t ChangedAreas::Pixels() const {
    int64_t total = 0;
    for (const Rect& r : rects_) total += Area(r);
    return total;
}

}  // namespace engine
