#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CombatFixture.h"
#include "Engine/Clock.h"
#include "Skills/HomingDart.h"
#include "Skills/SkillDart.h"

namespace {

class SkillDartTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        AddMonsterTemplate(1, MonsterMoveType::STAND, 0, 0, {80, 81});
        kind = std::make_shared<DartTemplate>();
        kind->id = 1;
        kind->isTarget = true;
        kind->bullet = DartTemplateInfo{{300, 301}, 0, 0, 20};
        kind->explode = DartTemplateInfo{{310}, 0, 0, 30};
    }

    std::shared_ptr<SkillDart> Launch() {
        auto& me = *Player::me;
        me.dart = std::make_shared<SkillDart>(&me, kind, me.x, me.y - 40);
        me.skillPaint = std::make_shared<SkillPaint>();
        me.SetStatus(PlayerStatus::ACTION);
        return me.dart;
    }

    std::shared_ptr<DartTemplate> kind;
};

TEST_F(SkillDartTest, WithoutATargetTheFirstUpdateStopsIt) {
    auto dart = Launch();
    dart->Update();
    EXPECT_EQ(dart->status, SkillDart::DONE);
    EXPECT_EQ(Player::me->dart, nullptr);
    EXPECT_EQ(Player::me->skillPaint, nullptr);
    EXPECT_EQ(Player::me->status, PlayerStatus::STAND);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Player::me->effects.empty());
}

TEST_F(SkillDartTest, AKindThatStrikesTheCharacterItself) {
    kind->isTarget = false;
    Player::me->monsterFocus = AddMonster(1, 3, 800, kFloorY);
    auto dart = Launch();
    dart->Update();
    EXPECT_EQ(dart->status, SkillDart::HIT);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::vector<int>{-108, 255}));
    Player::me->dir = -1;
    dart->Update();
    EXPECT_EQ(dart->status, SkillDart::DONE);
    // Only the explosion, on the character itself; it does not turn.
    ASSERT_EQ(Player::me->effects.size(), 1u);
    EXPECT_EQ(Player::me->dir, -1);
    EXPECT_TRUE(screen().monsters[0]->effects.empty());
}

TEST_F(SkillDartTest, HomesOnAMovingTarget) {
    auto mob = AddMonster(1, 3, 900, kFloorY);
    Player::me->monsterFocus = mob;
    auto dart = Launch();
    int updates = 0;
    while (dart->status == SkillDart::FLYING && updates < 100) {
        // The target walks up and away while the projectile flies.
        mob->x += 10;
        mob->y -= 3;
        dart->Update();
        ++updates;
    }
    EXPECT_EQ(dart->status, SkillDart::HIT);
    EXPECT_LT(dart->timeFly, 181);  // it arrived, it was not timed out
    EXPECT_LT(std::abs(dart->x - mob->x), mob->w / 2 + 24);
    dart->Update();
    EXPECT_EQ(mob->status, MonsterStatus::INJURE);
    ASSERT_EQ(mob->effects.size(), 1u);
    EXPECT_EQ(Sent().back(), (std::vector<int>{-108, 1, 0, 0, 0, 3}));
}

TEST_F(SkillDartTest, ATargetThatLeavesStopsItWithoutAHit) {
    auto mob = AddMonster(1, 3, 900, kFloorY);
    Player::me->monsterFocus = mob;
    auto dart = Launch();
    dart->Update();
    // The server takes the monster off the map; nothing else holds it.
    screen().monsters.clear();
    Player::me->monsterFocus.reset();
    mob.reset();
    dart->Update();
    EXPECT_EQ(dart->status, SkillDart::DONE);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SkillDartTest, ANeverArrivingProjectileHitsAfter181Steps) {
    auto mob = AddMonster(1, 3, 900, kFloorY);
    Player::me->monsterFocus = mob;
    auto dart = Launch();
    int updates = 0;
    while (dart->status == SkillDart::FLYING && updates < 200) {
        // Keep the target ahead of the projectile.
        mob->x = dart->x + 5000;
        dart->Update();
        ++updates;
    }
    EXPECT_EQ(updates, 91);
    EXPECT_EQ(dart->timeFly, 181);
}

