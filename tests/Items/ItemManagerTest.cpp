/*
 * Takes the item and option template tables through saving, loading and replacement by a server
 * message. Fill puts known tables into the shared ItemManager; a test then saves them, resets the
 * manager and loads again, so that what it compares has come from the stored records. Damaged
 * records must leave an empty table with version -1, while a damaged server message must leave the
 * old table in place. The last test replaces a table on a second thread while the main thread
 * looks entries up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "GraphicCustoms/MyGraphics.h"
#include "FrameFixture.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "Items/ItemManager.h"

namespace {

class ItemManagerTest : public FrameFixture {
protected:

    static ItemManager& manager() { return ItemManager::instance(); }

    // Three item templates added out of id order, and two option templates.
    static void Fill() {
        OrderedTable<ItemTemplate> items;
        OrderedTable<ItemOptionTemplate> options;
        // Runs 0, 1, 2 over the items and makes them differ: gender goes -1, 0, 1 and the required
        // level 0, 10, 20. Each of the four flags gets its own pattern over the three items, so
        // two flags swapped between saving and loading would break the comparison.
        int n = 0;
        // The order 500, 3, 77 is neither rising nor falling, so a table that came back sorted by
        // id would not compare equal.
        for (int id : {500, 3, 77}) {
            auto t = std::make_shared<ItemTemplate>();
            t->id = id;
            t->name = u"Áo " + std::u16string(1, static_cast<char16_t>(u'A' + n));
            t->type = n;
            t->gender = n - 1;
            t->description = u"mô tả";
            t->iconId = 1000 + id;
            t->isUp = n == 1;
            t->levelRequire = 10 * n;
            t->isMaster = n != 1;
            t->isDisciple = n == 2;
            t->isPet = n == 0;
            items.Add(id, t);
            ++n;
        }
        // The negative id checks that the sign survives the record.
        for (int id : {19, -4}) {
            auto o = std::make_shared<ItemOptionTemplate>();
            o->id = id;
            o->name = u"Cấp #";
            o->type = id == 19 ? 1 : 2;
            options.Add(id, o);
        }
        manager().SetItemTemplates(12, std::move(items));
        manager().SetItemOptionTemplates(5, std::move(options));
    }

    // Copies the entries by value in table order, so the result stays valid after the manager is
    // reset and can be compared entry by entry.
    template <class T>
    static std::vector<T> Entries(const OrderedTable<T>& table) {
        std::vector<T> out;
        for (const auto& [id, entry] : table) out.push_back(*entry);
        return out;
    }

    // An absent record and an empty one both come back as an empty vector.
    static std::vector<int8_t> Record(const char* name) { return Rms::Load(name).value_or(std::vector<int8_t>{}); }
};

TEST_F(ItemManagerTest, SavedTablesLoadBackEqualInInsertionOrder) {
    Fill();
    const auto items = Entries(manager().ItemTemplates());
    const auto options = Entries(manager().ItemOptionTemplates());
    manager().SaveItemTemplate();
    manager().SaveItemOptionTemplate();
    // Without this reset the checks below would pass on the tables Fill left in memory, even if
    // nothing had been saved.
    ItemManager::ResetForTests();
    manager().Init();
    EXPECT_EQ(manager().VersionItemTemplate(), 12);
    EXPECT_EQ(manager().VersionItemOptionTemplate(), 5);
    EXPECT_EQ(Entries(manager().ItemTemplates()), items);
    EXPECT_EQ(Entries(manager().ItemOptionTemplates()), options);
    EXPECT_EQ(manager().ItemTemplates().begin()->first, 500);
}

TEST_F(ItemManagerTest, MissingRecordsGiveEmptyTablesWithVersionMinusOne) {
    manager().Init();
    EXPECT_EQ(manager().VersionItemTemplate(), -1);
    EXPECT_EQ(manager().VersionItemOptionTemplate(), -1);
    EXPECT_TRUE(manager().ItemTemplates().empty());
}

TEST_F(ItemManagerTest, EveryTruncatedRecordFailsCleanlyAndLeavesTheOtherTable) {
    Fill();
    manager().SaveItemTemplate();
    manager().SaveItemOptionTemplate();
    const auto items = Record(ItemManager::ITEM_TEMPLATE_RECORD);
    const auto options = Record(ItemManager::ITEM_OPTION_TEMPLATE_RECORD);
    ASSERT_FALSE(items.empty());
    // Tries every shorter length, from an empty record up to one missing just its last byte.
    for (size_t cut = 0; cut < options.size(); ++cut) {
        // The item record is written whole in each pass, so the checks on version 12 and three
        // entries show that a bad option record does not spoil the other table.
        Rms::Save(ItemManager::ITEM_TEMPLATE_RECORD, items);
        Rms::Save(ItemManager::ITEM_OPTION_TEMPLATE_RECORD,
                  std::vector<int8_t>(options.begin(), options.begin() + static_cast<long>(cut)));
        ItemManager::ResetForTests();
        manager().Init();
        EXPECT_EQ(manager().VersionItemOptionTemplate(), -1) << "cut " << cut;
        EXPECT_TRUE(manager().ItemOptionTemplates().empty()) << "cut " << cut;
        EXPECT_EQ(manager().VersionItemTemplate(), 12);
        EXPECT_EQ(manager().ItemTemplates().size(), 3u);
    }
    for (size_t cut = 0; cut < items.size(); ++cut) {
        Rms::Save(ItemManager::ITEM_TEMPLATE_RECORD, std::vector<int8_t>(items.begin(), items.begin() + static_cast<long>(cut)));
        ItemManager::ResetForTests();
        manager().LoadItemTemplate();
        EXPECT_EQ(manager().VersionItemTemplate(), -1) << "cut " << cut;
        EXPECT_TRUE(manager().ItemTemplates().empty()) << "cut " << cut;
    }
}

TEST_F(ItemManagerTest, DamagedCountsAndRepeatedIdsFail) {
    struct Case {
        const char* what;
        std::vector<int8_t> bytes;
    };
    // Written by hand in the layout of an option record: version, number of entries, then id, name
    // and type for each. Both entries have id 19, and the second must make the whole load fail
    // instead of replacing the first.
    MyWriter repeated;
    repeated.writeByte(3);
    repeated.WriteShort(2);
    for (int i = 0; i < 2; ++i) {
        repeated.WriteShort(19);
        repeated.WriteUTF(u"x");
        repeated.writeByte(0);
    }
    // The first record announces 0x7F7F, that is 32639 entries, but carries the bytes of one.
    // Loading has to fail when the data runs out and drop what it had read by then.
    const std::vector<Case> cases = {
        {"count far beyond the data", {3, 0x7F, 0x7F, 0, 19, 0, 0, 0}},
        {"repeated id", repeated.GetData()},
    };
    for (const Case& c : cases) {
        Rms::Save(ItemManager::ITEM_OPTION_TEMPLATE_RECORD, c.bytes);
        ItemManager::ResetForTests();
        manager().LoadItemOptionTemplate();
        EXPECT_EQ(manager().VersionItemOptionTemplate(), -1) << c.what;
        EXPECT_TRUE(manager().ItemOptionTemplates().empty()) << c.what;
    }
}

TEST_F(ItemManagerTest, ServerTableReplacesTheOldOneAndIsSaved) {
    Fill();
    MyWriter message;
    message.writeByte(9);
    message.WriteShort(1);
    message.WriteShort(33);
    message.WriteUTF(u"Huyền thoại");
    message.writeByte(0);
    MyReader reader(message.GetData());
    // The message has the same layout as a saved record. The new table takes the place of the old
    // one and is not merged into it, so id 19 from Fill is gone afterwards.
    manager().ReplaceItemOptionTemplates(reader);
    EXPECT_EQ(manager().VersionItemOptionTemplate(), 9);
    ASSERT_EQ(manager().ItemOptionTemplates().size(), 1u);
    EXPECT_EQ(manager().FindItemOptionTemplate(19), nullptr);
    // No save is called here: the replacement itself must have written the record that is loaded
    // next.
    ItemManager::ResetForTests();
    manager().LoadItemOptionTemplate();
    EXPECT_EQ(manager().VersionItemOptionTemplate(), 9);
    ASSERT_NE(manager().FindItemOptionTemplate(33), nullptr);
    EXPECT_EQ(manager().FindItemOptionTemplate(33)->name, u"Huyền thoại");
}

TEST_F(ItemManagerTest, DamagedServerTableKeepsTheOldOneUnsaved) {
    Fill();
    manager().SaveItemTemplate();
    const auto before = Record(ItemManager::ITEM_TEMPLATE_RECORD);
    // The message gives version 13 and announces several entries, but ends after two more bytes.
    // The new version and entries may therefore take effect only once the whole message has been
    // read.
    MyReader reader(std::vector<int8_t>{13, 0, 5, 0, 1});
    EXPECT_ANY_THROW(manager().ReplaceItemTemplates(reader));
    EXPECT_EQ(manager().VersionItemTemplate(), 12);
    EXPECT_EQ(manager().ItemTemplates().size(), 3u);
    // The stored record must keep its bytes too, or the next start would load a table that differs
    // from the one in use.
    EXPECT_EQ(Record(ItemManager::ITEM_TEMPLATE_RECORD), before);
    EXPECT_NE(manager().GetItemTemplate(3), nullptr);
}

TEST_F(ItemManagerTest, LookupsWaitForAReplacementInProgress) {
    Fill();
    manager().SaveItemOptionTemplate();
    MyWriter message;
    message.writeByte(7);
    message.WriteShort(2);
    for (int id : {19, 20}) {
        message.WriteShort(id);
        message.WriteUTF(u"#");
        message.writeByte(1);
    }
    const auto bytes = message.GetData();
    std::atomic<bool> done{false};
    std::thread collector([&] {
        for (int i = 0; i < 50; ++i) {
            MyReader reader(bytes);
            manager().ReplaceItemOptionTemplates(reader);
        }
        done = true;
    });
    while (!done) {
        // Between replacements the table is whole: both entries or (before the first) the old ones.
        const size_t n = manager().ItemOptionTemplates().size();
        // The table from Fill has ids 19 and -4, the message 19 and 20. Both have two entries and
        // contain 19, so these checks hold before and after the first replacement alike. If the
        // other thread finishes first, the loop may not run at all.
        EXPECT_EQ(n, 2u);
        EXPECT_NE(manager().FindItemOptionTemplate(19), nullptr);
    }
    // The thread must be joined before its object goes out of scope, since destroying a joinable
    // std::thread ends the program.
    collector.join();
    EXPECT_EQ(manager().VersionItemOptionTemplate(), 7);
    EXPECT_NE(manager().FindItemOptionTemplate(20), nullptr);
}

}  // namespace
