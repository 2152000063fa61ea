#pragma once
// The parts of a target that a frame changes, as a few rectangles that never overlap (a part
// drawn twice would blend twice). A rectangle that meets one already held is joined with it;
// past a handful, the two whose joining adds the least are joined, so a frame with many small
// changes spread about is still a few passes.
#include <cstdint>
#include <vector>

#include "Engine/Render.h"

namespace engine {

class ChangedAreas {
public:
    static constexpr size_t kMaxAreas = 48;

    void Add(const Rect& rect);
    // True when the rectangle meets a held one.
    bool Meets(const Rect& rect) const;
    // True when one held rectangle contains all of it.
    bool Holds(const Rect& rect) const;
    int64_t Pixels() const;
    bool Empty() const { return rects_.empty(); }
    const std::vector<Rect>& Rects() const { return rects_; }

    static bool IsEmpty(const Rect& r) { return r.w <= 0 || r.h <= 0; }
    static Rect Intersection(const Rect& a, const Rect& b);
    static Rect Union(const Rect& a, const Rect& b);
    static bool Contains(const Rect& outer, const Rect& inner);

private:
    // Joins the rectangle with every held one it meets, again until it meets none, then keeps it.
    void Settle(Rect rect);
    std::vector<Rect> rects_;
};

}  // namespace engine
