#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CombatFixture.h"
#include "Engine/Clock.h"

namespace {

constexpr int kPlain = 1, kCharged = 2, kBare = 3, kMeteor = 4;

class MonsterDartTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        AddMonsterTemplate(kPlain, MonsterMoveType::STAND, 0, 0, {80, 81}, 0, 2);
        AddMonsterTemplate(kCharged, MonsterMoveType::STAND, 0, 0, {80, 81}, 3, 2);
        AddMonsterTemplate(kBare, MonsterMoveType::STAND, 0, 0, {80, 81}, 0, 0);
        AddMonsterTemplate(kMeteor, MonsterMoveType::STAND, 0, 0, {80, 81}, 0, 1, true);
        screen().cmy = 100;
    }

    // A shot of that monster kind, from a monster at (x, floor), at the target.
    std::shared_ptr<MonsterDart> Shoot(int kind, int x, const std::shared_ptr<Entity>& target, int64_t damage) {
        shooter = AddMonster(kind, 50 + kind, x, kFloorY);
        shooter->SetAttack(target, damage);
        shooter->Update();
        auto& darts = MonsterManager::instance().darts;
        return darts.empty() ? nullptr : darts.back();
    }

    std::shared_ptr<Monster> shooter;
};

TEST_F(MonsterDartTest, LaunchPointAndAim) {
    auto dart = Shoot(kPlain, 800, Player::me, 10);
    ASSERT_TRUE(dart);
    // The side facing the target, two thirds up the shooter; aimed two thirds up the target.
    EXPECT_EQ(dart->xStart, 800 - 20);
    EXPECT_EQ(dart->yStart, kFloorY - 40);
    EXPECT_EQ(dart->xEnd, 500);
    EXPECT_EQ(dart->yEnd, kFloorY - 64);
    EXPECT_EQ(dart->angle, Utils::Angle(500 - 780, -24));
    EXPECT_EQ(dart->va, 24576);
}

TEST_F(MonsterDartTest, WithoutPicturesItChangesPhaseTwiceAndHitsOnTheThirdUpdate) {
    auto dart = Shoot(kBare, 800, Player::me, 300);
    ASSERT_TRUE(dart);
    dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::FLYING);
    dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::ARRIVED);
    EXPECT_EQ(Player::me->hp, 1000);
    dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::STOPPED);
    EXPECT_EQ(Player::me->hp, 700);
    EXPECT_TRUE(MonsterManager::instance().darts.empty());
    ASSERT_EQ(Player::me->effects.size(), 1u);
    auto boom = std::dynamic_pointer_cast<EffectLoop>(Player::me->effects[0]);
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->effectImage->icons, (std::vector<int>{700, 701}));
    EXPECT_EQ(boom->effectImage->delay, 40);
    EXPECT_EQ(boom->dy, 64);
    EXPECT_EQ(boom->anchor, StaticObj::VCENTER_HCENTER);
    EXPECT_EQ(boom->transform, 2);  // the target stands left of the shooter
}

TEST_F(MonsterDartTest, TheChargeShowsEachPictureForMoreThanItsDelay) {
    auto dart = Shoot(kCharged, 800, Player::me, 10);
    dart->Update();  // stamps the charge
    std::vector<int> ticks;
    for (int step : {50, 1, 50, 1, 51}) {
        engine::Clock::Advance(step);
        dart->Update();
        ticks.push_back(dart->status == MonsterDart::CHARGING ? dart->tick : -1);
    }
    // Only more than 50 ms apart: 0, 1, 1, 2, then flight after the third picture's wait.
    EXPECT_EQ(ticks, (std::vector<int>{0, 1, 1, 2, -1}));
    EXPECT_EQ(dart->status, MonsterDart::FLYING);
    EXPECT_EQ(dart->tick, 0);
}

TEST_F(MonsterDartTest, HomesOnAMovingPlayerAndHurtsIt) {
    auto dart = Shoot(kPlain, 1500, Player::me, 120);
    int ticks = 0;
    while (!MonsterManager::instance().darts.empty() && ticks < 100) {
        // The own character flies up and to the left while the shot chases it.
        Player::me->x -= 6;
        Player::me->y -= 4;
        engine::Clock::Advance(20);
        UpdateMonsterDarts();
        ++ticks;
    }
    EXPECT_TRUE(MonsterManager::instance().darts.empty());
    EXPECT_EQ(Player::me->hp, 880);
    EXPECT_LT(dart->timeFly, 181);
    EXPECT_LT(std::abs(dart->x - Player::me->x), Player::me->w / 2 + 48);
    EXPECT_EQ(GameScreen::flyTextString[0], u"-120");
}

TEST_F(MonsterDartTest, ATargetNeverReachedIsHitAfter181Steps) {
    auto far = AddPlayer(7, 2500, kFloorY);
    auto dart = Shoot(kPlain, 500, far, 10);
    int flying = 0;
    dart->Update();  // no charge pictures: straight to flight
    while (dart->status == MonsterDart::FLYING && flying < 200) {
        far->x = dart->x + 3000;  // always out of reach
        dart->Update();
        ++flying;
    }
    EXPECT_EQ(flying, 91);
    EXPECT_EQ(dart->timeFly, 181);
}

