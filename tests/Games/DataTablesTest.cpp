/*
 * Takes each data table through replacement by a server body, saving and loading back, with the
 * same checks for all of them. Cases describes a table by functions that write its entries, count
 * what its owner holds and make a new owner read the record. Body puts a version byte before the
 * entries, and Replace feeds the bytes to DataTables. The tests then watch the stored version, the
 * entry count and the record in Rms, which must change together or not at all. The write calls
 * must follow the wire layout field by field, or the reads shift.
 */
#include "Games/DataTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "FrameFixture.h"
#include "Frames/FrameManager.h"
#include "Games/GameCanvas.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Items/ItemManager.h"
#include "Skills/SkillManager.h"
#include "TableBytes.h"
#include "TableFixtures.h"

namespace {

// A dart or projectile part: k icons, dx, dy, delay.
void Part(MyWriter& w, int icon) {
    w.writeByte(1);
    w.WriteShort(icon);
    w.WriteShort(2);
    w.WriteShort(-3);
    w.writeByte(40);
}

// A look (medal, mount or bag): 8-bit id, offset, delay and two icons.
void Look(MyWriter& w, int id) {
    w.writeByte(id);
    w.WriteShort(1);
    w.WriteShort(-2);
    w.WriteShort(100);
    w.writeByte(2);
    w.WriteShort(id * 10);
    w.WriteShort(id * 10 + 1);
}

// The entries of a server body for each table, in the wire layout after the version byte: two
// entries each, one a section for the skill animations (a half-read table would show fewer).
using Entries = std::function<void(MyWriter&)>;

// One table under test. The shared tests know a table only through these members, so a further
// table needs an entry in Cases and no test of its own.
struct TableCase {
    int index;
    const char* record;
    Entries entries;
    std::function<size_t()> size;  // entries the table holds now
    std::function<void()> load;    // a new owner reads the record
    size_t held = 2;               // entries of a whole body
};

// Builds the load step for an owner that is a singleton. The member pointer is copied into the
// lambda, and instance() is called after the reset each time the step runs, so what the owner then
// holds can come only from the saved record.
template <class Manager>
std::function<void()> Reload(void (Manager::*load)()) {
    return [load] {
        Manager::ResetForTests();
        (Manager::instance().*load)();
    };
}

std::vector<TableCase> Cases() {
    return {
        {0, ItemManager::ITEM_TEMPLATE_RECORD,
         [](MyWriter& w) {
             // The width of the count is part of the layout: a short here, but a byte for medals,
             // mounts, bags and monster projectiles.
             w.WriteShort(2);
             for (int id : {40, 7}) {
                 w.WriteShort(id);
                 w.WriteUTF(u"Giáp");
                 w.WriteUTF(u"mô tả");
                 w.writeByte(1);
                 w.writeByte(2);
                 w.WriteShort(300);
                 w.writeBoolean(true);
                 w.WriteShort(10);
                 w.writeBoolean(false);
                 w.writeBoolean(true);
                 w.writeBoolean(false);
             }
         },
         [] { return ItemManager::instance().ItemTemplates().size(); }, Reload(&ItemManager::LoadItemTemplate)},
        {1, ItemManager::ITEM_OPTION_TEMPLATE_RECORD,
         [](MyWriter& w) {
             w.WriteShort(2);
             for (int id : {3, 9}) {
                 w.WriteShort(id);
                 w.WriteUTF(u"Tấn công +#");
                 w.writeByte(1);
             }
         },
         [] { return ItemManager::instance().ItemOptionTemplates().size(); },
         Reload(&ItemManager::LoadItemOptionTemplate)},
        {2, NpcManager::NPC_TEMPLATE_RECORD,
         [](MyWriter& w) {
             w.WriteShort(2);
             for (int id : {5, -2}) {
                 w.writeByte(id);
                 w.WriteUTF(u"Ông Ba");
                 w.writeByte(1);
                 w.WriteShort(700);
                 w.WriteShort(701);
                 w.writeByte(2);
                 w.writeByte(-3);
                 w.WriteShort(40);
                 w.WriteShort(70);
             }
         },
         [] { return NpcManager::instance().NpcTemplates().size(); }, Reload(&NpcManager::Init)},
        {3, "effect",
         [](MyWriter& w) {
             // Two sections with a count each, images before templates; the template refers to
             // image 8 by its id.
             w.WriteShort(1);
             w.WriteShort(8);
             w.WriteShort(1);
             w.WriteShort(2);
             w.WriteShort(30);
             w.writeByte(1);
             w.WriteShort(80);
             w.WriteShort(1);
             w.WriteShort(4);
             w.WriteShort(8);  // the frame set above
             w.WriteShort(90);
             w.writeBoolean(true);
             w.writeBoolean(false);
         },
         [] {
             // Both sections are counted, 1 + 1 = 2, so a table that kept only its images would
             // show 1.
             auto t = EffectManager::instance().Effects();
             return t.effectImages.size() + t.effectTemplates.size();
         },
         Reload(&EffectManager::LoadEffect)},
        {4, MonsterManager::RECORD_NAME,
         [](MyWriter& w) {
             w.writeByte(1);
             w.writeByte(6);
             w.writeBoolean(false);
             // A projectile has three parts, and no count for them is written, so reader and
             // writer must agree on the number.
             Part(w, 500);
             Part(w, 501);
             Part(w, 502);
             w.WriteShort(1);
             w.WriteShort(12);
             w.WriteUTF(u"Heo rừng");
             w.WriteShort(100);
             w.writeByte(2);
             w.writeByte(1);
             w.writeByte(6);  // the projectile above
             w.writeByte(1);
             w.WriteShort(600);
             w.WriteShort(601);
             w.WriteShort(602);
             w.WriteShort(40);
             w.WriteShort(60);
             w.writeByte(-1);
             w.writeByte(2);
         },
         [] {
             auto t = MonsterManager::instance().MonsterTables();
             return t.monsterDartTemplates.size() + t.monsterTemplates.size();
         },
         Reload(&MonsterManager::Init)},
        {5, "medal",
         [](MyWriter& w) {
             w.writeByte(2);  // 8-bit on the wire
             Look(w, 3);
             Look(w, 4);
         },
         [] { return FrameManager::instance().Medals().size(); }, Reload(&FrameManager::LoadMedal)},
        {6, "level",
         [](MyWriter& w) {
             w.WriteShort(2);
             for (int id : {0, 1}) {
                 w.WriteShort(id);
                 w.WriteUTF(u"Tân thủ");
                 // Level 1 gets 3,000,000,000, more than the 2,147,483,647 a signed 32-bit integer
                 // can hold, so the field has to be a long.
                 w.WriteLong(3'000'000'000LL * id);
             }
         },
         [] { return GameCanvas::Levels().size(); },
         [] {
             // Reset and load are static functions here, while Reload takes a member function to
             // call on an instance, so the two steps are written out.
             GameCanvas::ResetForTests();
             GameCanvas::LoadLevel();
         }},
        {7, "frame",
         [](MyWriter& w) {
             w.WriteShort(2);
             for (int id : {400, 12}) {
                 w.WriteShort(id);
                 w.WriteShort(1);
                 w.WriteShort(2);
                 // Three lists, each with its own count, then four values without one: id 400 gets
                 // icons 400 to 402 and then 410 to 413.
                 for (int list = 0; list < 3; ++list) {
                     w.writeByte(1);
                     w.WriteShort(id + list);
                 }
                 for (int pose = 0; pose < 4; ++pose) w.WriteShort(id + 10 + pose);
                 w.writeByte(1);
                 w.writeByte(14);
                 w.WriteShort(id + 20);
                 w.WriteShort(-1);
                 w.WriteShort(2);
                 w.WriteShort(40);
                 w.WriteShort(64);
             }
         },
         [] { return FrameManager::instance().Frames().size(); }, Reload(&FrameManager::LoadFrame)},
        {8, "mount",
         [](MyWriter& w) {
             w.writeByte(2);
             for (int id : {9, 1}) {
                 Look(w, id);
                 w.writeByte(id % 2);
             }
         },
         [] { return FrameManager::instance().Mounts().size(); }, Reload(&FrameManager::LoadMount)},
        {9, "bag",
         [](MyWriter& w) {
             w.writeByte(2);
             Look(w, 20);
             Look(w, 21);
             // The flags come after all the looks, one for each bag in the same order: true for
             // 20, false for 21. Mounts differ: their extra byte follows each look directly.
             w.writeBoolean(true);
             w.writeBoolean(false);
         },
         [] { return FrameManager::instance().Bags().size(); }, Reload(&FrameManager::LoadBag)},
        {10, SkillManager::RECORD_NAME,
         [](MyWriter& w) {
             // Three sections with a count each. The last one refers to projectile 200 and effect
             // 40 by id, and with one entry in each section the whole body holds 3, not the
             // default 2.
             w.WriteShort(1);
             w.WriteShort(200);
             w.writeBoolean(true);
             w.writeBoolean(false);
             Part(w, 2000);
             Part(w, 2001);
             w.WriteShort(1);
             w.WriteShort(40);
             w.writeByte(1);
             w.WriteShort(1040);
             w.WriteShort(-5);
             w.WriteShort(7);
             w.WriteShort(1);
             w.WriteShort(36);
             w.WriteShort(4);
             w.WriteShort(-9);
             w.writeByte(1);
             w.WriteShort(-1);   // no sound
             w.WriteShort(200);  // the projectile above
             w.WriteShort(500);
             w.writeByte(1);
             w.WriteShort(11);
             w.writeByte(1);
             w.WriteShort(40);  // the effect image above
             w.writeByte(-1);
         },
         [] {
             auto t = SkillManager::instance().PaintTables();
             return t.darts.size() + t.effects.size() + t.paints.size();
         },
         Reload(&SkillManager::Init), 3},
    };
}

std::vector<int8_t> Body(const TableCase& table, int version) {
    MyWriter w;
    w.writeByte(version);
    table.entries(w);
    return w.GetData();
}

// Each call reads from the first byte with a reader of its own. Whatever DataTables throws passes
// through to the caller, which the test with cut bodies depends on.
void Replace(int index, const std::vector<int8_t>& body) {
    MyReader reader(body);
    DataTables::ReplaceFromServer(index, reader);
}

class DataTablesTest : public FrameFixture {};

TEST_F(DataTablesTest, CasesCoverEveryTableInIndexOrder) {
    const auto cases = Cases();
    // An ASSERT, because the loop below would index past the end of a list that is too short.
    ASSERT_EQ(cases.size(), static_cast<size_t>(DataTables::COUNT));
    for (int i = 0; i < DataTables::COUNT; ++i) EXPECT_EQ(cases[static_cast<size_t>(i)].index, i);
}

TEST_F(DataTablesTest, AWholeBodyIsInstalledSavedAndLoadsBackEqual) {
    for (const TableCase& table : Cases()) {
        SCOPED_TRACE(table.record);
        Replace(table.index, Body(table, 9));
        EXPECT_EQ(DataTables::StoredVersion(table.index), 9);
        EXPECT_EQ(table.size(), table.held);
        const auto saved = Rms::Load(table.record);
        ASSERT_TRUE(saved);
        // From here on the owner's state comes from Rms: what it took from the server's body is
        // dropped, and both the version and the entries must come back from the record.
        table.load();
        EXPECT_EQ(DataTables::StoredVersion(table.index), 9);
        EXPECT_EQ(table.size(), table.held);
        // What loads back saves to the same bytes.
        Replace(table.index, Body(table, 9));
        EXPECT_EQ(Rms::Load(table.record), saved);
    }
}

// One entry of every table written out byte by byte, apart from the tables' writers: every field
// lands in its place, read from the server's body and again from the record it was saved to.
TEST_F(DataTablesTest, EveryFieldOfAWrittenOutEntryReadsIntoItsPlace) {
    const auto& tables = tablebytes::All();
    ASSERT_EQ(tables.size(), static_cast<size_t>(DataTables::COUNT));
    for (const tablebytes::Table& table : tables) {
        SCOPED_TRACE(table.name);
        EXPECT_NO_THROW(Replace(table.index, table.body));
        table.expectHeld();
        tablefixtures::Load(table.index);
        table.expectHeld();
    }
}

TEST_F(DataTablesTest, ABodyCutAnywhereKeepsTheOldTableAndVersionUnsaved) {
    for (const TableCase& table : Cases()) {
        SCOPED_TRACE(table.record);
        Replace(table.index, Body(table, 3));
        const auto oldRecord = Rms::Load(table.record);
        // The new body has the same entries as the installed one, so a complete replacement would
        // leave the count as it was; the different version, 9 over 3, is what would give it away.
        const auto body = Body(table, 9);
        // Tries each length from no byte at all to one byte short. From length 1 on, the 9 is
        // there to be read before the body runs out, yet 3 must stay the stored version: a version
        // may be taken over only together with a complete table.
        for (size_t length = 0; length < body.size(); ++length) {
            SCOPED_TRACE(length);
            EXPECT_ANY_THROW(Replace(table.index, std::vector<int8_t>(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length))));
            EXPECT_EQ(DataTables::StoredVersion(table.index), 3);
            EXPECT_EQ(table.size(), table.held);
            EXPECT_EQ(Rms::Load(table.record), oldRecord);
        }
    }
}

TEST_F(DataTablesTest, ADamagedRecordLoadsAsAnEmptyTableWithVersionMinusOne) {
    for (const TableCase& table : Cases()) {
        SCOPED_TRACE(table.record);
        Replace(table.index, Body(table, 9));
        // A copy, since the loop overwrites the record with ever longer pieces of it.
        const auto whole = *Rms::Load(table.record);
        for (size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            Rms::Save(table.record, std::vector<int8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            // A damaged record must load without throwing, unlike a cut body from the server.
            table.load();
            EXPECT_EQ(DataTables::StoredVersion(table.index), -1);
            // This holds for tables of several sections too: an effect record cut among its
            // templates must not leave behind the image that was read whole.
            EXPECT_EQ(table.size(), 0u);
        }
    }
}

TEST_F(DataTablesTest, AnIndexOutsideTheTablesIsRefused) {
    for (int index : {-1, DataTables::COUNT, 255}) {
        // These bytes read as version 1 and a 16-bit count of zero, so the refusal has to come
        // from the index and not from a body that ran out.
        MyReader reader(std::vector<int8_t>{1, 0, 0});
        EXPECT_THROW(DataTables::ReplaceFromServer(index, reader), std::out_of_range) << index;
        EXPECT_THROW(DataTables::StoredVersion(index), std::out_of_range) << index;
    }
}

}  // namespace
