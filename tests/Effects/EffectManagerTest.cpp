/*
 * Tests how EffectManager keeps its two tables, frame sets and timed-state kinds, in memory and in
 * the "effect" record. Tables enter through SetEffects, go out through SaveEffect and come back
 * through LoadEffect or Init. Kinds point at frame sets, so a load has to rebuild those links and
 * treats both tables as one unit: damage in either empties both and sets the version to -1. Tests
 * that read back what was saved call ResetForTests first, so the values come from the record and
 * not from memory.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Effects/EffectManager.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "TestEnv.h"
#include "FrameFixture.h"

namespace {

class EffectTableTest : public FrameFixture {
protected:
    EffectManager& manager() { return EffectManager::instance(); }

    static void Fill(EffectManager& m) {
        EffectManager::Tables t;
        auto slash = std::make_shared<EffectImage>(40, 3, -5, 30, std::vector<int>{500, 501, 502});
        // Shared with the kind "blind" below, which lets the load test check that the link between
        // the tables survives.
        auto aura = std::make_shared<EffectImage>(7, 0, 0, 100, std::vector<int>{600});
        t.effectImages.Add(40, slash);
        t.effectImages.Add(7, aura);
        auto blind = std::make_shared<EffectTimeTemplate>();
        blind->id = 0;
        blind->iconId = 90;
        blind->effectImage = aura;
        blind->isClearWhenDie = true;
        auto stun = std::make_shared<EffectTimeTemplate>();
        stun->id = 5;
        stun->iconId = -1;
        stun->isStun = true;
        t.effectTemplates.Add(0, blind);
        t.effectTemplates.Add(5, stun);
        // Version 12, and the tables are moved in, so t is spent after this call.
        m.SetEffects(12, std::move(t));
    }
};

TEST_F(EffectTableTest, TheRecordSavesAndLoadsBackEqualInOrder) {
    Fill(manager());
    manager().SaveEffect();
    EffectManager::ResetForTests();
    manager().Init();
    EffectManager& m = manager();
    EXPECT_EQ(m.VersionEffect(), 12);
    std::vector<int> ids;
    for (const auto& [id, image] : m.Effects().effectImages) ids.push_back(id);
    // The order of adding, 40 before 7, is kept and not sorted by id.
    EXPECT_EQ(ids, (std::vector<int>{40, 7}));
    EXPECT_EQ(*m.GetEffectImage(40), EffectImage(40, 3, -5, 30, {500, 501, 502}));
    auto blind = m.GetEffectTemplate(0);
    // Compares pointers: the loaded kind must share the table's own frame set, not hold an equal
    // copy.
    EXPECT_EQ(blind->effectImage, m.GetEffectImage(7));
    EXPECT_EQ(blind->iconId, 90);
    EXPECT_TRUE(blind->isClearWhenDie);
    EXPECT_FALSE(blind->isStun);
    auto stun = m.GetEffectTemplate(5);
    // A kind may have no frame set; it loads back as null.
    EXPECT_EQ(stun->effectImage, nullptr);
    EXPECT_EQ(stun->iconId, -1);
    EXPECT_TRUE(stun->isStun);
}

TEST_F(EffectTableTest, EveryTruncatedRecordEmptiesBothTables) {
    Fill(manager());
    manager().SaveEffect();
    // A copy of the full record, needed because the loop overwrites the stored one.
    const std::vector<int8_t> whole = *Rms::Load("effect");
    // Tries each proper prefix, from the empty record to the one that lacks just its last byte.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        // Refilled so that the empty tables can only result from the load. It must precede the
        // Save, because SetEffects writes the record too.
        Fill(manager());
        Rms::Save("effect", std::span<const int8_t>(whole.data(), length));
        manager().LoadEffect();
        EXPECT_TRUE(manager().Effects().effectImages.empty());
        EXPECT_TRUE(manager().Effects().effectTemplates.empty());
        EXPECT_EQ(manager().VersionEffect(), -1);
    }
}

// A record whose frame sets are sound and whose timed-state part is damaged as given.
std::vector<int8_t> RecordWithKinds(int kindFrameSet, bool repeatKind) {
    // Layout: version 3, the number of frame sets, one set (id, two offsets, delay 50, icon count,
    // icon 77), the number of kinds, then for each kind its id 4, frame set, icon and two flags. A
    // frame set of -1 stands for none.
    MyWriter w;
    w.writeByte(3);
    w.WriteShort(1);
    w.WriteShort(1);  // frame set 1
    w.WriteShort(0);
    w.WriteShort(0);
    w.WriteShort(50);
    w.writeByte(1);
    w.WriteShort(77);
    w.WriteShort(repeatKind ? 2 : 1);
    for (int i = 0; i < (repeatKind ? 2 : 1); ++i) {
        w.WriteShort(4);
        w.WriteShort(kindFrameSet);
        w.WriteShort(-1);
        w.writeBoolean(false);
        w.writeBoolean(false);
    }
    return w.GetData();
}

TEST_F(EffectTableTest, DamageOnlyInTheTimedStatesEmptiesBothTables) {
    struct Damage {
        const char* what;
        int frameSet;
        bool repeat;
    };
    // Set 9 is not in the record, and the second case writes id 4 twice; each alone makes the load
    // fail.
    for (const Damage& damage : {Damage{"missing frame set", 9, false}, Damage{"repeated kind", -1, true}}) {
        SCOPED_TRACE(damage.what);
        Fill(manager());
        Rms::Save("effect", RecordWithKinds(damage.frameSet, damage.repeat));
        manager().LoadEffect();
        EXPECT_TRUE(manager().Effects().effectImages.empty());
        EXPECT_TRUE(manager().Effects().effectTemplates.empty());
        EXPECT_EQ(manager().VersionEffect(), -1);
    }
    // The same record without damage loads, which shows that the failures above come from the
    // damage.
    Rms::Save("effect", RecordWithKinds(1, false));
    manager().LoadEffect();
    EXPECT_EQ(manager().VersionEffect(), 3);
    EXPECT_EQ(manager().GetEffectTemplate(4)->effectImage, manager().GetEffectImage(1));
}

TEST_F(EffectTableTest, AReceivedTableReplacesBothAndIsSaved) {
    Fill(manager());
    MyReader reader(RecordWithKinds(1, false));
    reader.ReadSByte();  // the message carries its version before the entries
    manager().SetEffects(20, EffectManager::ReadEffects(reader));
    EXPECT_EQ(manager().VersionEffect(), 20);
    // Frame set 40 came from Fill; its absence shows that the tables are replaced and not merged.
    EXPECT_THROW(manager().GetEffectImage(40), std::out_of_range);
    // There is no SaveEffect call here, so version 20 can only come back if SetEffects saved it.
    EffectManager::ResetForTests();
    manager().LoadEffect();
    EXPECT_EQ(manager().VersionEffect(), 20);
    EXPECT_EQ(manager().GetEffectImage(1)->icons, (std::vector<int>{77}));
}

TEST_F(EffectTableTest, LookingUpAMissingIdFails) {
    EXPECT_THROW(manager().GetEffectImage(3), std::out_of_range);
    EXPECT_THROW(manager().GetEffectTemplate(3), std::out_of_range);
}

}  // namespace
