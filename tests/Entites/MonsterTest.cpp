/*
 * Runs monsters through moving, attacking, being hit and dying by calling Update by hand and
 * comparing fields afterwards. Time moves only when a test advances engine::Clock, so waits
 * measured in milliseconds and waits counted in updates can be told apart. Attacks put projectiles
 * in MonsterManager's darts, a normal monster's death puts an explosion in the screen's effects,
 * and painting is read back from the recorder. Player::me serves as target and as holder of the
 * focus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "Effects/EffectTime.h"
#include "Engine/Clock.h"
#include "TableFill.h"

namespace {

constexpr int kWalker = 1, kFlyer = 2, kStill = 3, kBare = 4;

class MonsterTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The arguments after the move type are speed, patrol reach and move pictures: the walker
        // steps 4 pixels and may go 100 to either side of its spawn point.
        AddMonsterTemplate(kWalker, MonsterMoveType::RUN, 4, 100, {80, 81, 82});
        AddMonsterTemplate(kFlyer, MonsterMoveType::FLY, 3, 100, {83, 84});
        AddMonsterTemplate(kStill, MonsterMoveType::STAND, 0, 0, {85, 86});
        AddMonsterTemplate(kBare, MonsterMoveType::RUN, 2, 50, {});
    }

    static void Advance(int millis) { engine::Clock::Advance(millis); }
};

TEST_F(MonsterTest, ConstructionTakesTheTemplateAndAnUnknownOneFails) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    EXPECT_EQ(mob->w, 40);
    EXPECT_EQ(mob->h, 60);
    EXPECT_EQ(mob->status, MonsterStatus::MOVE);
    EXPECT_EQ(mob->dirV, 1);
    EXPECT_THROW(Monster(99), std::out_of_range);
    mob->SetStatusServer(1);
    EXPECT_EQ(mob->status, MonsterStatus::DEAD);
    EXPECT_EQ(mob->x, -100);
    EXPECT_TRUE(mob->IsDead());
    mob->Update();
    EXPECT_EQ(mob->xSd, -100);
    mob->SetStatusServer(0);
    EXPECT_EQ(mob->status, MonsterStatus::MOVE);
}

TEST_F(MonsterTest, AWalkerStepsOnlyWhileItsTimerIsUnder41Milliseconds) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    mob->Update();  // first tick: the timer is stamped, no step
    EXPECT_EQ(mob->x, 500);
    Advance(40);
    mob->Update();
    EXPECT_EQ(mob->x, 504);
    // At 41 ms the update does not step, so x stays at 504; 40 ms was the last age that still
    // moved it.
    Advance(1);  // 41 ms after the stamp
    mob->Update();
    EXPECT_EQ(mob->x, 504);
}

TEST_F(MonsterTest, AWalkerTurnsAtTheEdgesOfItsPatrol) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    // A fresh stamp and a clock that stands still keep the timer's age at 0, so each of the four
    // updates takes a step.
    mob->lastTimeFrame = engine::Clock::NowMillis();
    // Spawn 500 and reach 100 give limits 400 and 600. Landing on a limit keeps the direction (596
    // + 4 = 600); passing it turns the monster but leaves the overshoot in place (598 + 4 = 602,
    // 402 - 4 = 398).
    struct Case {
        int x, dir;
        int afterX, afterDir;
    } cases[] = {{596, 1, 600, 1}, {598, 1, 602, -1}, {404, -1, 400, -1}, {402, -1, 398, 1}};
    for (const auto& c : cases) {
        mob->x = c.x;
        mob->dir = c.dir;
        mob->Update();
        EXPECT_EQ(mob->x, c.afterX);
        EXPECT_EQ(mob->dir, c.afterDir);
    }
}

TEST_F(MonsterTest, AFlyerMovesSidewaysEveryTickAndBobsEvery101Milliseconds) {
    auto mob = AddMonster(kFlyer, 1, 500, 300);
    mob->lastTimeFrame = engine::Clock::NowMillis();
    std::vector<std::pair<int, int>> seen;
    // The timer's age at the five updates is 50, 100, 101, 100 and 101, since the bob at 101
    // restarts it; y therefore changes on the third and fifth only, while x gains 3 on all five.
    for (int step : {50, 50, 1, 100, 1}) {
        Advance(step);
        mob->Update();
        seen.emplace_back(mob->x, mob->y);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{503, 300}, {506, 300}, {509, 303}, {512, 303}, {515, 306}}));
    // Turns back up once below half its reach.
    mob->y = 349;
    // A stamp of 0 makes the bob due at once. 349 + 3 = 352 lies past 300 + 100 / 2 = 350, so dirV
    // flips after the step, and the step itself is kept.
    mob->lastTimeFrame = 0;
    mob->Update();
    EXPECT_EQ(mob->y, 352);
    EXPECT_EQ(mob->dirV, -1);
}

TEST_F(MonsterTest, MovePicturesChangeEvery100Milliseconds) {
    auto mob = AddMonster(kFlyer, 1, 500, 300);
    std::vector<int> icons;
    // The first update already finds a change due and moves from 83 to 84. After that 99 ms is too
    // early, and the next 1 ms completes the 100 and wraps back to 83.
    for (int step : {0, 99, 1, 100, 100}) {
        Advance(step);
        mob->Update();
        icons.push_back(mob->iconPaint);
    }
    EXPECT_EQ(icons, (std::vector<int>{84, 84, 83, 84, 83}));
}

TEST_F(MonsterTest, AStandingMonsterBreathesWithTwoPictures) {
    auto mob = AddMonster(kStill, 1, 500, kFloorY);
    std::vector<int> icons;
    for (int i = 0; i < 8; ++i) {
        Advance(41);
        mob->Update();
        icons.push_back(mob->iconPaint);
    }
    EXPECT_EQ(icons, (std::vector<int>{85, 85, 85, 85, 86, 86, 86, 86}));
    EXPECT_EQ(mob->x, 500);
}

TEST_F(MonsterTest, ATemplateWithoutMovePicturesWalksAndPaintsOnlyItsMarker) {
    auto mob = AddMonster(kBare, 1, 500, kFloorY);
    mob->Update();  // stamps the timer
    for (int i = 0; i < 5; ++i) {
        Advance(20);
        mob->Update();
    }
    // It walks on without a picture of its own.
    EXPECT_GT(mob->x, 500);
    EXPECT_EQ(mob->status, MonsterStatus::MOVE);
    EXPECT_EQ(mob->iconPaint, -1);
    constexpr int kMarkerWidth = 77;
    GameScreen::imgSelect = Picture(kMarkerWidth, 20);
    Player::me->monsterFocus = mob;
    recorder.ClearRecord();
    mob->Paint(g);
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u) << "the focus marker and nothing else";
    EXPECT_EQ(static_cast<int>(pictures[0].dst.w), kMarkerWidth);
    GameScreen::imgSelect = nullptr;
}

TEST_F(MonsterTest, PendingHitsForOneTargetAddUpIntoOneProjectile) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    auto other = AddPlayer(7, 300, kFloorY);
    // Hits are merged per target in order of first arrival: 10 + 15 = 25 stays in the first slot,
    // ahead of the 5 for the other player.
    mob->SetAttack(Player::me, 10);
    mob->SetAttack(other, 5);
    mob->SetAttack(Player::me, 15);
    EXPECT_EQ(mob->status, MonsterStatus::ATTACK);
    // One update fires everything pending: it shows attack picture 91, turns to the first target,
    // creates one projectile per target and empties the list. The update after that returns to
    // MOVE.
    mob->Update();
    EXPECT_EQ(mob->iconPaint, 91);
    EXPECT_EQ(mob->dir, -1);  // faces the first target
    auto& darts = MonsterManager::instance().darts;
    ASSERT_EQ(darts.size(), 2u);
    EXPECT_EQ(darts[0]->target, Player::me);
    EXPECT_EQ(darts[0]->damage, 25);
    EXPECT_EQ(darts[1]->damage, 5);
    EXPECT_TRUE(mob->targets.empty());
    mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::MOVE);
}

TEST_F(MonsterTest, PendingHitsFromTheServerNeverWrapAround) {
    // Damage comes from the server: sums past 64 bits stay at the nearest end.
    struct Case {
        // The third case needs no clamping: the largest and smallest values add up to exactly -1.
        // The other two leave the range, where plain signed addition is undefined in C++.
        int64_t first, second, pending;
    } cases[] = {
        {INT64_MAX, 1, INT64_MAX},
        {INT64_MIN, -1, INT64_MIN},
        {INT64_MAX, INT64_MIN, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
        auto mob = AddMonster(kWalker, 1, 500, kFloorY);
        mob->SetAttack(Player::me, c.first);
        mob->SetAttack(Player::me, c.second);
        ASSERT_EQ(mob->targets.size(), 1u);
        EXPECT_EQ(mob->targets[0].second, c.pending);
    }
}

TEST_F(MonsterTest, ABlindedMonsterKeepsItsHits) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    mob->SetAttack(Player::me, 10);
    auto blind = std::make_shared<EffectTimeTemplate>();
    blind->id = 0;
    fill::EffectTemplate(0, blind);
    mob->effects.push_back(std::make_shared<EffectTime>(mob.get(), 0, 5000));
    // The effect sets isBlind during this update and the attack waits: no projectile appears and
    // the hit stays in targets.
    mob->Update();
    EXPECT_TRUE(mob->isBlind);
    EXPECT_TRUE(MonsterManager::instance().darts.empty());
    EXPECT_EQ(mob->targets.size(), 1u);
}

TEST_F(MonsterTest, HitPoseKnockBackAndTheRulesThatRefuseIt) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    mob->dir = 1;
    mob->SetInjure();
    EXPECT_EQ(mob->status, MonsterStatus::INJURE);
    EXPECT_EQ(mob->timeStatus, 5);
    EXPECT_EQ(mob->x, 490);
    // Far from its spawn point it is not pushed.
    mob->x = 540;
    // 40 pixels from the spawn point is already too far for a push, though it is well inside the
    // patrol reach of 100.
    mob->SetInjure();
    EXPECT_EQ(mob->x, 540);
    // An attacking or dead monster ignores the hit.
    mob->status = MonsterStatus::ATTACK;
    mob->SetInjure();
    EXPECT_EQ(mob->status, MonsterStatus::ATTACK);
    mob->status = MonsterStatus::MOVE;
    mob->hp = 0;
    mob->SetInjure();
    EXPECT_EQ(mob->status, MonsterStatus::MOVE);
    // A standing template is never pushed.
    auto still = AddMonster(kStill, 2, 500, kFloorY);
    still->SetInjure();
    EXPECT_EQ(still->x, 500);
}

TEST_F(MonsterTest, TheHitPoseLastsFiveUpdates) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    mob->SetInjure();
    // The pose is counted in updates, not milliseconds: the clock stands still here, and
    // timeStatus starts at 5.
    for (int i = 0; i < 4; ++i) {
        mob->Update();
        EXPECT_EQ(mob->status, MonsterStatus::INJURE);
        EXPECT_EQ(mob->iconPaint, 90);
    }
    mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::MOVE);
}

TEST_F(MonsterTest, KilledInTheHitPoseItDiesWithOneExplosion) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    Player::me->monsterFocus = mob;
    mob->SetInjure();
    // Losing the last hit points does not break off the pose; its fifth update leads to START_DEAD
    // in place of MOVE.
    mob->hp = 0;
    for (int i = 0; i < 5; ++i) mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::START_DEAD);
    mob->Update();  // the first death update starts the clock
    EXPECT_EQ(mob->timeDie, engine::Clock::NowMillis());
    for (int i = 0; i < 4; ++i) {
        Advance(100);
        mob->Update();
        EXPECT_EQ(mob->status, MonsterStatus::START_DEAD);
    }
    EXPECT_LT(mob->x, 500);  // slid back while dying
    // Read before the last update, because the explosion appears at the place of death while the
    // monster itself is moved to x -100.
    const int lastY = mob->y;
    Advance(100);
    mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::DEAD);
    EXPECT_EQ(mob->x, -100);
    EXPECT_EQ(Player::me->monsterFocus, nullptr);
    ASSERT_EQ(screen().effects.size(), 1u);
    auto boom = std::dynamic_pointer_cast<EffectLoop>(screen().effects[0]);
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->effectImage->id, 17);
    EXPECT_EQ(boom->y, lastY - 30);
    EXPECT_EQ(boom->anchor, StaticObj::VCENTER_HCENTER);
    // Gone: no more updates of its own, nothing painted.
    mob->Update();
    EXPECT_EQ(screen().effects.size(), 1u);
}

TEST_F(MonsterTest, AFlyerRisesThenFallsWhenKilled) {
    auto mob = AddMonster(kFlyer, 1, 500, 300);
    mob->dir = 1;
    mob->StartDie();
    EXPECT_TRUE(mob->isDie);
    EXPECT_EQ(mob->hp, 0);
    Advance(50);
    mob->Update();
    EXPECT_EQ(mob->x, 490);  // 50 / 5 = 10 away from its facing
    EXPECT_EQ(mob->y, 290);
    Advance(100);
    // The fall uses the time since StartDie, 150 ms, not the 100 ms since the last update: 290 +
    // 15 = 305.
    mob->Update();
    EXPECT_EQ(mob->x, 487);
    EXPECT_EQ(mob->y, 305);  // 150 / 10 down
}

TEST_F(MonsterTest, ARevivedMonsterDyingAgainThroughItsHitPoseEndsAtOnce) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    mob->StartDie();
    Advance(600);
    mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::DEAD);
    // Revived by the server, then killed through the hit pose (without StartDie).
    mob->hp = mob->maxHp;
    mob->isDie = false;
    // Death left x at -100, so the revival has to put the monster back at its spawn point by hand;
    // timeDie is not among the fields reset.
    mob->x = mob->xFirst;
    mob->y = mob->yFirst;
    mob->status = MonsterStatus::MOVE;
    mob->SetInjure();
    mob->hp = 0;
    for (int i = 0; i < 5; ++i) mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::START_DEAD);
    // The time of the first death still stands, 600 ms ago, so this first death update already
    // finds it over. The ending still adds its own explosion, the second.
    mob->Update();
    EXPECT_EQ(mob->status, MonsterStatus::DEAD);
    EXPECT_EQ(screen().effects.size(), 2u);
}

TEST_F(MonsterTest, ADeadBossKeepsExplodingEveryTenthTick) {
    auto boss = AddMonster<BigMonster>(kStill, 1, 500, kFloorY);
    boss->StartDie();
    // Starting at 1 makes the 30 updates see ticks 1 to 30, of which three are multiples of ten.
    GameCanvas::gameTick = 1;
    // The clock stands still, so the explosions stay on their first frame.
    for (int i = 0; i < 30; ++i) {
        boss->Update();
        ++GameCanvas::gameTick;
    }
    EXPECT_EQ(boss->status, MonsterStatus::START_DEAD);
    int explosions = 0;
    for (const auto& e : boss->effects)
        if (auto loop = std::dynamic_pointer_cast<EffectLoop>(e); loop && loop->effectImage->id == 9) ++explosions;
    // Ticks 10, 20 and 30.
    EXPECT_EQ(explosions, 3);
    for (const auto& e : boss->effects) {
        auto loop = std::dynamic_pointer_cast<EffectLoop>(e);
        ASSERT_TRUE(loop);
        EXPECT_LE(std::abs(loop->dx), boss->w / 2);
        EXPECT_GE(loop->dy, boss->h / 4);
        EXPECT_LE(loop->dy, boss->h);
    }
}

TEST_F(MonsterTest, ABossAttacksSeveralPlayersAndShakesTheMap) {
    auto boss = AddMonster<BigMonster>(kStill, 1, 500, kFloorY);
    auto other = AddPlayer(7, 800, kFloorY);
    Spaceship::tShock = 0;
    boss->SetAttack({{Player::me, 100}, {other, 50}, {Player::me, 1}});
    EXPECT_EQ(boss->status, MonsterStatus::ATTACK);
    EXPECT_EQ(Spaceship::tShock, 10);
    ASSERT_EQ(boss->targets.size(), 2u);
    EXPECT_EQ(boss->targets[0].second, 101);
    ASSERT_EQ(boss->effects.size(), 1u);
    auto loop = std::dynamic_pointer_cast<EffectLoop>(boss->effects[0]);
    EXPECT_EQ(loop->effectImage->id, 8);
    EXPECT_EQ(loop->dx, -80);
    EXPECT_EQ(loop->dy, 2 * 60 / 3 - 30);
    boss->Update();
    EXPECT_EQ(MonsterManager::instance().darts.size(), 2u);
}

TEST_F(MonsterTest, BossHitPointBar) {
    auto boss = AddMonster<BigMonster>(kStill, 1, 500, kFloorY);
    // The red width is 150 * hp / maxHp rounded down: 6 of 1000 gives 0.9, so nothing, and 7 gives
    // 1.05, so 1. A maxHp of 0 must not be divided by, and with INT64_MAX the product by 150 would
    // not fit in 64 bits.
    struct Case {
        int64_t hp, maxHp;
        int redWidth;  // 0: nothing drawn
    } cases[] = {{1000, 1000, 150}, {500, 1000, 75}, {6, 1000, 0}, {7, 1000, 1}, {100, 0, 0}, {INT64_MAX, INT64_MAX, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
        recorder.ClearRecord();
        boss->hp = c.hp;
        boss->maxHp = c.maxHp;
        boss->PaintHp(g, 500, 600);
        const auto fills = PicturesOfWidth(1);  // fills are one-texel pictures
        if (c.redWidth == 0) {
            EXPECT_TRUE(fills.empty());
            continue;
        }
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0].dst.w, 154);
        EXPECT_EQ(fills[0].dst.h, 16);
        EXPECT_EQ(fills[1].dst.x, 430);
        EXPECT_EQ(fills[1].dst.w, c.redWidth);
        EXPECT_EQ(fills[1].dst.h, 12);
    }
}

TEST_F(MonsterTest, PaintShowsThePictureMirroredAndTheRankOfTheTarget) {
    auto mob = AddMonster(kWalker, 1, 500, kFloorY);
    SetIcon(80, 33, 44);
    mob->iconPaint = 80;
    mob->dir = -1;
    mob->levelStatus = 2;
    Player::me->monsterFocus = mob;
    mob->Paint(g);
    const auto pictures = PicturesOfWidth(33);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NE(pictures[0].flip, engine::FlipNone);
    bool rank = false;
    for (const auto& t : Texts()) rank = rank || t == "Thủ Lĩnh";
    EXPECT_TRUE(rank);
    // A chocolate-turned monster shows only its effects; a dead one nothing.
    recorder.ClearRecord();
    mob->isChocolate = true;
    Player::me->monsterFocus.reset();
    mob->Paint(g);
    EXPECT_TRUE(PicturesOfWidth(33).empty());
}

TEST_F(MonsterTest, APetClosesLongGapsByQuartersThenWalksAndSnaps) {
    auto pet = AddMonster<MonsterPet>(kWalker, 1, 0, kFloorY);
    pet->Move(1000, kFloorY, 2);
    EXPECT_EQ(pet->speed, 4);
    std::vector<int> xs;
    // Gaps of 1000, 750 and 563 give steps of 250, 187 and 140, each quarter rounded down; the
    // remaining 423 is within 500 and takes a plain step of 4.
    for (int i = 0; i < 4; ++i) {
        pet->Update();
        xs.push_back(pet->x);
    }
    // 1000 away: a quarter of the gap each tick until within 500, then 4 per tick.
    EXPECT_EQ(xs, (std::vector<int>{250, 437, 577, 581}));
    // Only 3 pixels are left, less than a step of 4, so the pet lands on 1000 instead of passing
    // it.
    pet->x = 997;
    pet->Update();
    EXPECT_EQ(pet->x, 1000);
    EXPECT_EQ(pet->dir, 1);
    pet->Move(1000, kFloorY - 10, 7);
    EXPECT_EQ(pet->speed, 7);
    pet->Update();
    EXPECT_EQ(pet->y, kFloorY - 7);
    pet->Update();
    EXPECT_EQ(pet->y, kFloorY - 10);
}

}  // namespace
