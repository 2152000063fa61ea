/*
 * Runs one thread that keeps rebuilding the skill paint and monster template tables from bytes,
 * while the test thread looks entries up in the same two singletons. The tables are first filled
 * by hand and written out, and those bytes feed all later replacements. Each new table therefore
 * holds the same entries, and the checks in the loop hold whichever table a lookup meets.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Entites/MonsterManager.h"
#include "FrameFixture.h"
#include "IOs/MyReader.h"
#include "Skills/SkillManager.h"

namespace {

class SkillTableThreadsTest : public FrameFixture {
protected:
};

// The data-table thread replaces and saves the tables while the main thread looks entries up:
// every lookup sees either a whole table or none, and what it got stays valid.
TEST_F(SkillTableThreadsTest, ReplacementsAndLookupsDoNotRace) {
    auto& skills = SkillManager::instance();
    auto paint = std::make_shared<SkillPaint>();
    paint->id = 5;
    paint->info.push_back(std::make_shared<SkillPaintInfo>());
    SkillManager::Tables paints;
    paints.paints.Add(5, paint);
    skills.SetPaints(3, std::move(paints));
    const auto skillBytes = skills.WritePaint();

    auto& monsters = MonsterManager::instance();
    auto dart = std::make_shared<MonsterDartTemplate>();
    dart->id = 1;
    MonsterManager::Tables templates;
    templates.monsterDartTemplates.Add(1, dart);
    auto t = std::make_shared<MonsterTemplate>();
    t->id = 8;
    t->dart = dart;
    templates.monsterTemplates.Add(8, t);
    monsters.SetMonsterTemplates(2, std::move(templates));
    const auto monsterBytes = monsters.WriteMonsterTemplate();

    std::atomic<bool> done{false};
    std::thread collector([&] {
        for (int i = 0; i < 200; ++i) {
            MyReader skillReader(skillBytes);
            skills.ReplacePaints(skillReader);
            MyReader monsterReader(monsterBytes);
            monsters.ReplaceMonsterTemplates(monsterReader);
        }
        done = true;
    });
    while (!done) {
        // A lookup may come back null, so only a found entry is checked. The shared pointer keeps
        // it alive even when the table is replaced during the checks.
        if (auto p = skills.FindPaint(5)) {
            EXPECT_EQ(p->info.size(), 1u);
            auto copy = p->Clone();
            EXPECT_EQ(copy->id, 5);
        }
        if (auto found = monsters.FindMonsterTemplate(8)) {
            EXPECT_EQ(found->dart->id, 1);
        }
    }
    collector.join();
    // Replacing from the bytes must leave the versions at the 3 and 2 given at the start.
    EXPECT_EQ(skills.VersionSkillPaint(), 3);
    EXPECT_EQ(monsters.VersionMonster(), 2);
}

}  // namespace
