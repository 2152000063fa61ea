/*
 * Drives the animation of the looks with hand-picked times, so a step can be pinned to the
 * millisecond without waiting. The first cases work directly on a Medal or a Bag; the last puts a
 * medal, a mount and a bag into FrameManager and moves the engine clock before each manager
 * update. Times go forward within a case, since a step is measured from the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Clock.h"
#include "Frames/Bag.h"
#include "Frames/FrameManager.h"
#include "Frames/Medal.h"
#include "TableFill.h"
#include "FrameFixture.h"

namespace {

TEST(LookAnimation, AMedalStepsOnTheFirstTickMoreThanItsDelayAfterTheLastStep) {
    Medal medal;
    medal.icons = {10, 11, 12};
    medal.delay = 100;
    medal.updateTime = 1000;
    struct Step {
        int64_t now;
        int tick;
    };
    // Each step restarts the wait: 1101 is 101 after 1000 and steps, 1201 is only 100 after 1101
    // and does not, 1202 does. At 1303 the tick wraps from the last icon to 0.
    for (const Step& step : {Step{1100, 0}, Step{1101, 1}, Step{1150, 1}, Step{1201, 1}, Step{1202, 2},
                             Step{1303, 0}, Step{1404, 1}}) {
        medal.Update(step.now);
        EXPECT_EQ(medal.tick, step.tick) << step.now;
    }
}

TEST(LookAnimation, ALookWithoutIconsStaysOnItsFirstFrameAndShowsNothing) {
    Bag bag;
    bag.delay = 0;
    // With a delay of 0 the wait is over on each call, so only the empty list holds the tick at 0.
    for (int64_t now = 1; now < 50; ++now) bag.Update(now);
    EXPECT_EQ(bag.tick, 0);
    EXPECT_EQ(bag.CurrentIcon(), -1);
    Medal medal;
    medal.icons = {4};
    medal.tick = 7;  // outside the list
    EXPECT_EQ(medal.CurrentIcon(), -1);
}

TEST(LookAnimation, TheFlightCurve) {
    struct Point {
        int x, value;
    };
    // The points fit 200·√(1 − x²/100²) cut to a whole number: 60 gives 200·0.8 = 160, 99 gives
    // 28. Beyond ±100 there is no real root, and 0 is expected.
    for (const Point& p : {Point{0, 200}, Point{60, 160}, Point{99, 28}, Point{-99, 28}, Point{100, 0},
                           Point{-101, 0}, Point{101, 0}})
        EXPECT_EQ(Bag::GetX(p.x), p.value) << p.x;
}

TEST(LookAnimation, AFlyingBagRestsThreeSecondsThenFliesFourHundredTicks) {
    Bag bag;
    bag.icons = {1};
    bag.isFly = true;
    bag.updateTimeFly = 0;
    bag.Update(3000);
    EXPECT_FALSE(bag.isFlying);
    bag.Update(3001);
    ASSERT_TRUE(bag.isFlying);
    std::vector<int> ys;
    for (int i = 1; i <= 400; ++i) {
        bag.Update(3001 + i);
        ys.push_back(bag.yFly);
        if (i == 99) {
            EXPECT_EQ(bag.xFly, 200 - Bag::GetX(99));
        }
        if (i == 150) {
            EXPECT_EQ(bag.xFly, Bag::GetX(bag.yFly));
        }
    }
    // These values fit one pixel a tick: up to 99, down 200 to -101, then up 101 to 0.
    EXPECT_EQ(ys[98], 99);     // tick 99
    EXPECT_EQ(ys[298], -101);  // tick 299
    EXPECT_EQ(ys[398], -1);    // tick 399
    EXPECT_EQ(ys[399], 0);     // landed
    EXPECT_FALSE(bag.isFlying);
    EXPECT_EQ(bag.xFly, 0);
    // The next flight starts more than 3 s after the last flight tick.
    bag.Update(3401 + 3000);
    EXPECT_FALSE(bag.isFlying);
    bag.Update(3401 + 3001);
    EXPECT_TRUE(bag.isFlying);
}

class LookTableTest : public FrameFixture {};

TEST_F(LookTableTest, TheManagerStepsEveryMedalMountAndBagByTheClock) {
    FrameManager& m = FrameManager::instance();
    auto medal = std::make_shared<Medal>();
    medal->icons = {1, 2};
    medal->delay = 50;
    auto mount = std::make_shared<MountTemplate>();
    mount->icons = {3, 4};
    mount->delay = 50;
    auto bag = std::make_shared<Bag>();
    bag->icons = {5, 6};
    bag->delay = 50;
    fill::Medal(1, medal);
    fill::Mount(1, mount);
    fill::Bag(1, bag);
    engine::Clock::Set(10'000);
    m.Update();
    EXPECT_EQ(medal->tick, 1);
    EXPECT_EQ(mount->tick, 1);
    EXPECT_EQ(bag->tick, 1);
    engine::Clock::Set(10'050);
    m.Update();
    EXPECT_EQ(medal->tick, 1);
    engine::Clock::Set(10'051);
    m.Update();
    EXPECT_EQ(medal->tick, 0);
    EXPECT_EQ(mount->tick, 0);
    EXPECT_EQ(bag->tick, 0);
}

}  // namespace
