/*
 * Checks how a learned skill works out its values from its template, and how a skill record is
 * read from the server's bytes. MakeSkill builds a skill in memory for the value tests, where row
 * 0 of a template table is indexed by level and row 1 by upgrade step. SkillRecord and PaintList
 * write bytes for the reading tests, which call Skill::Read first and ReadPaints second on the
 * same reader, because the animation list follows the skill's own fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Commons/Utf8.h"
#include "Skills/Skill.h"
#include "Skills/SkillManager.h"
#include "Skills/SkillOption.h"
#include "TableFill.h"
#include "FrameFixture.h"

namespace {

// A learned skill: KI cost 10, 20, 30, 40, 50 by level and 70, 80 by upgrade step; cool-down
// 3000 by level and 1000, 900 by step; reach 100/200 by level and 300 by step.
std::shared_ptr<Skill> MakeSkill(int level, int upgrade) {
    auto skill = std::make_shared<Skill>();
    // A new Skill already owns a template, so its tables can be filled in place.
    auto& t = *skill->template_;
    t.manaUse = {{10, 20, 30, 40, 50}, {70, 80}};
    t.coolDown = {{3000}, {1000, 900}};
    t.dx = {{100, 200}, {300}};
    t.dy = {{40}, {60}};
    skill->level = level;
    skill->upgrade = upgrade;
    return skill;
}

// Levels and steps count from 1: level 2 reads index 1 of row 0, and step 2 reads index 1 of row
// 1. At level 3, step 2 the cost is 80, not the 30 of the level row.
TEST(SkillValueTest, ReadsTheLevelRowOrTheUpgradeRowClampedToItsEnd) {
    struct Case {
        int level, upgrade;
        int mana, dx;
        int64_t coolDown;
    } cases[] = {
        {1, 0, 10, 100, 3000}, {2, 0, 20, 200, 3000}, {5, 0, 50, 200, 3000},
        // Past the row's end: its last value.
        {7, 0, 50, 200, 3000},
        // Upgraded: row 1 at the step, whatever the level.
        {1, 1, 70, 300, 1000}, {3, 2, 80, 300, 900}, {0, 2, 80, 300, 900}, {9, 5, 80, 300, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " upgrade " + std::to_string(c.upgrade));
        auto skill = MakeSkill(c.level, c.upgrade);
        EXPECT_EQ(skill->GetManaUse(), c.mana);
        EXPECT_EQ(skill->GetDx(), c.dx);
        EXPECT_EQ(skill->GetCoolDownTemplate(), c.coolDown);
    }
}

TEST(SkillValueTest, NoValueAtLevelZeroOrInAnEmptyRowAndZeroBelowZero) {
    auto skill = MakeSkill(0, 0);
    EXPECT_THROW(skill->GetManaUse(), std::out_of_range);
    EXPECT_THROW(skill->GetCoolDown(), std::out_of_range);
    // An explicit level below zero yields 0 instead of throwing, unlike level 0 above.
    EXPECT_EQ(skill->GetManaUse(-1), 0);
    skill->level = 1;
    skill->template_->manaUse = {{}};
    EXPECT_THROW(skill->GetManaUse(), std::out_of_range);
    skill->upgrade = 1;  // no row 1 at all
    EXPECT_THROW(skill->GetManaUse(), std::out_of_range);
}

TEST(SkillValueTest, CoolDownReduction) {
    auto skill = MakeSkill(1, 0);
    EXPECT_EQ(skill->GetCoolDown(), 3000);
    // A percentage: 15 % of 3000 is 450, which leaves 2550. The negative value after it is
    // ignored, so the cool-down stays 3000 and does not grow to 3150.
    skill->coolDownReduction = 15;
    EXPECT_EQ(skill->GetCoolDown(), 2550);
    skill->coolDownReduction = -5;
    EXPECT_EQ(skill->GetCoolDown(), 3000);
    // An upgraded skill has the step's value at every level.
    auto upgraded = MakeSkill(1, 1);
    for (int level : {1, 3, 5}) EXPECT_EQ(upgraded->GetCoolDown(level), 1000);
}

TEST(SkillTest, NameIconAndDescriptionFollowTheUpgrade) {
    auto skill = MakeSkill(1, 0);
    skill->template_->name = {u"Chưởng Lửa"};
    skill->template_->description = {u"a", u"b"};
    skill->template_->iconId = {11, 12, 13};
    EXPECT_EQ(skill->GetIcon(), 11);
    EXPECT_EQ(skill->GetDescription(), u"a");
    skill->upgrade = 1;
    EXPECT_EQ(skill->GetName(), u"Chưởng Lửa");
    // With three icons, step 1 shows the third, not the second, whereas the description moves on
    // by just one entry. The single name serves both states.
    EXPECT_EQ(skill->GetIcon(), 13);
    EXPECT_EQ(skill->GetDescription(), u"b");
}

TEST(SkillTest, UpdateShadesTheSkillUntilItsTimeHasCome) {
    engine::Clock::Set(50'000);
    auto skill = MakeSkill(1, 0);
    skill->timeCanUse = 50'001;
    skill->Update();
    EXPECT_TRUE(skill->isPaintCanNotUse);
    // The bound is inclusive: the skill is free again in the very millisecond timeCanUse names.
    engine::Clock::Set(50'001);
    skill->Update();
    EXPECT_FALSE(skill->isPaintCanNotUse);
    // The clock is shared by the whole test program, so a fixed time left in place would reach the
    // tests that run later.
    engine::Clock::UseRealTime();
}

class SkillTableTest : public FrameFixture {};

TEST_F(SkillTableTest, AnimationIsDrawnFromTheTable) {
    auto skill = MakeSkill(1, 0);
    EXPECT_EQ(skill->GetSkillPaint(), nullptr);
    // The only entry carries the whole weight, so the draw is bound to give animation 5 and the
    // test does not depend on chance.
    skill->paints.Add(100, 5);
    EXPECT_EQ(skill->GetSkillPaint(), nullptr);  // the table has no animation 5
    auto paint = std::make_shared<SkillPaint>();
    paint->id = 5;
    fill::SkillPaint(5, paint);
    EXPECT_EQ(skill->GetSkillPaint(), paint);
}

// The parameter replaces the # of the name, with a dot between thousands. Level 2 takes the second
// value; level 0 falls back to the first and level 9 to the last. Unlike the costs of a skill,
// level 0 is accepted here.
TEST(SkillOptionTest, ParameterTextsByLevelAndStep) {
    SkillOption option;
    option.template_ = std::make_shared<SkillOptionTemplate>();
    option.template_->name = u"Tăng # sức đánh";
    option.paramNormal = {1500, 2500};
    option.paramUpgrade = {7000};
    EXPECT_EQ(option.ToString(2, 0), u"Tăng 2.500 sức đánh");
    EXPECT_EQ(option.ToString(0, 0), u"Tăng 1.500 sức đánh");
    EXPECT_EQ(option.ToString(9, 0), u"Tăng 2.500 sức đánh");
    option.paramNormal = {-1500};
    EXPECT_EQ(option.ToString(1, 0), u"Tăng -1.500 sức đánh");
    option.paramNormal = {1500, 2500};
    EXPECT_EQ(option.GetParam(1, 3), 7000);
    // A negative level throws here, while Skill::GetManaUse answers 0 for one.
    EXPECT_THROW(option.GetParam(-1, 0), std::out_of_range);
    // With no step values an upgraded option throws; it does not fall back to the level values.
    option.paramUpgrade.clear();
    EXPECT_THROW(option.GetParam(1, 1), std::out_of_range);
}

// One skill record as the server lays it out.
std::vector<int8_t> SkillRecord(int level, bool proactive) {
    MyWriter w;
    w.writeByte(9);  // template id
    w.writeByte(2);
    w.WriteUTF(u"Chưởng");
    w.WriteUTF(u"Chưởng+");
    w.writeByte(1);
    w.WriteUTF(u"mô tả");
    w.writeByte(0);  // type
    w.writeBoolean(proactive);
    w.writeByte(2);
    w.WriteShort(31);
    w.WriteShort(32);
    for (int table = 0; table < 2; ++table) {  // dx, dy: one row of two values
        w.writeByte(1);
        w.writeByte(2);
        w.WriteShort(100 + table);
        w.WriteShort(200 + table);
    }
    w.WriteShort(12);  // levelRequire
    w.writeByte(7);    // maxLevel
    w.writeByte(3);    // maxUpgrade
    w.writeByte(1);
    w.WriteInt(5000);  // pointUpgrade
    w.writeByte(1);    // coolDown: one row
    w.writeByte(1);
    w.WriteInt(2500);
    w.writeByte(1);  // typeMana
    w.writeByte(1);  // manaUse: one row
    w.writeByte(1);
    w.WriteInt(15);
    w.writeByte(1);  // one option
    w.writeByte(4);
    w.WriteUTF(u"+#");
    // One level value, 10, and then an empty list of step values.
    w.writeByte(1);
    w.WriteShort(10);
    w.writeByte(0);
    w.writeByte(level);
    w.writeByte(0);   // upgrade
    w.WriteInt(77);   // point
    w.writeByte(20);  // coolDownReduction
    // Present only for a learned, active skill. The reader has to apply the same condition, or it
    // would take the bytes of the animation list for a time.
    if (level > 0 && proactive) w.WriteLong(123456789);
    // The animation list: weights 30 and 70.
    w.writeByte(2);
    w.WriteUTF(u"30");
    w.WriteShort(40);
    w.WriteUTF(u"100");
    w.WriteShort(41);
    return w.GetData();
}

TEST(SkillRecordTest, ReadsEveryFieldAndTheAnimationWeights) {
    MyReader reader(SkillRecord(2, true));
    auto skill = Skill::Read(reader);
    skill->ReadPaints(reader);
    // Nothing may be left over: a field read at the wrong width could otherwise go unnoticed at
    // the end of the record.
    EXPECT_EQ(reader.Available(), 0);
    const auto& t = *skill->template_;
    EXPECT_EQ(t.id, 9);
    EXPECT_EQ(t.name, (std::vector<std::u16string>{u"Chưởng", u"Chưởng+"}));
    EXPECT_EQ(t.iconId, (std::vector<int>{31, 32}));
    EXPECT_EQ(t.dx, (std::vector<std::vector<int>>{{100, 200}}));
    EXPECT_EQ(t.dy, (std::vector<std::vector<int>>{{101, 201}}));
    EXPECT_EQ(t.levelRequire, 12);
    EXPECT_EQ(t.maxLevel, 7);
    EXPECT_EQ(t.pointUpgrade, (std::vector<int>{5000}));
    EXPECT_EQ(t.typeMana, 1);
    ASSERT_EQ(t.options.size(), 1u);
    EXPECT_EQ(t.options[0]->ToString(1, 0), u"+10");
    EXPECT_EQ(skill->level, 2);
    EXPECT_EQ(skill->point, 77);
    EXPECT_EQ(skill->coolDownReduction, 20);
    EXPECT_EQ(skill->timeCanUse, 123456789);
    // Level 2 is past the single value 2500 and so takes it; 20 % off leaves 2000.
    EXPECT_EQ(skill->GetCoolDown(), 2000);
    EXPECT_EQ(skill->paints.Pick(29.9), 40);
    // A running sum is the exclusive end of its range: animation 40 covers 0 up to but not
    // including 30, and 41 covers 30 up to 100.
    EXPECT_EQ(skill->paints.Pick(30.0), 41);
    EXPECT_DOUBLE_EQ(skill->paints.total, 100);
}

// One case fails on the level, the other on the active flag, so each half of the condition is
// tested alone. Reading to exactly the end shows that no time was expected.
TEST(SkillRecordTest, TimeCanUseOnlyForALearnedActiveSkill) {
    for (auto [level, proactive] : {std::pair{0, true}, std::pair{2, false}}) {
        MyReader reader(SkillRecord(level, proactive));
        auto skill = Skill::Read(reader);
        skill->ReadPaints(reader);
        EXPECT_EQ(skill->timeCanUse, 0);
        EXPECT_EQ(reader.Available(), 0);
    }
}

// An animation list of the given running weights, each for animation 40 + its place.
std::vector<int8_t> PaintList(const std::vector<std::u16string>& weights) {
    MyWriter w;
    w.writeByte(static_cast<int>(weights.size()));
    for (size_t i = 0; i < weights.size(); ++i) {
        w.WriteUTF(weights[i]);
        w.WriteShort(40 + static_cast<int>(i));
    }
    return w.GetData();
}

TEST(SkillRecordTest, AnimationWeightsArePlainDecimalsThatNeverDecrease) {
    struct Case {
        std::vector<std::u16string> weights;
        double total;  // -1: the list fails
    };
    // A dot may lead or trail as long as there is a digit, so ".75" and "1." pass while "." fails.
    // Signs, spaces, exponents, hex and the words for infinity and not-a-number are refused,
    // though common number parsers accept many of them. The last case, a 1 with 400 zeros, is well
    // formed but exceeds a double's range of about 1.8e308.
    const Case cases[] = {
        {{u"30", u"100"}, 100},
        {{u"12.5", u"50"}, 50},
        {{u"0.25", u".75", u"1."}, 1},
        {{u"30", u"30", u"60"}, 60},  // an equal step adds nothing
        {{u"0007"}, 7},
        {{u"30", u"20"}, -1},  // decreasing
        {{u"12,5"}, -1},       // a comma is no decimal point, whatever the locale
        {{u"inf"}, -1},
        {{u"nan"}, -1},
        {{u"0x10"}, -1},
        {{u" 30"}, -1},
        {{u"30 "}, -1},
        {{u"+30"}, -1},
        {{u"-5"}, -1},
        {{u"1e3"}, -1},
        {{u"1.2.3"}, -1},
        {{u"."}, -1},
        {{u""}, -1},
        {{u"1" + std::u16string(400, u'0')}, -1},  // beyond a double
    };
    for (const Case& c : cases) {
        Skill skill;
        MyReader reader(PaintList(c.weights));
        const std::string shown = Utf8::Encode(c.weights.back());
        if (c.total < 0) {
            // The type matters: std::stod reports bad input with std::invalid_argument or
            // std::out_of_range, which are logic errors, so letting those through would fail this
            // check.
            EXPECT_THROW(skill.ReadPaints(reader), std::runtime_error) << shown;
        } else {
            ASSERT_NO_THROW(skill.ReadPaints(reader)) << shown;
            EXPECT_DOUBLE_EQ(skill.paints.total, c.total) << shown;
        }
    }
}

TEST(SkillRecordTest, EveryCutShortRecordFails) {
    // Level 2 and active gives the longest form of the record, with timeCanUse in it, so cuts
    // inside that field are covered too.
    const auto bytes = SkillRecord(2, true);
    for (size_t n = 0; n < bytes.size(); ++n) {
        MyReader reader(std::vector<int8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        // Both calls stand inside the check because a cut within the animation list lets
        // Skill::Read succeed and shows up only in ReadPaints.
        EXPECT_ANY_THROW({
            auto skill = Skill::Read(reader);
            skill->ReadPaints(reader);
        }) << "cut at " << n;
    }
}

}  // namespace
