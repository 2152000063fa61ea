/*
 * Checks the particle effects and the decor that a map gets when it loads. An effect keeps its
 * particles in parallel vectors, so one index picks the position, speed, timer and frame of one
 * particle; tests overwrite a few entries, call update and read them back. In the snow tests index
 * 0 belongs to the front layer and 1 and 2 to the back layer, which follow different rules on
 * reaching the floor. The effect list, the sheet and the graphics switches are shared static
 * state, so the fixture and the tests set them before use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Effects/EffectMap.h"
#include "Games/Main.h"
#include "Models/BackgroudEffect.h"
#include "WorldObjectFixture.h"

namespace {

class BackgroudEffectTest : public WorldObjectFixture {
protected:
    void SetUp() override {
        WorldObjectFixture::SetUp();
        // Thirty tiles wide and ten high; the floor's top is y = 576.
        SetFloorMap(30, 10, 8);
        // This switch is global, so its value is kept here and put back in TearDown.
        wasPC = Main::isPC;
        Main::isPC = true;
        GraphicManager::instance().isLowGraphic = false;
    }
    void TearDown() override {
        Main::isPC = wasPC;
        WorldObjectFixture::TearDown();
    }

    // A sheet of four 8-pixel strips (or three for kind 11).
    static void GiveSheet(int frames) { BackgroudEffect::imgLacay = Picture(16, 8 * frames); }

    bool wasPC = false;
};

TEST_F(BackgroudEffectTest, MapLoadCreatesSnowOnlyOnThePcWithFullGraphics) {
    struct Case {
        bool pc;
        bool low;
        size_t effects;
    };
    // Both conditions must hold: one effect on the PC with full graphics, and none in the other
    // three combinations.
    for (const Case& c : std::vector<Case>{{true, false, 1}, {true, true, 0}, {false, false, 0}, {false, true, 0}}) {
        // The list is shared and new effects are appended, so without this the counts of earlier
        // cases would add up.
        BackgroudEffect::effects.clear();
        Main::isPC = c.pc;
        GraphicManager::instance().isLowGraphic = c.low;
        BackgroudEffect::CreateBgrEffect(42);
        ASSERT_EQ(BackgroudEffect::effects.size(), c.effects);
        if (c.effects) {
            EXPECT_EQ(BackgroudEffect::effects[0]->typeEff, 12);
            EXPECT_EQ(BackgroudEffect::effects[0]->sum, 100);
        }
    }
}

TEST_F(BackgroudEffectTest, ParticlesStartInsideTheMapFromTheRandomSource) {
    Utils::SeedRandom(99);
    BackgroudEffect a(11);
    // The constructor draws from the random source, so the seed has to be set again for the second
    // effect to get the same numbers.
    Utils::SeedRandom(99);
    BackgroudEffect b(11);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.frame, b.frame);
    for (int i = 0; i < a.sum; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_GE(a.x[k], -10);
        EXPECT_LE(a.x[k], Map::width + 10);
        EXPECT_GE(a.y[k], 0);
        EXPECT_LE(a.y[k], Map::height);
        EXPECT_GE(a.vx[k], 1);  // kind 11 drifts to the right
        EXPECT_LE(a.vx[k], 3);
        // Kind 11 has a sheet of three strips, so its frames end at 2.
        EXPECT_LE(a.frame[k], 2);
    }
    BackgroudEffect leaves(1);
    // For this kind the number of particles is itself random.
    EXPECT_GE(leaves.sum, 15);
    EXPECT_LE(leaves.sum, 25);
}

TEST_F(BackgroudEffectTest, BackSnowLandsLiesHundredTicksAndStartsAgainAboveTheMap) {
    BackgroudEffect snow(12);
    // Particle 1 falls behind the bodies, 40 pixels above the floor.
    snow.x[1] = 100;
    snow.y[1] = 536;
    snow.vx[1] = 0;
    snow.vy[1] = 4;
    snow.t[1] = 0;
    int ticks = 0;
    // The limit of 50 ticks ends the loop if the particle does not land; the assertion after it
    // then reports the failure.
    while (!snow.activeEff[1] && ticks < 50) {
        snow.update();
        ++ticks;
    }
    ASSERT_TRUE(snow.activeEff[1]);
    const int landedY = snow.y[1];
    // Landing is measured 36 pixels below y: from 536 with speed 4 the particle reaches 540, and
    // 540 + 36 is the floor's top.
    EXPECT_GE(landedY + 36, 576);
    // The timer is read here because this test does not require it to be 0 on landing. Each
    // further update adds one; the loop brings it to 99, and the update after the loop resets it
    // and starts the particle again.
    const int lyingFrom = snow.t[1];
    for (int t = lyingFrom + 1; t < 100; ++t) {
        snow.update();
        EXPECT_EQ(snow.y[1], landedY);
        EXPECT_TRUE(snow.activeEff[1]);
    }
    snow.update();
    EXPECT_FALSE(snow.activeEff[1]);
    EXPECT_EQ(snow.t[1], 0);
    EXPECT_LE(snow.y[1], 0);
    EXPECT_GE(snow.y[1], -50);
    EXPECT_GE(snow.x[1], -10);
    EXPECT_LE(snow.x[1], Map::width + 50);
}

TEST_F(BackgroudEffectTest, FrontSnowFallsThroughTheFloorAndRestartsOnceBelowTheMap) {
    BackgroudEffect snow(12);
    snow.x[0] = 100;
    // From 560 one tick leads to 564. A back particle would lie on the floor there, since 564 + 36
    // is past 576, but a front one falls on.
    snow.y[0] = 560;
    snow.vx[0] = 0;
    snow.vy[0] = 4;
    snow.update();
    EXPECT_EQ(snow.y[0], 564);
    EXPECT_FALSE(snow.activeEff[0]);
    snow.y[0] = Map::height + 1;
    snow.update();
    // A restart puts y between -50 and 0, and the limits leave room for a fall of 1 to 4 pixels in
    // the same update.
    EXPECT_LE(snow.y[0], 0 + 4);
    EXPECT_GE(snow.y[0], -50 + 1);
}

TEST_F(BackgroudEffectTest, BackParticleBelowTheMapKeepsFalling) {
    BackgroudEffect snow(12);
    snow.x[2] = 100;
    // Starting below the map, this back particle neither lands nor restarts; y just goes on by its
    // speed of 3.
    snow.y[2] = Map::height + 100;
    snow.vy[2] = 3;
    snow.vx[2] = 0;
    snow.update();
    EXPECT_EQ(snow.y[2], Map::height + 103);
    EXPECT_FALSE(snow.activeEff[2]);
}

TEST_F(BackgroudEffectTest, FramesAdvanceByKind) {
    struct Case {
        int kind;
        int every;  // 0: never
    };
    for (const Case& c : std::vector<Case>{{1, 3}, {2, 5}, {5, 3}, {12, 3}, {11, 0}}) {
        BackgroudEffect effect(c.kind);
        // Particle 0 falls in front and never lands; keep it inside the map.
        effect.y[0] = 0;
        effect.vy[0] = 1;
        effect.t[0] = 0;
        effect.frame[0] = 0;
        std::vector<int> frames;
        for (int i = 0; i < 10; ++i) {
            effect.update();
            frames.push_back(effect.frame[0]);
        }
        std::vector<int> expected;
        // With a step every 3 ticks the frames after ticks 1 to 10 are 0, 0, 1, 1, 1, 2, 2, 2, 3,
        // 3; kind 11 stays at 0.
        for (int i = 1; i <= 10; ++i) expected.push_back(c.every ? (i / c.every) % 4 : 0);
        EXPECT_EQ(frames, expected) << "kind " << c.kind;
    }
}

TEST_F(BackgroudEffectTest, KindsWithoutParticlesDoNothing) {
    for (int kind : {0, 3, 4, 8, 9, 10, 13}) {
        BackgroudEffect::addEffect(kind);
        EXPECT_EQ(BackgroudEffect::effects.back()->sum, 0);
        EXPECT_TRUE(BackgroudEffect::effects.back()->x.empty());
    }
    // With a usable sheet in place, an empty record can only come from the lack of particles.
    GiveSheet(4);
    BackgroudEffect::updateEff();
    BackgroudEffect::paintBackAll(g);
    BackgroudEffect::paintFrontAll(g);
    EXPECT_TRUE(recorder.Draws().empty());
}

TEST_F(BackgroudEffectTest, LayersDrawTheirStripsInsideTheViewOnly) {
    BackgroudEffect::addEffect(12);
    auto& snow = *BackgroudEffect::effects.back();
    GiveSheet(4);
    for (int i = 0; i < snow.sum; ++i) snow.x[static_cast<size_t>(i)] = -5000;  // out of view
    // Frame 2 of strips 8 pixels high starts at y 16 in the sheet, and frame 3 of the next
    // particle at 24.
    snow.x[0] = 100, snow.y[0] = 50, snow.frame[0] = 2;
    snow.x[1] = 1336, snow.y[1] = 768, snow.frame[1] = 3;
    // One pixel further right than particle 1, and already outside, so the back layer draws a
    // single picture.
    snow.x[2] = 1337, snow.y[2] = 10;
    BackgroudEffect::paintFrontAll(g);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(Pictures()[0].src.y, 16);
    EXPECT_EQ(Pictures()[0].src.h, 8);
    EXPECT_EQ(Pictures()[0].dst.x, 100);
    EXPECT_EQ(Pictures()[0].dst.y, 50);
    recorder.ClearRecord();
    BackgroudEffect::paintBackAll(g);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(Pictures()[0].src.y, 24);

    recorder.ClearRecord();
    GraphicManager::instance().isLowGraphic = true;
    const int before = snow.y[0];
    // Low graphics stops the movement as well as the drawing, as the unchanged y shows.
    BackgroudEffect::updateEff();
    BackgroudEffect::paintBackAll(g);
    BackgroudEffect::paintFrontAll(g);
    EXPECT_TRUE(recorder.Draws().empty());
    EXPECT_EQ(snow.y[0], before);
}

TEST_F(BackgroudEffectTest, MissingSheetDrawsNothing) {
    BackgroudEffect::addEffect(12);
    BackgroudEffect::imgLacay = nullptr;
    // The particle is put inside the view, so a missing or too small sheet is the one thing left
    // that can prevent a draw.
    BackgroudEffect::effects.back()->x[0] = 100;
    BackgroudEffect::effects.back()->y[0] = 100;
    BackgroudEffect::paintFrontAll(g);
    BackgroudEffect::imgLacay = Picture(16, 2);  // too small for four strips
    BackgroudEffect::paintFrontAll(g);
    EXPECT_TRUE(recorder.Draws().empty());
}

}  // namespace

namespace {

using MapDecorTest = BackgroudEffectTest;

TEST_F(MapDecorTest, DecorStandsOnTheGroundAtRandomIntervalsAwayFromTheSides) {
    struct Case {
        int columns;
        bool some;  // at least one item is certain
        bool none;  // no item is possible
    };
    // Tiles are 576 / 8 = 72 pixels wide. The first item stands at 500 to 800 and must stay below
    // the width less 500. With 13 columns that limit is 936 - 500 = 436, so none fits; with 14 it
    // is 508, so one may fit; with 19 it is 868, so one must.
    for (const Case& c : std::vector<Case>{{13, false, true}, {14, false, false}, {19, true, false}, {60, true, false}}) {
        // The distances are random, so each width is tried with 20 seeds.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SetFloorMap(c.columns, 10, 8);
            Utils::SeedRandom(seed);
            Map::LoadBgr();
            if (c.none) {
                EXPECT_TRUE(Map::backGrounds.empty()) << c.columns;
            }
            if (c.some) {
                EXPECT_FALSE(Map::backGrounds.empty()) << c.columns;
            }
            // Starts at the left side, so the first distance is the item's own x; it may reach
            // 800, later ones 600.
            int last = 0;
            for (const auto& decor : Map::backGrounds) {
                EXPECT_EQ(decor->y, 576 - 13);
                EXPECT_LT(decor->x, Map::width - 500);
                EXPECT_GE(decor->x - last, 500);
                EXPECT_LE(decor->x - last, last == 0 ? 800 : 600);
                EXPECT_TRUE(decor->icons == (std::vector<int>{377, 378, 379}) ||
                            decor->icons == (std::vector<int>{380, 381, 382}));
                EXPECT_EQ(decor->index, 0);
                last = decor->x;
            }
        }
    }
}

}  // namespace
