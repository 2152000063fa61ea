/*
 * Fills the monster and projectile tables by hand, sends them through the stored record or a
 * server message, and checks what comes back. The manager is a single shared instance, so a test
 * clears it with ResetForTests between writing and reading; otherwise a check could pass on tables
 * still in memory. A failed load must leave version -1 and two empty tables, while a failed server
 * message must leave the old tables in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Entites/MonsterManager.h"
#include "FrameFixture.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"

namespace {

class MonsterManagerTest : public FrameFixture {
protected:
    static MonsterManager& manager() { return MonsterManager::instance(); }

    // Two projectile templates and three monster templates, one without move pictures.
    static void FillTable() {
        MonsterManager::Tables m;
        // Neither id list is sorted, so the tests can tell insertion order from key order.
        for (int id : {3, 1}) {
            auto dart = std::make_shared<MonsterDartTemplate>();
            dart->id = id;
            dart->isMeteorite = id == 1;
            dart->light = DartTemplateInfo{{id * 10}, 1, 2, 50};
            dart->bullet = DartTemplateInfo{{id * 10 + 1, id * 10 + 2}, 3, 4, 20};
            dart->explode = DartTemplateInfo{{}, 0, 0, 40};
            m.monsterDartTemplates.Add(id, dart);
        }
        for (int id : {7, 2, 300}) {
            auto t = std::make_shared<MonsterTemplate>();
            t->id = id;
            t->name = id == 7 ? u"Khủng long" : u"Heo rừng";
            t->rangeMove = 100;
            t->speed = 2;
            t->type = id % 3;
            // Projectiles must be in the table by now: monster 2 takes projectile 1, monsters 7
            // and 300 take projectile 3.
            t->dart = m.monsterDartTemplates.Find(id == 2 ? 1 : 3);
            if (id != 300) t->iconsMove = {id, id + 1, id + 2};
            t->iconInjure = 90;
            t->iconAttack = 91;
            t->w = 40;
            t->h = 60;
            t->dx = -3;
            t->dy = 5;
            m.monsterTemplates.Add(id, t);
        }
        manager().SetMonsterTemplates(12, std::move(m));
    }

    static std::vector<int> MonsterIds() {
        std::vector<int> ids;
        for (const auto& [id, t] : manager().MonsterTables().monsterTemplates) ids.push_back(id);
        return ids;
    }

    static void ExpectEmpty() {
        EXPECT_EQ(manager().VersionMonster(), -1);
        EXPECT_TRUE(manager().MonsterTables().monsterTemplates.empty());
        EXPECT_TRUE(manager().MonsterTables().monsterDartTemplates.empty());
    }
};

TEST_F(MonsterManagerTest, NoRecordGivesAnEmptyTable) {
    manager().Init();
    ExpectEmpty();
}

TEST_F(MonsterManagerTest, SavedTableLoadsBackEqualAndInOrder) {
    FillTable();
    manager().SaveMonsterTemplate();
    // These bytes are taken before the reset so that writing the loaded tables again can be
    // compared with them, which also covers written fields that are not checked one by one.
    const auto saved = manager().WriteMonsterTemplate();
    MonsterManager::ResetForTests();
    manager().Init();
    auto& m = manager();
    EXPECT_EQ(m.VersionMonster(), 12);
    EXPECT_EQ(MonsterIds(), (std::vector<int>{7, 2, 300}));
    std::vector<int> dartIds;
    for (const auto& [id, d] : m.MonsterTables().monsterDartTemplates) dartIds.push_back(id);
    EXPECT_EQ(dartIds, (std::vector<int>{3, 1}));
    auto t = m.GetMonsterTemplate(2);
    EXPECT_EQ(t->name, u"Heo rừng");
    EXPECT_EQ(t->type, 2);
    EXPECT_EQ(t->iconsMove, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(t->dx, -3);
    EXPECT_EQ(t->dy, 5);
    // Pointer equality: the loaded monster must share the projectile object in the table, not
    // carry an equal copy.
    EXPECT_EQ(t->dart, m.MonsterTables().monsterDartTemplates.Find(1));
    EXPECT_TRUE(t->dart->isMeteorite);
    EXPECT_EQ(t->dart->bullet, (DartTemplateInfo{{11, 12}, 3, 4, 20}));
    EXPECT_TRUE(m.GetMonsterTemplate(300)->iconsMove.empty());
    EXPECT_EQ(m.WriteMonsterTemplate(), saved);
    EXPECT_THROW(m.GetMonsterTemplate(5), std::out_of_range);
}

TEST_F(MonsterManagerTest, EveryCutShortRecordLeavesAnEmptyTable) {
    FillTable();
    const auto bytes = manager().WriteMonsterTemplate();
    // Lengths run from 0, an empty record, to one byte short of the whole.
    for (size_t n = 0; n < bytes.size(); ++n) {
        // The trace adds the length to a failure, which ExpectEmpty would otherwise report without
        // it.
        SCOPED_TRACE(n);
        Rms::Save(MonsterManager::RECORD_NAME, std::vector<int8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        MonsterManager::ResetForTests();
        manager().Init();
        ExpectEmpty();
    }
}

TEST_F(MonsterManagerTest, AMonsterNamingAMissingProjectileFailsTheWholeTable) {
    FillTable();
    auto five = std::make_shared<MonsterDartTemplate>();
    five->id = 5;
    // Saving still succeeds; the load is what fails, and it drops monsters 2 and 300 too although
    // their projectiles exist.
    manager().MonsterTables().monsterTemplates.Find(7)->dart = five;  // only 3 and 1 are in the table
    manager().SaveMonsterTemplate();
    MonsterManager::ResetForTests();
    manager().Init();
    ExpectEmpty();
}

TEST_F(MonsterManagerTest, TheServersMessageReplacesTheTables) {
    FillTable();
    const auto bytes = manager().WriteMonsterTemplate();
    MonsterManager::ResetForTests();
    MyReader reader(bytes);
    manager().ReplaceMonsterTemplates(reader);
    EXPECT_EQ(MonsterIds(), (std::vector<int>{7, 2, 300}));
    // A message cut short keeps the whole old table rather than half of a new one.
    auto shorter = bytes;
    // A new version in the first byte shows whether the version is taken over before the rest has
    // been read; it must still be 12 afterwards.
    shorter[0] = 13;
    shorter.pop_back();
    MyReader cut(shorter);
    EXPECT_ANY_THROW(manager().ReplaceMonsterTemplates(cut));
    EXPECT_EQ(MonsterIds(), (std::vector<int>{7, 2, 300}));
    EXPECT_EQ(manager().VersionMonster(), 12);
}

}  // namespace
