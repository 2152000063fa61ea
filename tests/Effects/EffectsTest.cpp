/*
 * Covers the timing and lifetime of three effects: EffectLoop plays a frame set a number of times,
 * EffectFly drifts across the map, and EffectTime counts a state down on an entity. The tests move
 * engine::Clock by hand and then call Update, since an effect changes only in Update and reads the
 * elapsed time from that clock. IsClear reports when an effect has finished. The tables filled in
 * SetUp supply the frame sets and kinds that the effects look up by id.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Effects/EffectFly.h"
#include "Effects/EffectLoop.h"
#include "Effects/EffectManager.h"
#include "Effects/EffectTime.h"
#include "Engine/Clock.h"
#include "Entites/Entity.h"
#include "Models/Map.h"
#include "TableFill.h"
#include "FrameFixture.h"

namespace {

// The least an effect needs as an owner: a position and hp, with nothing to draw.
class Dummy : public Entity {
public:
    void Paint(MyGraphics&) override {}
};

class EffectTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        auto& m = EffectManager::instance();
        fill::EffectImage(1, std::make_shared<EffectImage>(1, 4, 6, 30, std::vector<int>{10, 11, 12}));
        // A set without frames, for the loop that has nothing to show.
        fill::EffectImage(2, std::make_shared<EffectImage>(2, 0, 0, 30, std::vector<int>{}));
        auto dieKind = std::make_shared<EffectTimeTemplate>();
        dieKind->id = 3;
        dieKind->effectImage = m.FindEffectImage(1);
        dieKind->isClearWhenDie = true;
        fill::EffectTemplate(3, dieKind);
        // Kind 4 has no frame set and does not end on death, so it suits tests of the countdown
        // alone.
        auto lasting = std::make_shared<EffectTimeTemplate>();
        lasting->id = 4;
        fill::EffectTemplate(4, lasting);
    }

};

TEST_F(EffectTest, ALoopShowsEachFrameForMoreThanItsDelayAndClearsAfterTheLast) {
    auto made = EffectLoop::At(1, 1, 100, 200, 0, 0);
    ASSERT_TRUE(made);
    EffectLoop& loop = *made;
    struct Step {
        int64_t advance;
        int tick;
        bool clear;
    };
    // The first update only starts the clock; a frame changes once more than 30 ms have passed.
    for (const Step& step : {Step{0, 0, false}, Step{30, 0, false}, Step{1, 1, false}, Step{30, 1, false},
                             Step{1, 2, false}, Step{31, 0, true}}) {
        engine::Clock::Advance(step.advance);
        loop.Update();
        EXPECT_EQ(loop.tick, step.tick);
        EXPECT_EQ(loop.IsClear(), step.clear);
    }
}

TEST_F(EffectTest, ALoopWithNothingToShowIsClearAtItsFirstUpdate) {
    // Otherwise a projectile kind whose explosion has no frames would leave one effect more on its
    // target at every hit, for as long as the fight lasts.
    Dummy owner;
    auto empty = EffectLoop::At(2, 3, 0, 0, 0, 0);
    ASSERT_TRUE(empty);
    // Built directly, because the factory functions take an id and cannot pass a null frame set.
    EffectLoop none(&owner, std::shared_ptr<EffectImage>(), 3, 0, 0, 0, 0);
    for (EffectLoop* loop : {empty.get(), &none}) {
        // Not clear before the first update, even with nothing to show; the update is what
        // notices.
        EXPECT_FALSE(loop->IsClear());
        loop->Update();
        EXPECT_TRUE(loop->IsClear());
    }
}

TEST_F(EffectTest, AnAttachedLoopStaysWhereItsEntityStoodWhenMade) {
    Dummy owner;
    owner.x = 300;
    owner.y = 400;
    auto loop = EffectLoop::Attached(&owner, 1, 2, 5, 7, -1);
    ASSERT_TRUE(loop);
    owner.x = 900;
    EXPECT_EQ(loop->x, 300);
    EXPECT_EQ(loop->y, 400);
    EXPECT_EQ(loop->transform, -1);
    // The loop keeps a plain pointer to its entity, so the owner has to outlive it. The position,
    // though, was copied when the loop was made.
    EXPECT_EQ(loop->entity, &owner);
    EXPECT_EQ(loop->effectImage, EffectManager::instance().FindEffectImage(1));
}

TEST_F(EffectTest, AnUnknownFrameSetOrKindMakesNoEffect) {
    Dummy owner;
    // These constructors throw for an unknown id, whereas the EffectLoop factories in the next
    // test return null.
    EXPECT_THROW(EffectFly(99, 0, 0, 1, 1), std::out_of_range);
    EXPECT_THROW(EffectTime(&owner, 99, 1000), std::out_of_range);
}

TEST_F(EffectTest, AnUnknownFrameSetMakesNoLoopAndIsLoggedOnce) {
    Dummy owner;
    testing::internal::CaptureStderr();
    EXPECT_EQ(EffectLoop::At(4099, 1, 0, 0, 0, 0), nullptr);
    // Id 4099 is asked for again through the other factory; both share the record of what was
    // logged, so no second line appears.
    EXPECT_EQ(EffectLoop::Attached(&owner, 4099, 1, 0, 0, 0), nullptr);
    EXPECT_EQ(EffectLoop::Attached(&owner, 4098, 1, 0, 0, 0), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    auto count = [&log](const std::string& text) {
        size_t n = 0;
        // Counts the places where the text occurs by searching on from just after each hit.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("missing frame set 4099"), 1u) << log;
    EXPECT_EQ(count("missing frame set 4098"), 1u) << log;
}

TEST_F(EffectTest, ADriftingEffectMovesAtMostOncePerUpdateAndOnlyAfterTenMilliseconds) {
    EffectFly fly(1, 0, 0, 3, -2);
    fly.Update();  // starts the clock
    EXPECT_EQ(fly.x, 0);
    // Exactly 10 ms is not enough; the step needs more than 10.
    engine::Clock::Advance(10);
    fly.Update();
    EXPECT_EQ(fly.x, 0);
    // 60 ms have now passed since the start, yet the effect moves a single step of (3, -2): missed
    // steps are not made up.
    engine::Clock::Advance(50);
    fly.Update();
    EXPECT_EQ(fly.x, 3);
    EXPECT_EQ(fly.y, -2);
    EXPECT_EQ(fly.tick, 1);  // 60 ms > the 30 ms delay
}

TEST_F(EffectTest, ADriftingEffectClearsMoreThan200PixelsOutsideTheMap) {
    Map::width = 1000;
    Map::height = 500;
    struct Place {
        int x, y;
        bool clear;
    };
    // The edge itself still counts as inside: with a width of 1000, x = 1200 stays and 1201
    // clears, and likewise -200 and -201. Speed is 0, so the place alone decides.
    for (const Place& p : {Place{1200, 0, false}, Place{1201, 0, true}, Place{-200, 0, false}, Place{-201, 0, true},
                           Place{0, 700, false}, Place{0, 701, true}, Place{0, -200, false}, Place{0, -201, true}}) {
        EffectFly fly(1, p.x, p.y, 0, 0);
        EXPECT_EQ(fly.IsClear(), p.clear) << p.x << "," << p.y;
    }
}

TEST_F(EffectTest, TheTimeLeftText) {
    Dummy owner;
    EffectTime state(&owner, 4, 1000);
    struct Case {
        int64_t time;
        std::u16string text;
    };
    // Below 1,000,000 ms the text is in seconds, below 60,000,000 in minutes, then in hours, with
    // fractions cut off: 1000000 / 60000 gives 16', and 60000000 / 3600000 gives 16h. A negative
    // time shows as 0s.
    for (const Case& c : {Case{999999, u"999s"}, Case{1000000, u"16'"}, Case{59999999, u"999'"},
                          Case{60000000, u"16h"}, Case{-500, u"0s"}, Case{0, u"0s"}}) {
        state.time = c.time;
        EXPECT_EQ(state.GetStrTime(), c.text) << c.time;
    }
}

TEST_F(EffectTest, ATimedStateCountsDownToItsEnd) {
    Dummy owner;
    owner.hp = 10;
    EffectTime state(&owner, 4, 2000);
    // The countdown runs from the construction, so these 500 ms already count at the first update:
    // 2000 - 500 = 1500.
    engine::Clock::Advance(500);
    state.Update();
    EXPECT_EQ(state.time, 1500);
    EXPECT_FALSE(state.IsClear());
    engine::Clock::Advance(1500);
    state.Update();
    EXPECT_EQ(state.time, 0);
    EXPECT_TRUE(state.IsClear());
}

TEST_F(EffectTest, AStateThatEndsOnDeathClearsWhenItsEntityDies) {
    Dummy owner;
    owner.hp = 10;
    EffectTime state(&owner, 3, 60000);
    state.Update();
    EXPECT_FALSE(state.IsClear());
    EXPECT_EQ(state.tick, 1);  // with no earlier change a frame is due at once
    // Almost the full minute is left; death sets the time to 0 at the next update, because kind 3
    // has isClearWhenDie.
    owner.hp = 0;
    state.Update();
    EXPECT_EQ(state.time, 0);
    EXPECT_TRUE(state.IsClear());
}

}  // namespace
