#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "Engine/Clock.h"
#include "Frames/Frame.h"
#include "Skills/Skill.h"
#include "Skills/SkillDart.h"
#include "TableFill.h"

namespace {

constexpr char16_t kNotEnoughKi[] = u"Không đủ KI để sử dụng";

class SkillUseTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        auto& me = *Player::me;
        me.head = MakeFrame(100);
        me.body = MakeFrame(200);
        skill = std::make_shared<Skill>();
        auto& t = *skill->template_;
        t.id = 1;
        t.type = 0;
        t.manaUse = {{100}};
        t.coolDown = {{1000}};
        t.dx = {{50}};
        t.dy = {{30}};
        skill->level = 1;
        skill->paints.Add(100, 5);
        me.mySkill = skill;
        me.skills = {skill};

        // Animation 5: a pose with one effect played once, then a pose that fires a homing shot.
        SkillManager::Tables table;
        shot = std::make_shared<DartTemplate>();
        shot->id = 1;
        shot->isTarget = true;
        shot->bullet = DartTemplateInfo{{300}, 10, -40, 20};
        shot->explode = DartTemplateInfo{{301, 302}, 0, 0, 30};
        table.darts.Add(1, shot);
        auto glow = std::make_shared<SkillEffectInfo>();
        glow->id = 1;
        glow->icons = {400, 401};
        table.effects.Add(1, glow);
        auto pose = std::make_shared<SkillPaintInfo>();
        pose->timeOut = -1;
        pose->action = {11, 12};
        auto e = std::make_shared<SkillEffect>();
        e->effectInfo = glow;
        e->loop = 1;
        pose->effects.push_back(e);
        auto fire = std::make_shared<SkillPaintInfo>();
        fire->timeOut = -1;
        fire->action = {13, 14};
        fire->dart = shot;
        auto paint = std::make_shared<SkillPaint>();
        paint->id = 5;
        paint->info = {pose, fire};
        table.paints.Add(5, paint);
        SkillManager::instance().SetPaints(-1, std::move(table));

        AddMonsterTemplate(1, MonsterMoveType::STAND, 0, 0, {80, 81});
        mob = AddMonster(1, 42, 600, kFloorY);
        me.monsterFocus = mob;
    }

    static std::shared_ptr<Frame> MakeFrame(int base) {
        auto frame = std::make_shared<::Frame>();
        frame->template_ = std::make_shared<FrameTemplate>();
        for (int key : {11, 12, 13, 14}) frame->template_->action.emplace_back(key, base + key);
        frame->template_->stand = {base, base};
        return frame;
    }

    // One frame of the own character's skill step, as its update runs it.
    static void Tick(int millis = 11) {
        engine::Clock::Advance(millis);
        if (Player::me->skillPaint) Player::me->UpdateSkill();
        if (Player::me->dart) Player::me->UpdateDart();
    }

    std::shared_ptr<Skill> skill;
    std::shared_ptr<DartTemplate> shot;
    std::shared_ptr<Monster> mob;
};

