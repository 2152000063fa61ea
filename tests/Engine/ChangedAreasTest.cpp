#include "Engine/ChangedAreas.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using engine::ChangedAreas;
using engine::Rect;

// Every pixel of every rectangle added stays inside exactly one held rectangle, and there are
// never more than the cap: a pixel held twice would be drawn (and blended) twice, one held by
// none would keep a stale frame.
TEST(ChangedAreas, HoldEveryAddedPixelOnceInAFewRectangles) {
    for (const int spread : {40, 400}) {
        SCOPED_TRACE(spread);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> at(0, spread), side(1, 30);
        ChangedAreas areas;
        std::vector<Rect> added;
        for (int i = 0; i < 120; ++i) {
            const Rect r{at(random), at(random), side(random), side(random)};
            areas.Add(r);
            added.push_back(r);
            ASSERT_LE(areas.Rects().size(), ChangedAreas::kMaxAreas);
            const auto& held = areas.Rects();
            for (size_t a = 0; a < held.size(); ++a)
                for (size_t b = a + 1; b < held.size(); ++b)
                    ASSERT_TRUE(ChangedAreas::IsEmpty(ChangedAreas::Intersection(held[a], held[b])))
                        << "after " << i + 1 << " rectangles";
            for (const Rect& each : added) ASSERT_TRUE(areas.Meets(each));
        }
        for (const Rect& each : added)
            for (int y = each.y; y < each.y + each.h; y += 3)
                for (int x = each.x; x < each.x + each.w; x += 3) ASSERT_TRUE(areas.Holds(Rect{x, y, 1, 1}));
    }
}

TEST(ChangedAreas, AnEmptyRectangleChangesNothing) {
    ChangedAreas areas;
    areas.Add(Rect{5, 5, 0, 4});
    areas.Add(Rect{5, 5, 4, -1});
    EXPECT_TRUE(areas.Empty());
    EXPECT_EQ(areas.Pixels(), 0);
}

}  // namespace
