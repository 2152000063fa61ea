// The entity base: death test, culling, displayed hit points, shadow and attached effects.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Effects/EffectManager.h"
#include "Effects/EffectTime.h"
#include "Engine/Clock.h"
#include "Entites/Entity.h"
#include "Games/GameCanvas.h"
#include "Screens/GameScreen.h"
#include "WorldFixture.h"
#include "TableFill.h"

namespace {

class Thing : public Entity {
public:
    void Paint(MyGraphics&) override {}
};

// An effect that counts its updates, clears when told and may fail.
class Probe : public Effect {
public:
    int updates = 0;
    bool clear = false;
    bool fail = false;
    void Paint(MyGraphics&) override {}
    void Update() override {
        ++updates;
        if (fail) throw std::runtime_error("probe");
    }
    bool IsClear() override { return clear; }
};

class EntityTest : public WorldFixture {};

TEST_F(EntityTest, DeadByHitPointsOrByTheDeathFlag) {
    struct Case {
        int64_t hp;
        bool isDie;
        bool dead;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{1, false, false}, Case{-5, false, true}}) {
        Thing t;
        t.hp = c.hp;
        t.isDie = c.isDie;
        EXPECT_EQ(t.IsDead(), c.dead) << c.hp << " " << c.isDie;
    }
}

TEST_F(EntityTest, DisplayedHitPointsCloseHalfTheGapAtLeastOne) {
    Thing t;
    t.hpShow = 100;
    t.hp = 0;
    std::vector<int64_t> shown;
    for (int i = 0; i < 9; ++i) {
        t.Update();
        shown.push_back(t.hpShow);
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{50, 25, 13, 7, 4, 2, 1, 0, 0}));
    t.hp = 1;
    t.Update();
    EXPECT_EQ(t.hpShow, 1);
    t.hp = int64_t{1} << 40;
    t.Update();
    EXPECT_EQ(t.hpShow, 1 + (((int64_t{1} << 40) - 1) >> 1));
    // Values from the server as far apart as 64 bits allow still close half the gap.
    t.hpShow = INT64_MAX;
    t.hp = INT64_MIN;
    t.Update();
    EXPECT_EQ(t.hpShow, 0);
    t.Update();
    EXPECT_EQ(t.hpShow, -(int64_t{1} << 62));
    t.hpShow = INT64_MIN;
    t.hp = INT64_MAX;
    t.Update();
    EXPECT_EQ(t.hpShow, -1);
}

TEST_F(EntityTest, PaintedWithinAHundredPixelsOfTheView) {
    Screen().cmx = 1000;
    Screen().cmy = 500;
    struct Case {
        int x, y;
        bool painted;
    };
    const std::vector<Case> cases = {
        {900, 600, true},
        {899, 600, false},
        {1000 + GameCanvas::w + 100, 600, true},
        {1000 + GameCanvas::w + 101, 600, false},
        {1100, 400, true},
        {1100, 399, false},
        {1100, 500 + GameCanvas::h + 100, true},
        {1100, 500 + GameCanvas::h + 101, false},
    };
    for (const Case& c : cases) {
        Thing t;
        t.x = c.x;
        t.y = c.y;
        EXPECT_EQ(t.IsPaint(), c.painted) << c.x << "," << c.y;
    }
}

TEST_F(EntityTest, ShadowFallsOntoTheTopOfTheFirstSolidTileBelow) {
    struct Case {
        int x, y;
        int ySd;
    };
    const std::vector<Case> cases = {
        {100, kFloorY, kFloorY},          // on the floor: at the feet
        {100, kFloorY - 200, kFloorY},    // hovering: on the floor's top edge
        {250, 100, 144},                  // above the ceiling block
        {250, 150, 150},                  // feet inside a solid tile: at the feet
        {100, 500, 500 + 30 * 72},        // below the grid: nothing solid within 30 tiles
    };
    for (const Case& c : cases) {
        Thing t;
        t.x = c.x;
        t.y = c.y;
        t.UpdateShadow();
        EXPECT_EQ(t.xSd, c.x);
        EXPECT_EQ(t.ySd, c.ySd) << c.x << "," << c.y;
    }
}

TEST_F(EntityTest, EffectsAreWalkedWithoutSkippingAndFlagsAreRecomputed) {
    auto blind = std::make_shared<EffectTimeTemplate>();
    blind->id = EffectTimeTemplate::ID_BLIND;
    auto stun = std::make_shared<EffectTimeTemplate>();
    stun->id = 7;
    stun->isStun = true;
    auto chocolate = std::make_shared<EffectTimeTemplate>();
    chocolate->id = EffectTimeTemplate::ID_CHOCOLATE;
    fill::EffectTemplate(blind->id, blind);
    fill::EffectTemplate(stun->id, stun);
    fill::EffectTemplate(chocolate->id, chocolate);

    Thing t;
    t.hp = 10;
    auto cleared = std::make_shared<Probe>();
    cleared->clear = true;
    auto failing = std::make_shared<Probe>();
    failing->fail = true;
    auto after = std::make_shared<Probe>();
    t.effects = {cleared, std::make_shared<EffectTime>(&t, blind->id, 1000), failing,
                 std::make_shared<EffectTime>(&t, stun->id, 5000), after,
                 std::make_shared<EffectTime>(&t, chocolate->id, 1000)};
    testing::internal::CaptureStderr();
    t.UpdateEffect();
    // The failing one leaves with the cleared one, so its failure is told of once.
    EXPECT_EQ(t.effects.size(), 4u);
    EXPECT_EQ(after->updates, 1);
    EXPECT_EQ(failing->updates, 1);
    EXPECT_TRUE(t.isBlind);
    EXPECT_TRUE(t.isLockMove);
    EXPECT_TRUE(t.isChocolate);

    // The blinding and the chocolate run out: they leave on the next walk and their flags drop.
    engine::Clock::Advance(1001);
    t.UpdateEffect();
    t.UpdateEffect();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(t.isBlind);
    EXPECT_FALSE(t.isChocolate);
    EXPECT_TRUE(t.isLockMove);
    EXPECT_EQ(after->updates, 3);
    EXPECT_EQ(failing->updates, 1);
    EXPECT_EQ(t.effects.size(), 2u);
    const size_t first = log.find("dropped: probe");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("dropped: probe", first + 1), std::string::npos) << log;
}

}  // namespace