TEST_F(MonsterDartTest, APlayerWhoLeavesTheMapStopsItWithoutAnExplosion) {
    auto other = AddPlayer(7, 300, kFloorY);
    auto dart = Shoot(kPlain, 800, other, 10);
    dart->Update();
    screen().players.clear();
    dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::STOPPED);
    EXPECT_TRUE(MonsterManager::instance().darts.empty());
    EXPECT_TRUE(other->effects.empty());
    EXPECT_EQ(other->hp, 500);
    // A monster target that leaves goes the same way.
    auto mob = AddMonster(kPlain, 9, 200, kFloorY);
    auto atMob = Shoot(kPlain, 800, mob, 10);
    auto& mobs = screen().monsters;
    mobs.erase(std::find(mobs.begin(), mobs.end(), mob));
    atMob->Update();
    EXPECT_EQ(atMob->status, MonsterDart::STOPPED);
}

TEST_F(MonsterDartTest, TheOwnCharacterIsNeverLeftBehind) {
    auto dart = Shoot(kBare, 800, Player::me, 10);
    screen().players.clear();
    dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::FLYING);
}

TEST_F(MonsterDartTest, AShotOutlivesItsShooter) {
    auto dart = Shoot(kBare, 800, Player::me, 10);
    screen().monsters.clear();
    shooter.reset();
    for (int i = 0; i < 3; ++i) dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::STOPPED);
    EXPECT_EQ(Player::me->hp, 990);
}

TEST_F(MonsterDartTest, AMeteoriteFallsFromTheTopOfTheViewAndShakesTheMap) {
    auto dart = Shoot(kMeteor, 800, Player::me, 10);
    EXPECT_EQ(dart->xStart, 500);
    EXPECT_EQ(dart->yStart, 100);
    EXPECT_EQ(dart->angle, 90);
    Spaceship::tShock = 0;
    for (int i = 0; i < 30 && dart->status != MonsterDart::STOPPED; ++i) dart->Update();
    EXPECT_EQ(dart->status, MonsterDart::STOPPED);
    EXPECT_EQ(Spaceship::tShock, 10);
}

TEST_F(MonsterDartTest, TheExplosionIsNotMirroredWhenTheTargetStandsRight) {
    auto dart = Shoot(kBare, 200, Player::me, 10);
    for (int i = 0; i < 3; ++i) dart->Update();
    ASSERT_EQ(Player::me->effects.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<EffectLoop>(Player::me->effects[0])->transform, 0);
}

TEST_F(MonsterDartTest, StoppedShotsLeaveTheListWhileItIsWalked) {
    // Three shots at once, the first two arriving together: the walk by index keeps going.
    auto a = Shoot(kBare, 800, Player::me, 1);
    auto b = Shoot(kBare, 900, Player::me, 2);
    auto c = Shoot(kPlain, 1000, Player::me, 3);
    for (int i = 0; i < 2; ++i) UpdateMonsterDarts();
    EXPECT_EQ(MonsterManager::instance().darts.size(), 3u);
    UpdateMonsterDarts();
    // a stops; b moves into its slot and is updated on the next tick.
    EXPECT_EQ(a->status, MonsterDart::STOPPED);
    EXPECT_EQ(b->status, MonsterDart::ARRIVED);
    UpdateMonsterDarts();
    EXPECT_EQ(b->status, MonsterDart::STOPPED);
    EXPECT_EQ(Player::me->hp, 997);
    (void)c;
}

TEST_F(MonsterDartTest, PaintsTheChargeAtTheLaunchPointAndTheFlightAtThePosition) {
    SetIcon(500, 20, 20);
    SetIcon(600, 22, 22);
    auto dart = Shoot(kCharged, 800, Player::me, 10);
    dart->Paint(g);
    auto charge = PicturesOfWidth(20);
    ASSERT_EQ(charge.size(), 1u);
    EXPECT_FLOAT_EQ(charge[0].dst.x + charge[0].dst.w / 2, static_cast<float>(dart->xStart));
    dart->status = MonsterDart::FLYING;
    dart->tick = 0;
    dart->x = 700;
    recorder.ClearRecord();
    dart->Paint(g);
    auto flight = PicturesOfWidth(22);
    ASSERT_EQ(flight.size(), 1u);
    EXPECT_FLOAT_EQ(flight[0].dst.x + flight[0].dst.w / 2, 700.0f);
    dart->status = MonsterDart::ARRIVED;
    recorder.ClearRecord();
    dart->Paint(g);
    EXPECT_TRUE(Pictures().empty());
}

}  // namespace

namespace {

TEST_F(MonsterDartTest, TheGameScreenWalksMonstersAndTheirShotsAndPaintsThem) {
    SetIcon(80, 30, 30);
    SetIcon(600, 22, 22);
    auto mob = AddMonster(kPlain, 5, 800, kFloorY);
    auto quick = Shoot(kBare, 900, Player::me, 7);
    mob->SetAttack(Player::me, 20);
    // One tick: the monster launches its shot; the frameless shot ahead of it in the list moves on.
    screen().UpdateWorld();
    auto& darts = MonsterManager::instance().darts;
    ASSERT_EQ(darts.size(), 2u);
    EXPECT_EQ(quick->status, MonsterDart::FLYING);
    screen().UpdateWorld();
    screen().UpdateWorld();
    // The first shot hit and left the list during the walk; the one behind it moved into its slot.
    EXPECT_EQ(quick->status, MonsterDart::STOPPED);
    ASSERT_EQ(darts.size(), 1u);
    EXPECT_EQ(darts[0]->status, MonsterDart::FLYING);
    EXPECT_EQ(Player::me->hp, 993);
    recorder.ClearRecord();
    screen().PaintWorld(g);
    EXPECT_EQ(PicturesOfWidth(22).size(), 1u);  // the shot in flight
    EXPECT_FALSE(PicturesOfWidth(30).empty());  // the monster
}

}  // namespace