TEST_F(SkillUseTest, UsePaysKiStartsTheCoolDownPlaysTheStepsAndReportsTheHit) {
    auto& me = *Player::me;
    const int64_t start = engine::Clock::NowMillis();
    me.UseMySkill();
    EXPECT_EQ(me.mp, 900);
    EXPECT_EQ(skill->timeCanUse, start + 1000);
    EXPECT_EQ(me.status, PlayerStatus::ACTION);
    ASSERT_TRUE(me.skillPaint);
    EXPECT_NE(me.skillPaint, SkillManager::instance().FindPaint(5));  // a private copy
    // The use request: template id, a monster target (1) and its id.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::vector<int>{-72, 1, 1, 0, 0, 0, 42}));

    // During the cool-down nothing happens.
    me.UseMySkill();
    EXPECT_EQ(me.mp, 900);
    EXPECT_EQ(Sent().size(), 1u);

    // Frame by frame: the pose of each step, the step index, and when the shot flies.
    struct Step {
        int head, body, index;
        bool dart;
    };
    std::vector<Step> seen;
    for (int i = 0; i < 3; ++i) {
        Tick();
        seen.push_back({me.head->icon, me.body->icon, me.skillPaint ? me.skillPaint->index : -1, me.dart != nullptr});
    }
    // Frame 1: the effect's first pass still runs; frame 2: it wraps and the step moves on;
    // frame 3: the firing pose launches the shot and the animation goes on at once.
    EXPECT_EQ(seen[0].head, 111);
    EXPECT_EQ(seen[0].body, 211);
    EXPECT_EQ(seen[0].index, 0);
    EXPECT_EQ(seen[1].index, 1);
    EXPECT_EQ(seen[2].head, 113);
    EXPECT_EQ(seen[2].body, 213);
    EXPECT_TRUE(seen[2].dart);
    auto dart = me.dart;
    ASSERT_TRUE(dart);
    EXPECT_EQ(dart->xStart, 510);
    EXPECT_EQ(dart->yStart, kFloorY - 40);

    // The shot homes in on the monster 100 pixels away, reports the hit, then explodes on it.
    for (int i = 0; i < 10 && me.dart; ++i) Tick(25);
    EXPECT_EQ(me.dart, nullptr);
    EXPECT_EQ(me.skillPaint, nullptr);
    EXPECT_EQ(me.status, PlayerStatus::STAND);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (std::vector<int>{-108, 1, 0, 0, 0, 42}));
    EXPECT_EQ(mob->status, MonsterStatus::INJURE);
    EXPECT_EQ(mob->dir, -1);  // turned toward the character on its left
    ASSERT_EQ(mob->effects.size(), 1u);

    // The cool-down ends 1000 ms after the use.
    engine::Clock::Set(start + 1000);
    me.UseMySkill();
    EXPECT_EQ(me.mp, 800);
}

TEST_F(SkillUseTest, RefusedUsesChangeNothing) {
    auto& me = *Player::me;
    me.hp = 0;
    me.UseMySkill();
    EXPECT_EQ(me.mp, 1000);
    EXPECT_TRUE(Notices().empty());
    me.hp = 10;
    me.mp = 99;
    me.UseMySkill();
    EXPECT_EQ(me.mp, 99);
    EXPECT_EQ(skill->timeCanUse, 0);
    EXPECT_EQ(me.skillPaint, nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Notices(), (std::vector<std::u16string>{kNotEnoughKi}));
}

