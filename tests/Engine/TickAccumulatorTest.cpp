/*
 * Checks how elapsed milliseconds turn into whole ticks, with a 20 ms period and at most 5 ticks
 * per call throughout. Each Advance adds elapsed time multiplied by the scale, returns the ticks
 * now due and carries the remainder to the next call, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/TickAccumulator.h"

namespace {

TEST(TickAccumulator, CountsWholePeriodsAndKeepsTheRemainder) {
    engine::TickAccumulator ticks(20, 5);
    EXPECT_EQ(ticks.Advance(16.7, 1), 0);
    EXPECT_EQ(ticks.Advance(16.7, 1), 1);
    EXPECT_NEAR(ticks.PendingMillis(), 13.4, 1e-9);
    // 13.4 left over plus 40 makes 53.4: two ticks, with 13.4 kept again.
    EXPECT_EQ(ticks.Advance(40, 1), 2);
}

TEST(TickAccumulator, TimeScaleZeroStopsTicksAndKeepsNoBacklog) {
    engine::TickAccumulator ticks(20, 5);
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(ticks.Advance(16.7, 0), 0);
    EXPECT_EQ(ticks.PendingMillis(), 0);
    // Shown again: ticks resume at the normal pace, no burst for the paused time.
    EXPECT_EQ(ticks.Advance(20, 1), 1);
}

TEST(TickAccumulator, ScaleStretchesTime) {
    engine::TickAccumulator ticks(20, 5);
    EXPECT_EQ(ticks.Advance(20, 0.5), 0);
    // 10 + 10 reaches exactly 20, and a period just filled counts as a tick.
    EXPECT_EQ(ticks.Advance(20, 0.5), 1);
    EXPECT_EQ(ticks.Advance(20, 2), 2);
}

TEST(TickAccumulator, StallCatchesUpOnlyToTheCap) {
    engine::TickAccumulator ticks(20, 5);
    // 10'000 ms hold 500 periods; 5 are returned and the rest is dropped, not spread over later
    // calls.
    EXPECT_EQ(ticks.Advance(10'000, 1), 5);
    EXPECT_LT(ticks.PendingMillis(), 20);
    EXPECT_EQ(ticks.Advance(1, 1), 0);
}

TEST(TickAccumulator, BadTimesAddNothing) {
    engine::TickAccumulator ticks(20, 5);
    const double bad[] = {-100, 0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double elapsed : bad) {
        EXPECT_EQ(ticks.Advance(elapsed, 1), 0);
        // The same values serve as the scale, where one NaN or infinity let through would spoil
        // the stored remainder for good.
        EXPECT_EQ(ticks.Advance(100, elapsed), 0);
    }
    EXPECT_EQ(ticks.PendingMillis(), 0);
}

}  // namespace
