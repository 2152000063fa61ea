/*
 * Freezes the clock at a set time, steps it by hand, then returns to real time.
 */
#include <gtest/gtest.h>

#include "Engine/Clock.h"

TEST(Clock, FrozenClockStepsOnlyWhenAdvanced) {
    engine::Clock::Set(1000);
    EXPECT_EQ(engine::Clock::NowMillis(), 1000);
    engine::Clock::Advance(49);
    EXPECT_EQ(engine::Clock::NowMillis(), 1049);
    engine::Clock::UseRealTime();
    EXPECT_GT(engine::Clock::NowMillis(), 1'600'000'000'000);
}