TEST_F(SkillUseTest, KiCostKinds) {
    auto& me = *Player::me;
    struct Case {
        int typeMana, cost;
        int64_t mp, maxMp;
        int64_t costNow;
        bool canUse;
    } cases[] = {
        {0, 100, 100, 1000, 100, true},
        {0, 100, 99, 1000, 100, false},
        // A share of the maximum: 10 % of 5000.
        {1, 10, 500, 5000, 500, true},
        {1, 10, 499, 5000, 500, false},
        // No known maximum: the share cannot be told, the skill cannot be used.
        {1, 10, 500, 0, 0, false},
        // A maximum whose product with the cost passes 64 bits does not wrap negative.
        {1, 50, 1, INT64_MAX, INT64_MAX / 2, false},
        // Other kinds pass the check and cost the fixed number.
        {2, 100, 0, 1000, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typeMana " + std::to_string(c.typeMana) + " mp " + std::to_string(c.mp));
        InfoMe::ResetForTests();
        skill->template_->typeMana = c.typeMana;
        skill->template_->manaUse = {{c.cost}};
        me.mp = c.mp;
        me.maxMp = c.maxMp;
        EXPECT_EQ(me.GetManaUseSkill(), c.costNow);
        EXPECT_EQ(me.IsCanUseMySkill(), c.canUse);
        EXPECT_EQ(Notices().size(), c.canUse ? 0u : 1u);
    }
    skill->level = 0;
    EXPECT_FALSE(me.IsCanUseMySkill());
    me.mySkill.reset();
    EXPECT_FALSE(me.IsCanUseMySkill());
    EXPECT_EQ(me.GetManaUseSkill(), std::nullopt);
}

// A damaged table without the skill's cost or cool-down at its level: the skill is not used, so
// it neither fires for free nor at once again.
TEST_F(SkillUseTest, ASkillMissingItsCostOrCoolDownIsNotUsed) {
    struct Case {
        const char* what;
        void (*damage)(SkillTemplate&);
    } cases[] = {
        {"no KI cost", [](SkillTemplate& t) { t.manaUse.clear(); }},
        {"an empty KI cost row", [](SkillTemplate& t) { t.manaUse = {{}}; }},
        {"no cool-down", [](SkillTemplate& t) { t.coolDown.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto& me = *Player::me;
        c.damage(*skill->template_);
        EXPECT_FALSE(me.IsCanUseMySkill());
        me.UseMySkill();
        EXPECT_EQ(me.mp, 1000);
        EXPECT_EQ(skill->timeCanUse, 0);
        EXPECT_EQ(me.skillPaint, nullptr);
        EXPECT_TRUE(Sent().empty());
        EXPECT_TRUE(Notices().empty());
    }
}

TEST_F(SkillUseTest, ASkillUsedAloneNamesNoTarget) {
    skill->template_->type = 1;
    Player::me->UseMySkill();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::vector<int>{-72, 1}));
}

TEST_F(SkillUseTest, AnimationsEndInThePoseTheyStartedIn) {
    auto& me = *Player::me;
    auto& paint = SkillManager::instance().FindPaint(5)->info;
    paint.pop_back();  // no shot
    // Standing: ends standing. In the air: ends falling.
    for (int y : {kFloorY, 300}) {
        me.y = y;
        me.SetSkillPaint(5);
        EXPECT_EQ(me.skillPaint->isFly, y != kFloorY);
        for (int i = 0; i < 5 && me.skillPaint; ++i) Tick();
        EXPECT_EQ(me.skillPaint, nullptr);
        EXPECT_EQ(me.status, y == kFloorY ? PlayerStatus::STAND : PlayerStatus::FALL);
    }
    // An unknown id starts nothing.
    me.SetSkillPaint(77);
    EXPECT_EQ(me.skillPaint, nullptr);
}

TEST_F(SkillUseTest, AChargingStepHoldsForItsTimeOut) {
    auto& me = *Player::me;
    auto step = SkillManager::instance().FindPaint(5)->info[0];
    step->timeOut = 500;
    me.SetSkillPaint(5);
    EXPECT_TRUE(me.isCharge);
    Tick(0);
    Tick(500);
    EXPECT_EQ(me.skillPaint->index, 0);
    Tick(1);
    EXPECT_EQ(me.skillPaint->index, 1);
}

TEST_F(SkillUseTest, AnEffectWithTwoLoopsPlaysItsIconsTwice) {
    auto& me = *Player::me;
    SkillManager::instance().FindPaint(5)->info[0]->effects[0]->loop = 2;
    me.SetSkillPaint(5);
    std::vector<int> indexes;
    while (me.skillPaint && me.skillPaint->index == 0) {
        Tick();
        indexes.push_back(me.skillPaint->info[0]->effects[0]->index);
    }
    // 1, wrap to 0 (one loop left), 1, wrap to 0 and on.
    EXPECT_EQ(indexes, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(SkillUseTest, ABeamStepWaitsForTheBeamWhichEndsTheAnimation) {
    auto& me = *Player::me;
    shot->isLine = true;
    shot->bullet.icon = {300, 301, 302};
    shot->bullet.delay = 100;
    me.SetSkillPaint(5);
    Tick();
    Tick();
    Tick();  // the beam is launched
    ASSERT_TRUE(me.dart);
    EXPECT_EQ(me.skillPaint->index, 1);
    Tick(50);
    Tick(50);
    EXPECT_EQ(me.skillPaint->index, 1);
    EXPECT_TRUE(me.dart->isLine);
    Tick(60);  // more than 100 ms after the beam showed: the hit
    ASSERT_TRUE(me.dart);
    EXPECT_EQ(me.dart->status, SkillDart::HIT);
    Tick();
    EXPECT_EQ(me.dart, nullptr);
    EXPECT_EQ(me.skillPaint, nullptr);
}

TEST_F(SkillUseTest, TheFreezeAnimationStartsTheScreenFlashForAnyCharacter) {
    fill::SkillPaint(36, SkillManager::instance().FindPaint(5)->Clone());
    SkillManager::instance().FindPaint(36)->id = 36;
    auto other = AddPlayer(7, 800, kFloorY);
    screen().dem = 20;
    other->SetSkillPaint(36);
    EXPECT_TRUE(screen().isUseFreez);
    EXPECT_EQ(screen().dem, 0);
}

TEST_F(SkillUseTest, StartingAnAnimationTurnsTheTargetedMonster) {
    auto& me = *Player::me;
    mob->dir = 1;
    me.SetSkillPaint(5);
    EXPECT_EQ(mob->dir, -1);
    mob->x = 300;
    me.SetSkillPaint(5);
    EXPECT_EQ(mob->dir, 1);
}

TEST_F(SkillUseTest, DamageTextsAndHitPoints) {
    auto& me = *Player::me;
    me.hp = 2000;
    me.isDie = true;
    Player::isLockKey = true;
    me.DoInjure(1200, false);
    EXPECT_EQ(me.hp, 800);
    EXPECT_EQ(me.timeInjure, 10);
    EXPECT_FALSE(me.isDie);
    EXPECT_FALSE(Player::isLockKey);
    EXPECT_EQ(GameScreen::flyTextString[0], u"-1.200");
    EXPECT_EQ(GameScreen::flyTextColor[0], MyFont::text_fly_red);
    me.DoInjure(5000, true);
    EXPECT_EQ(me.hp, 0);
    EXPECT_EQ(GameScreen::flyTextColor[1], MyFont::text_fly_yellow);
    me.timeInjure = 0;
    me.DoInjure(0, false);
    EXPECT_EQ(GameScreen::flyTextString[2], u"Né");
    EXPECT_EQ(me.timeInjure, 0);
}

TEST_F(SkillUseTest, ExtremeDamageAndCostsNeverWrapAround) {
    auto& me = *Player::me;
    // Damage from the server at the ends of 64 bits: hit points stay between 0 and the maximum
    // number instead of wrapping.
    struct Case {
        int64_t hp, damage, hpAfter;
    } cases[] = {
        {1000, INT64_MAX, 0},
        {INT64_MIN + 1, INT64_MAX, 0},
        {1000, INT64_MIN, INT64_MAX},
        {1000, -500, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " - " + std::to_string(c.damage));
        me.hp = c.hp;
        me.DoInjure(c.damage, false);
        EXPECT_EQ(me.hp, c.hpAfter);
    }
    // A share of an enormous maximum at a negative cost: paying it does not wrap the KI around.
    me.hp = 1000;
    me.mp = 1000;
    me.maxMp = INT64_MAX;
    skill->template_->typeMana = 1;
    skill->template_->manaUse = {{INT32_MIN}};
    EXPECT_EQ(me.GetManaUseSkill(), INT64_MIN);
    me.UseMySkill();
    EXPECT_EQ(me.mp, INT64_MAX);
}

TEST_F(SkillUseTest, TheOwnDeadCharactersShotStops) {
    auto& me = *Player::me;
    me.UseMySkill();
    Tick();
    Tick();
    Tick();
    ASSERT_TRUE(me.dart);
    me.hp = 0;
    Tick(0);
    EXPECT_EQ(me.dart, nullptr);
    EXPECT_EQ(me.skillPaint, nullptr);
}

}  // namespace
