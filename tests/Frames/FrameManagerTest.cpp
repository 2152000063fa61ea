/*
 * Checks how FrameManager keeps its medal, mount, frame and bag tables: stored to a record, loaded
 * back, read from a server's body and handed out by id. The helpers build entries and raw bytes
 * whose values follow from the id, so an expected value can be worked out by hand. The tests show
 * loading as all or nothing: a bad or missing record leaves an empty table with version -1.
 * Resetting the manager between save and load makes sure the values come from the record and not
 * from memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Frames/FrameManager.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "IOs/Rms.h"
#include "TestEnv.h"
#include "FrameFixture.h"

namespace {

// Tests call manager() again after ResetForTests instead of holding a reference across it.
class FrameTablesTest : public FrameFixture {
protected:
    FrameManager& manager() { return FrameManager::instance(); }
};

std::shared_ptr<Medal> MakeMedal(int id, std::vector<int> icons, int delay = 100) {
    auto medal = std::make_shared<Medal>();
    medal->id = id;
    medal->icons = std::move(icons);
    // Offsets derive from the id and have opposite signs: medal 7 gets dx 14 and dy -7, so swapped
    // fields or a lost sign would show.
    medal->dx = id * 2;
    medal->dy = -id;
    medal->delay = delay;
    return medal;
}

std::shared_ptr<MountTemplate> MakeMount(int id, int layer) {
    auto mount = std::make_shared<MountTemplate>();
    mount->id = id;
    // Two icons that follow the id: mount 9 has 1009 and 1010.
    mount->icons = {1000 + id, 1001 + id};
    mount->dx = -30;
    mount->dy = 12;
    mount->delay = 80;
    mount->layer = layer;
    return mount;
}

std::shared_ptr<FrameTemplate> MakeFrame(int id) {
    auto frame = std::make_shared<FrameTemplate>();
    frame->id = id;
    // With id 400 this is 700; both values need more than one byte in the record.
    frame->hpBar = 300 + id;
    frame->chat = -1;
    frame->dead = {1, 2};
    frame->stand = {3, 4, 5};
    frame->run = {6, 7, 8, 9};
    frame->fly = 10;
    frame->jump = 11;
    frame->fall = 12;
    frame->injure = 13;
    // The pose keys are neither sorted nor all positive, so a round trip has to keep both order
    // and sign.
    frame->action = {{0, 20}, {5, 21}, {-3, 22}};
    frame->dx = -4;
    frame->dy = 2;
    frame->width = 66;
    frame->height = 150;
    return frame;
}

std::shared_ptr<Bag> MakeBag(int id, bool isFly) {
    auto bag = std::make_shared<Bag>();
    bag->id = id;
    bag->icons = {2000 + id};
    bag->dxFly = 5;
    bag->dyFly = -7;
    bag->delay = 120;
    bag->isFly = isFly;
    return bag;
}

// Fills the four tables with versions 3, 4, 5 and 6, so a version stored under the wrong table is
// noticed. Ids are added out of numeric order, such as 7 before 2, because a table sorted by id
// would otherwise pass for one in insertion order.
void FillTables(FrameManager& m) {
    OrderedTable<Medal> medals;
    medals.Add(7, MakeMedal(7, {70, 71, 72}));
    medals.Add(2, MakeMedal(2, {20}));
    m.SetMedals(3, std::move(medals));
    OrderedTable<MountTemplate> mounts;
    mounts.Add(9, MakeMount(9, 1));
    mounts.Add(1, MakeMount(1, 0));
    m.SetMounts(4, std::move(mounts));
    OrderedTable<FrameTemplate> frames;
    frames.Add(400, MakeFrame(400));
    frames.Add(12, MakeFrame(12));
    m.SetFrames(5, std::move(frames));
    OrderedTable<Bag> bags;
    bags.Add(3, MakeBag(3, true));
    bags.Add(1, MakeBag(1, false));
    // The flags run true, false, true in insertion order; sorted by id they would run false, true,
    // true.
    bags.Add(8, MakeBag(8, true));
    m.SetBags(6, std::move(bags));
}

template <class T>
std::vector<int> Ids(const OrderedTable<T>& table) {
    std::vector<int> ids;
    // Collects ids in the table's own iteration order, so comparing the result checks order as
    // well as content.
    for (const auto& [id, entry] : table) ids.push_back(id);
    return ids;
}

TEST_F(FrameTablesTest, EachTableSavesAndLoadsBackEqualInInsertionOrder) {
    FillTables(manager());
    manager().SaveMedal();
    manager().SaveMount();
    manager().SaveFrame();
    manager().SaveBag();
    FrameManager::ResetForTests();
    // Init reads all four records; no table is loaded by name in this test.
    manager().Init();
    FrameManager& m = manager();

    EXPECT_EQ(m.VersionMedal(), 3);
    EXPECT_EQ(Ids(m.Medals()), (std::vector<int>{7, 2}));
    EXPECT_EQ(m.Medals().Find(7)->icons, (std::vector<int>{70, 71, 72}));
    EXPECT_EQ(m.Medals().Find(7)->dx, 14);
    EXPECT_EQ(m.Medals().Find(7)->dy, -7);
    EXPECT_EQ(m.Medals().Find(7)->delay, 100);

    EXPECT_EQ(m.VersionMount(), 4);
    EXPECT_EQ(Ids(m.Mounts()), (std::vector<int>{9, 1}));
    EXPECT_EQ(m.Mounts().Find(9)->layer, 1);
    EXPECT_EQ(m.Mounts().Find(9)->icons, (std::vector<int>{1009, 1010}));
    EXPECT_EQ(m.Mounts().Find(1)->dx, -30);

    EXPECT_EQ(m.VersionFrame(), 5);
    EXPECT_EQ(Ids(m.Frames()), (std::vector<int>{400, 12}));
    // Compares the entries themselves, not the pointers, so each field covered by the template's
    // equality has to survive.
    EXPECT_EQ(*m.Frames().Find(400), *MakeFrame(400));

    EXPECT_EQ(m.VersionBag(), 6);
    EXPECT_EQ(Ids(m.Bags()), (std::vector<int>{3, 1, 8}));
    std::vector<bool> flags;
    for (const auto& [id, bag] : m.Bags()) flags.push_back(bag->isFly);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m.Bags().Find(8)->dyFly, -7);
}

// Gives the four tables one shape, since each has its own method names and entry type, so that one
// loop can test them all.
struct TableCase {
    std::string record;
    std::function<void(FrameManager&)> save;
    std::function<void(FrameManager&)> load;
    std::function<bool(FrameManager&)> isEmpty;
    std::function<int(FrameManager&)> version;
};

std::vector<TableCase> TableCases() {
    return {
        {"medal", [](FrameManager& m) { m.SaveMedal(); }, [](FrameManager& m) { m.LoadMedal(); },
         [](FrameManager& m) { return m.Medals().empty(); }, [](FrameManager& m) { return m.VersionMedal(); }},
        {"mount", [](FrameManager& m) { m.SaveMount(); }, [](FrameManager& m) { m.LoadMount(); },
         [](FrameManager& m) { return m.Mounts().empty(); }, [](FrameManager& m) { return m.VersionMount(); }},
        {"frame", [](FrameManager& m) { m.SaveFrame(); }, [](FrameManager& m) { m.LoadFrame(); },
         [](FrameManager& m) { return m.Frames().empty(); }, [](FrameManager& m) { return m.VersionFrame(); }},
        {"bag", [](FrameManager& m) { m.SaveBag(); }, [](FrameManager& m) { m.LoadBag(); },
         [](FrameManager& m) { return m.Bags().empty(); }, [](FrameManager& m) { return m.VersionBag(); }},
    };
}

TEST_F(FrameTablesTest, EveryTruncatedRecordEmptiesItsTableWithVersionMinusOne) {
    for (const TableCase& table : TableCases()) {
        SCOPED_TRACE(table.record);
        FrameManager::ResetForTests();
        FillTables(manager());
        table.save(manager());
        // A copy of the full record, which the shortened saves below do not touch.
        const std::vector<int8_t> whole = *Rms::Load(table.record);
        // Each cut is tried, from no bytes at all up to one byte short, so a record may end inside
        // any field.
        for (size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            // Refilled each round, so an empty table and version -1 must come from this load and
            // not from the round before. It has to precede the shortened save, because setting a
            // table can write its record too, as the server bag test shows for bags.
            FillTables(manager());
            Rms::Save(table.record, std::span<const int8_t>(whole.data(), length));
            table.load(manager());
            EXPECT_TRUE(table.isEmpty(manager()));
            EXPECT_EQ(table.version(manager()), -1);
        }
        // The uncut record loads again, which shows that the failures above came from the length
        // and not from the content.
        Rms::Save(table.record, whole);
        table.load(manager());
        EXPECT_FALSE(table.isEmpty(manager()));
    }
}

TEST_F(FrameTablesTest, AMissingRecordEmptiesItsTable) {
    FillTables(manager());
    // An empty record reads as missing.
    for (const char* record : {"medal", "mount", "frame", "bag"}) Rms::Save(record, std::vector<int8_t>{});
    // The tables are full at this point, so Init has to clear them and not just skip a missing
    // record.
    manager().Init();
    EXPECT_TRUE(manager().Medals().empty());
    EXPECT_TRUE(manager().Bags().empty());
    EXPECT_EQ(manager().VersionFrame(), -1);
    EXPECT_EQ(manager().VersionMount(), -1);
}

TEST_F(FrameTablesTest, ARepeatedIdEmptiesTheTable) {
    MyWriter w;
    w.writeByte(9);
    w.WriteShort(2);
    for (int i = 0; i < 2; ++i) {
        // The second entry is well formed apart from its id. It still costs the first entry and
        // the version: the result is -1, not the 9 written above.
        w.writeByte(5);  // the same id twice
        w.WriteShort(0);
        w.WriteShort(0);
        w.WriteShort(100);
        w.writeByte(1);
        w.WriteShort(50);
    }
    Rms::Save("medal", w.GetData());
    manager().LoadMedal();
    EXPECT_TRUE(manager().Medals().empty());
    EXPECT_EQ(manager().VersionMedal(), -1);
}

using Poses = std::vector<std::pair<int, int>>;

// A frame record of one frame with the given pose keys and icons; a server's body is the same.
std::vector<int8_t> FrameRecord(const Poses& poses) {
    // The layout is fixed except for the poses: 35 bytes plus 3 for each pose, a one-byte key and
    // a two-byte icon. Four poses give 47 bytes. Tests compare these bytes with what SaveFrame
    // stores, so the order of writes here must match it exactly.
    MyWriter w;
    w.writeByte(5);   // version
    w.WriteShort(1);  // one frame
    w.WriteShort(40);
    w.WriteShort(-1);  // hpBar
    w.WriteShort(-1);  // chat
    for (int list = 0; list < 3; ++list) {  // dead, stand, run: one icon each
        w.writeByte(1);
        w.WriteShort(7);
    }
    for (int i = 0; i < 4; ++i) w.WriteShort(8);  // fly, jump, fall, injure
    // The pose count is a single byte, unlike the two-byte frame count above.
    w.writeByte(static_cast<int>(poses.size()));
    for (const auto& [key, icon] : poses) {
        w.writeByte(key);
        w.WriteShort(icon);
    }
    for (int i = 0; i < 4; ++i) w.WriteShort(3);  // dx, dy, width, height
    return w.GetData();
}

TEST_F(FrameTablesTest, PosesKeepTheirOrderSoARecordSavesBackToTheSameBytes) {
    // Key -5 is stored as one byte and must come back signed, or ActionIcon(-5) would find
    // nothing.
    const auto bytes = FrameRecord({{14, 114}, {2, 102}, {-5, 95}, {9, 109}});
    Rms::Save("frame", bytes);
    manager().LoadFrame();
    auto frame = manager().Frames().Find(40);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->action, (std::vector<std::pair<int, int>>{{14, 114}, {2, 102}, {-5, 95}, {9, 109}}));
    EXPECT_EQ(frame->ActionIcon(-5), 95);
    // An unknown key gives no value, which callers can tell apart from an icon number.
    EXPECT_EQ(frame->ActionIcon(3), std::nullopt);
    manager().SaveFrame();
    // Equal bytes prove more than equal fields: order, widths and the version are all written back
    // as they were read.
    EXPECT_EQ(*Rms::Load("frame"), bytes);
}

TEST_F(FrameTablesTest, ARepeatedPoseKeyKeepsItsFirstPlaceAndTakesTheLastIcon) {
    // Key 1 comes with 501 and later 503: it stays in first place but ends with 503. A repeated
    // pose key is thus merged, whereas a repeated id empties its whole table.
    const Poses sent = {{1, 501}, {2, 502}, {1, 503}, {2, 504}, {6, 506}};
    const Poses kept = {{1, 503}, {2, 504}, {6, 506}};
    // From the server and from a stored record alike.
    for (const bool fromServer : {true, false}) {
        SCOPED_TRACE(fromServer ? "server" : "record");
        FrameManager::ResetForTests();
        if (fromServer) {
            MyReader body(FrameRecord(sent));
            // The version is taken from the body itself, which is why 5 is expected on both paths.
            manager().ReplaceFrames(body);
        } else {
            Rms::Save("frame", FrameRecord(sent));
            manager().LoadFrame();
        }
        EXPECT_EQ(manager().VersionFrame(), 5);
        auto frame = manager().Frames().Find(40);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->action, kept);
        EXPECT_EQ(frame->ActionIcon(1), 503);
        // What was kept is what is stored, and it loads back to the same.
        manager().SaveFrame();
        // The stored record has three poses, not the five sent, so the pose count is written from
        // the merged list.
        EXPECT_EQ(*Rms::Load("frame"), FrameRecord(kept));
        FrameManager::ResetForTests();
        manager().LoadFrame();
        ASSERT_NE(manager().Frames().Find(40), nullptr);
        EXPECT_EQ(manager().Frames().Find(40)->action, kept);
    }
}

TEST_F(FrameTablesTest, AnEmptyBagRecordLoadsItsVersionWithoutFlags) {
    MyWriter w;
    w.writeByte(11);
    // A count of zero is valid: the record ends here, with no flags to read, and version 11 is
    // kept. That differs from a missing record, which gives -1.
    w.WriteShort(0);
    Rms::Save("bag", w.GetData());
    manager().LoadBag();
    EXPECT_TRUE(manager().Bags().empty());
    EXPECT_EQ(manager().VersionBag(), 11);
}

TEST_F(FrameTablesTest, ACountLargerThanTheRecordFailsBeforeReading) {
    MyWriter w;
    w.writeByte(1);
    // The record promises 30000 frames but has one byte left, so the count cannot be met and
    // version 1 is dropped too.
    w.WriteShort(30000);
    w.writeByte(1);
    Rms::Save("frame", w.GetData());
    manager().LoadFrame();
    EXPECT_TRUE(manager().Frames().empty());
    EXPECT_EQ(manager().VersionFrame(), -1);
}

TEST_F(FrameTablesTest, TheServersBagTableHasAByteCountAndSetsTheFlagsInOrder) {
    MyWriter w;
    // One byte for the count and no version in front; the version 8 is passed to SetBags
    // separately.
    w.writeByte(2);  // two bags
    for (int id : {4, 6}) {
        w.writeByte(id);
        w.WriteShort(1);
        w.WriteShort(2);
        w.WriteShort(3);
        w.writeByte(2);
        w.WriteShort(id * 10);
        w.WriteShort(id * 10 + 1);
    }
    // The flags follow after all the bags, not inside each one, so they are matched by position:
    // false goes to bag 4 and true to bag 6.
    w.writeBoolean(false);
    w.writeBoolean(true);
    MyReader reader(w.GetData());
    // The false argument selects this layout with its byte count, as opposed to the stored
    // record's two-byte count.
    manager().SetBags(8, FrameManager::ReadBags(reader, false));

    EXPECT_EQ(manager().VersionBag(), 8);
    EXPECT_EQ(Ids(manager().Bags()), (std::vector<int>{4, 6}));
    EXPECT_FALSE(manager().GetBag(4)->isFly);
    EXPECT_TRUE(manager().GetBag(6)->isFly);
    // Saved at once in the record's layout.
    FrameManager::ResetForTests();
    // No SaveBag was called, so what loads here was written by SetBags.
    manager().LoadBag();
    EXPECT_EQ(manager().VersionBag(), 8);
    EXPECT_TRUE(manager().GetBag(6)->isFly);
    EXPECT_EQ(manager().GetBag(6)->icons, (std::vector<int>{60, 61}));
}

TEST_F(FrameTablesTest, BagsAreSharedWhileFramesAndMountsAreNewEachTime) {
    FillTables(manager());
    // Compares pointers: both calls return the same object, so a change made through one holder is
    // seen by all.
    EXPECT_EQ(manager().GetBag(3), manager().GetBag(3));
    auto first = manager().GetFrame(400);
    auto second = manager().GetFrame(400);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The new objects still share one template; what is separate is the running state, such as
    // icon, which starts at -1.
    EXPECT_EQ(first->template_, second->template_);
    EXPECT_EQ(first->icon, -1);
    auto mountA = manager().GetMount(9);
    auto mountB = manager().GetMount(9);
    ASSERT_TRUE(mountA && mountB);
    EXPECT_NE(mountA, mountB);
    EXPECT_FALSE(mountA->isStart || mountA->isEnd || mountA->isShow);
    // Ids belong to their own table: 1 is a known mount and bag but no frame, and 2 is a known
    // medal but neither mount nor bag.
    EXPECT_EQ(manager().GetFrame(1), nullptr);
    EXPECT_EQ(manager().GetMount(2), nullptr);
    EXPECT_EQ(manager().GetBag(2), nullptr);
}

TEST_F(FrameTablesTest, TheAuraTablesHaveTheirBands) {
    struct Band {
        int key;
        int first;
        size_t count;
    };
    // Keys 0 and 1 share one band, as do 7 and 8. The others follow on without gaps: 606 + 6 =
    // 612, then 612 + 4 = 616.
    for (const Band& band : {Band{0, 600, 6}, Band{1, 600, 6}, Band{2, 606, 6}, Band{3, 612, 4}, Band{4, 616, 4},
                             Band{5, 620, 4}, Band{6, 624, 6}, Band{7, 630, 6}, Band{8, 630, 6}}) {
        const auto icons = manager().GetEffectPowers(band.key);
        // Stops on a wrong size, so front() is not called on an empty list.
        ASSERT_EQ(icons.size(), band.count) << band.key;
        EXPECT_EQ(icons.front(), band.first) << band.key;
    }
    EXPECT_TRUE(manager().GetEffectPowers(9).empty());
    // The keys do not follow icon order: key 2 has the lowest band, at 3000, and key 3 the
    // highest, at 3040.
    for (const Band& band : {Band{0, 3008, 8}, Band{1, 3016, 8}, Band{2, 3000, 8}, Band{3, 3040, 8}, Band{4, 3024, 8}}) {
        const auto icons = manager().GetEffectEquips(band.key);
        ASSERT_EQ(icons.size(), band.count) << band.key;
        EXPECT_EQ(icons.front(), band.first);
    }
    // A key past the last band gives an empty list, so callers need to check before taking an
    // icon.
    EXPECT_TRUE(manager().GetEffectEquips(5).empty());
}

}  // namespace
