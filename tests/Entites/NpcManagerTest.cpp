/*
 * Sends the NPC table through the stored record and through a server message built field by field,
 * then compares what the manager holds. ResetForTests drops the shared instance's state between
 * saving and Init, so loaded results can come only from the record. A truncated record leaves
 * version -1 and an empty table; a damaged message leaves the previous table and version.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Entites/NpcManager.h"
#include "GraphicCustoms/MyGraphics.h"
#include "FrameFixture.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"

namespace {

class NpcManagerTest : public FrameFixture {
protected:

    static NpcManager& manager() { return NpcManager::instance(); }

    static void Fill() {
        OrderedTable<NpcTemplate> table;
        int n = 0;
        // The ids are unsorted and one is negative, so both order and sign must survive; n gives
        // the three templates zero, one and two pictures.
        for (int id : {12, -3, 100}) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            t->name = u"Bà Bán Bánh";
            t->icons.assign(static_cast<size_t>(n), 300 + n);
            t->avatar = 700 + id;
            t->w = 60 + n;
            t->h = 90;
            t->dx = -5 + n;
            t->dy = 3;
            table.Add(id, t);
            ++n;
        }
        manager().SetNpcTemplates(4, std::move(table));
    }

    // Copies by value, because the templates are compared by content with those loaded after the
    // reset.
    static std::vector<NpcTemplate> Entries() {
        std::vector<NpcTemplate> out;
        for (const auto& [id, entry] : manager().NpcTemplates()) out.push_back(*entry);
        return out;
    }
};

TEST_F(NpcManagerTest, VersionIsOneUntilTheRecordIsRead) {
    EXPECT_EQ(manager().VersionNpcTemplate(), 1);
    manager().Init();
    EXPECT_EQ(manager().VersionNpcTemplate(), -1);
}

TEST_F(NpcManagerTest, SavedTableLoadsBackEqualInInsertionOrder) {
    Fill();
    const auto saved = Entries();
    manager().SaveNpcTemplate();
    NpcManager::ResetForTests();
    manager().Init();
    EXPECT_EQ(manager().VersionNpcTemplate(), 4);
    EXPECT_EQ(Entries(), saved);
}

TEST_F(NpcManagerTest, EveryTruncatedRecordFailsCleanly) {
    Fill();
    manager().SaveNpcTemplate();
    const auto bytes = Rms::Load(NpcManager::NPC_TEMPLATE_RECORD).value();
    // The loop stops one byte short of the full record, the one length that would load.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        Rms::Save(NpcManager::NPC_TEMPLATE_RECORD, std::vector<int8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        NpcManager::ResetForTests();
        manager().Init();
        EXPECT_EQ(manager().VersionNpcTemplate(), -1) << "cut " << cut;
        EXPECT_TRUE(manager().NpcTemplates().empty()) << "cut " << cut;
    }
}

TEST_F(NpcManagerTest, ServerTableReplacesAndSavesAndAPictureCountPastTheDataKeepsIt) {
    Fill();
    // The order is version, count, then per template id, name, picture count, pictures and the
    // remaining numbers; -4 is the dy checked below and is written as a signed byte.
    MyWriter message;
    message.writeByte(6);
    message.WriteShort(1);
    message.writeByte(3);
    message.WriteUTF(u"Ẩn");
    message.writeByte(2);
    message.WriteShort(10);
    message.WriteShort(11);
    message.WriteShort(20);
    message.writeByte(0);
    message.writeByte(-4);
    message.WriteShort(50);
    message.WriteShort(80);
    MyReader reader(message.GetData());
    manager().ReplaceNpcTemplates(reader);
    ASSERT_EQ(manager().NpcTemplates().size(), 1u);
    EXPECT_EQ(manager().GetNpcTemplate(3)->icons, (std::vector<int>{10, 11}));
    // Nothing here calls SaveNpcTemplate, so version 6 after the reset shows that the replacement
    // stored itself.
    NpcManager::ResetForTests();
    manager().Init();
    EXPECT_EQ(manager().VersionNpcTemplate(), 6);
    EXPECT_EQ(manager().GetNpcTemplate(3)->dy, -4);

    // One template whose picture count (100) runs past the bytes that follow.
    // It fails whole and leaves the table as it was.
    MyReader damaged(std::vector<int8_t>{7, 0, 1, 7, 0, 0, 100, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    // After the count of 100 only 10 bytes follow, where 100 shorts need 200. The message starts
    // with version 7, yet 6 must remain.
    EXPECT_ANY_THROW(manager().ReplaceNpcTemplates(damaged));
    EXPECT_EQ(manager().VersionNpcTemplate(), 6);
    ASSERT_EQ(manager().NpcTemplates().size(), 1u);
    EXPECT_EQ(manager().GetNpcTemplate(3)->dy, -4);
}

}  // namespace