TEST_F(SkillDartTest, AFramelessKindHitsAtOnceWithTheCommonHitEffect) {
    kind->bullet.icon.clear();
    auto mob = AddMonster(1, 3, 400, kFloorY);  // left of the character
    Player::me->monsterFocus = mob;
    auto dart = Launch();
    dart->Update();
    EXPECT_EQ(dart->status, SkillDart::HIT);
    dart->Update();
    EXPECT_EQ(mob->dir, 1);
    ASSERT_EQ(mob->effects.size(), 2u);
    auto hit = std::dynamic_pointer_cast<EffectLoop>(mob->effects[0]);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->effectImage->id, 13);
    EXPECT_EQ(hit->anchor, StaticObj::BOTTOM_RIGHT);
    EXPECT_EQ(hit->transform, 0);
    auto boom = std::dynamic_pointer_cast<EffectLoop>(mob->effects[1]);
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->transform, 2);  // mirrored: the character stands to the right
    EXPECT_EQ(boom->dy, 40);
}

// One homing step, seen from outside.
struct Probe : HomingDart {
    using HomingDart::HomingStep;
};

TEST(HomingStepTest, HeadingTurnsAtMost15DegreesTheShortWay) {
    struct Case {
        const char* name;
        int heading, dx, dy;  // the aim point's offset from the projectile
        int expected;
    } cases[] = {
        {"350 toward 10 turns up through 0", 350, 1000, 176, 5},
        {"difference 180 turns down", 0, -1000, 0, 345},
        {"difference -180 turns down", 180, 1000, 0, 165},
        {"difference -181 turns up", 200, 1000, 344, 215},
        {"within 15 snaps to the bearing", 0, 1000, 176, 10},
        {"behind but 60 away on each axis turns", 145, 60, 60, 130},
        {"behind and 40 away on each axis keeps its heading", 145, 40, 40, 145},
    };
    Player target;  // 66 x 96: the aim point is 64 above the feet
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        probe.x = 1000;
        probe.y = 1000;
        target.x = 1000 + c.dx;
        target.y = 1000 + c.dy + 64;
        probe.SetAngle(c.heading);
        EXPECT_FALSE(probe.HomingStep(target));
        EXPECT_EQ(probe.angle, c.expected);
        EXPECT_EQ(probe.timeFly, 1);
        // 24 pixels along the heading and 1/1024 of the remaining offset.
        EXPECT_EQ(probe.x, 1000 + ((probe.vx + c.dx) >> 10));
    }
    Probe inside;
    inside.x = 1000;
    inside.y = 1000;
    target.x = 1020;
    target.y = 1000 + 64 + 50;
    EXPECT_TRUE(inside.HomingStep(target));
}

TEST_F(SkillDartTest, BeamEndPoints) {
    kind->isLine = true;
    kind->bullet.icon = {300, 301, 302};
    struct Case {
        const char* name;
        int targetX, targetY;
        int xEnd, yEnd;
    } cases[] = {
        // 150 to the left of a target 50 lower: stretched to 200 along x, at the aim height.
        {"near, lower", 650, kFloorY + 50, 700, kFloorY + 50 - 40},
        // Level with a target 300 away: it ends at the target's x, at the launch height.
        {"level, far", 800, kFloorY, 800, kFloorY - 40},
        // Near and mostly above: stretched along y.
        {"near, above", 520, kFloorY - 150, 520, kFloorY - 40 - 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen().monsters.clear();
        auto mob = AddMonster(1, 3, c.targetX, c.targetY);
        Player::me->monsterFocus = mob;
        auto dart = Launch();
        EXPECT_EQ(dart->xEnd, c.xEnd);
        EXPECT_EQ(dart->yEnd, c.yEnd);
        EXPECT_EQ(dart->angle, Utils::Angle(dart->xEnd - dart->xStart, dart->yEnd - dart->yStart));
    }
}

TEST_F(SkillDartTest, BeamPaintsItsBodyBetweenItsEnds) {
    kind->isLine = true;
    kind->bullet.icon = {300, 301, 302};
    for (int icon : {300, 301, 302}) SetIcon(icon, icon - 290, 8);
    Player::me->monsterFocus = AddMonster(1, 3, 800, kFloorY);
    auto dart = Launch();
    dart->Paint(g);
    // Start at the launch point, body pieces every 2 pixels from 10 to L - 10, end at the end.
    const int length = dart->xEnd - dart->xStart;
    EXPECT_EQ(PicturesOfWidth(11).size(), static_cast<size_t>((length - 20 + 1) / 2));
    EXPECT_EQ(PicturesOfWidth(10).size(), 1u);
    EXPECT_EQ(PicturesOfWidth(12).size(), 1u);
}

}  // namespace
