/*
 * Checks that the table of projectile kinds, effect images and skill animations survives being
 * saved and loaded again, and that a damaged table is refused as a whole. FillTable puts a known
 * table at version 7 into SkillManager; the tests then save it or take its bytes, drop the state
 * in memory with ResetForTests and call Init to load the record. The reset has to stand between
 * saving and loading, or the checks would look at the table still in memory. The last test leaves
 * the record aside and checks which parts of an animation its clone shares with the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrameFixture.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"
#include "Sounds/SoundManager.h"
#include "Skills/SkillManager.h"

namespace {

class SkillPaintTableTest : public FrameFixture {
protected:

    // Fetches the instance anew on each call, so helpers and tests need not hold a reference
    // across ResetForTests.
    static SkillManager& manager() { return SkillManager::instance(); }

    // Two projectile kinds (one with an id past 8 bits), two effect images and two animations
    // whose steps use both, one step without a time-out, one holding a sound the client lacks.
    static void FillTable() {
        SkillManager::Tables m;
        for (int id : {3, 200}) {
            auto dart = std::make_shared<DartTemplate>();
            dart->id = id;
            dart->isTarget = id == 3;
            dart->isLine = id == 200;
            dart->bullet = DartTemplateInfo{{id * 10, id * 10 + 1, id * 10 + 2}, 12, -30, 25};
            dart->explode = DartTemplateInfo{{id * 20}, 0, 0, 60};
            m.darts.Add(id, dart);
        }
        // Ids go in out of numeric order, 40 before 1 here and 36 before 2 below, so a table that
        // sorted its entries on saving or loading would fail the order checks.
        for (int id : {40, 1}) {
            auto effect = std::make_shared<SkillEffectInfo>();
            effect->id = id;
            effect->icons = {id + 1000, id + 1001};
            effect->dx = -5;
            effect->dy = 7;
            m.effects.Add(id, effect);
        }
        for (int id : {36, 2}) {
            auto paint = std::make_shared<SkillPaint>();
            paint->id = id;
            paint->dxFly = 4;
            paint->dyFly = -9;
            auto charge = std::make_shared<SkillPaintInfo>();
            charge->timeOut = 500;
            charge->action = {11, 12};
            auto e = std::make_shared<SkillEffect>();
            e->effectInfo = m.effects.Find(40);
            e->loop = -1;
            charge->effects.push_back(e);
            auto shot = std::make_shared<SkillPaintInfo>();
            shot->timeOut = -1;
            // Animation 36 fires the beam kind 200 and animation 2 the homing kind 3, so both
            // projectile kinds are referred to by a step.
            shot->dart = m.darts.Find(id == 36 ? 200 : 3);
            shot->action = {13, 14};
            auto e2 = std::make_shared<SkillEffect>();
            e2->effectInfo = m.effects.Find(1);
            e2->loop = 2;
            shot->effects.push_back(e2);
            paint->info = {charge, shot};
            m.paints.Add(id, paint);
        }
        manager().SetPaints(7, std::move(m));
    }

    static std::vector<int> Ids(const auto& table) {
        std::vector<int> ids;
        for (const auto& [id, entry] : table) ids.push_back(id);
        return ids;
    }

    // The state Init must leave when there is no record or an unusable one: version -1 and all
    // three tables empty, not just the one that failed.
    static void ExpectEmpty() {
        EXPECT_EQ(manager().VersionSkillPaint(), -1);
        const auto tables = manager().PaintTables();
        EXPECT_TRUE(tables.darts.empty());
        EXPECT_TRUE(tables.effects.empty());
        EXPECT_TRUE(tables.paints.empty());
    }
};

TEST_F(SkillPaintTableTest, NoRecordGivesEmptyTablesAndVersionMinusOne) {
    manager().Init();
    ExpectEmpty();
}

TEST_F(SkillPaintTableTest, SavedTableLoadsBackEqualAndInOrder) {
    FillTable();
    manager().SavePaint();
    // Taken before the reset, as the reference for the byte comparison at the end of the test.
    const auto saved = manager().WritePaint();
    SkillManager::ResetForTests();
    manager().Init();
    auto& m = manager();
    EXPECT_EQ(m.VersionSkillPaint(), 7);
    const auto tables = m.PaintTables();
    EXPECT_EQ(Ids(tables.darts), (std::vector<int>{3, 200}));
    EXPECT_EQ(Ids(tables.effects), (std::vector<int>{40, 1}));
    EXPECT_EQ(Ids(tables.paints), (std::vector<int>{36, 2}));
    // A projectile id past 8 bits reads back as itself.
    auto beam = m.FindDart(200);
    ASSERT_TRUE(beam);
    EXPECT_TRUE(beam->isLine);
    EXPECT_FALSE(beam->isTarget);
    EXPECT_EQ(beam->bullet, (DartTemplateInfo{{2000, 2001, 2002}, 12, -30, 25}));
    EXPECT_EQ(beam->explode, (DartTemplateInfo{{4000}, 0, 0, 60}));
    auto paint = m.FindPaint(36);
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->dxFly, 4);
    EXPECT_EQ(paint->dyFly, -9);
    ASSERT_EQ(paint->info.size(), 2u);
    EXPECT_EQ(paint->info[0]->timeOut, 500);
    EXPECT_EQ(paint->info[0]->action, (std::vector<int>{11, 12}));
    EXPECT_EQ(paint->info[0]->dart, nullptr);
    // Compares pointers, not contents: a loaded step must refer to the very object held in the
    // effect table. The same goes for the projectile of the second step below.
    EXPECT_EQ(paint->info[0]->effects[0]->effectInfo, m.FindEffect(40));
    EXPECT_EQ(paint->info[0]->effects[0]->loop, -1);
    EXPECT_EQ(paint->info[1]->timeOut, -1);
    EXPECT_EQ(paint->info[1]->dart, beam);
    EXPECT_EQ(paint->info[1]->effects[0]->loop, 2);
    EXPECT_EQ(m.FindEffect(1)->icons, (std::vector<int>{1001, 1002}));
    // And it saves to the same bytes again.
    EXPECT_EQ(m.WritePaint(), saved);
}

TEST_F(SkillPaintTableTest, AStepWithASoundTheClientLacksPlaysWithout) {
    FillTable();
    auto sound = std::make_shared<Sound>();
    sound->id = 4;
    // FindPaint returns the table's own entry, so this changes what SavePaint writes.
    manager().FindPaint(2)->info[0]->sound = sound;
    manager().SavePaint();
    SkillManager::ResetForTests();
    manager().Init();
    EXPECT_EQ(manager().VersionSkillPaint(), 7);
    EXPECT_EQ(manager().FindPaint(2)->info[0]->sound, nullptr);
    // A sound the client has is kept.
    SoundManager::Init();
    // The record is not saved again. The same one now loads with the sound attached, which shows
    // that it still names sound 4 and that the earlier load only left it out in memory.
    SoundManager::instance->sounds[4] = sound;
    SkillManager::ResetForTests();
    manager().Init();
    EXPECT_EQ(manager().FindPaint(2)->info[0]->sound, sound);
}

TEST_F(SkillPaintTableTest, EveryCutShortRecordLeavesEmptyTables) {
    FillTable();
    const auto bytes = manager().WritePaint();
    // Cuts at every length from 0, an empty record, to one byte short of the whole, so the end of
    // the data falls inside each field once. The full length is left out because it is valid.
    for (size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        Rms::Save(SkillManager::RECORD_NAME, std::vector<int8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        SkillManager::ResetForTests();
        manager().Init();
        ExpectEmpty();
    }
}

TEST_F(SkillPaintTableTest, MissingReferencesAndRepeatedIdsFailTheWholeTable) {
    struct Case {
        const char* name;
        void (*damage)();
    } cases[] = {
        {"step names a missing projectile",
         [] {
             auto t = manager().PaintTables();
             // Only the lookup table is emptied. The steps keep their own pointers to the
             // projectiles, so saving still writes ids 200 and 3, which the loader then cannot
             // find.
             t.darts.Clear();
             manager().SetPaints(7, std::move(t));
         }},
        {"step names a missing effect image",
         [] {
             auto t = manager().PaintTables();
             // Effect image 40 stays, so the first step of each animation still resolves and the
             // failure comes from the second step, which uses image 1.
             auto kept = t.effects.Find(40);
             t.effects.Clear();
             t.effects.Add(40, kept);
             manager().SetPaints(7, std::move(t));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkillManager::ResetForTests();
        FillTable();
        c.damage();
        manager().SavePaint();
        SkillManager::ResetForTests();
        manager().Init();
        ExpectEmpty();
    }
    // The same projectile id twice.
    SkillManager::ResetForTests();
    FillTable();
    auto bytes = manager().WritePaint();
    // Second projectile kind's 16-bit id (right after the first kind) is set to the first's.
    const size_t firstKindSize = 2 + 1 + 1 + (1 + 3 * 2 + 2 + 2 + 1) + (1 + 2 + 2 + 2 + 1);
    bytes[1 + 2 + firstKindSize] = 0;
    bytes[1 + 2 + firstKindSize + 1] = 3;
    // Byte 0 is the version. Making it 8 lets the check below tell a refused table, still at 7,
    // from one that was taken over.
    bytes[0] = 8;
    MyReader reader(bytes);
    EXPECT_ANY_THROW(manager().ReplacePaints(reader));
    // A server table so damaged leaves the old one in place.
    EXPECT_EQ(manager().VersionSkillPaint(), 7);
    EXPECT_EQ(Ids(manager().PaintTables().darts), (std::vector<int>{3, 200}));
}

TEST_F(SkillPaintTableTest, APlayedCloneLeavesTheTableUntouched) {
    FillTable();
    auto original = manager().FindPaint(36);
    auto clone = original->Clone();
    // Steps are copied, while the projectile kinds and effect images they point to stay shared.
    // Playing changes the indexes, loop counts and times, so those must belong to the clone alone.
    EXPECT_NE(clone->info[0], original->info[0]);
    EXPECT_EQ(clone->info[1]->dart, original->info[1]->dart);
    EXPECT_EQ(clone->info[0]->effects[0]->effectInfo, original->info[0]->effects[0]->effectInfo);
    clone->index = 2;
    clone->updateTime = 99;
    clone->info[1]->effects[0]->loop = 0;
    clone->info[1]->effects[0]->index = 1;
    clone->info[1]->action.push_back(5);
    EXPECT_EQ(original->index, 0);
    EXPECT_EQ(original->updateTime, 0);
    EXPECT_EQ(original->info[1]->effects[0]->loop, 2);
    EXPECT_EQ(original->info[1]->effects[0]->index, 0);
    EXPECT_EQ(original->info[1]->action.size(), 2u);
}

}  // namespace
