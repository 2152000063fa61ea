/*
 * Adapts the game's table managers to one TableRecord interface and uses it to test that a stored
 * table survives saving and loading. MakeRecords pairs each record name with its manager's calls
 * through Managed, Records keeps the resulting list for the life of the process, and Record
 * searches it by name. RecordRoundTrip needs only a TableRecord, so a target may also pass one it
 * built itself. All state sits in the managers' singletons and the record store, so the order of
 * load and save matters.
 */
#include "Records.h"

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "FuzzSupport.h"
#include "IOs/Rms.h"
#include "Items/ItemManager.h"
#include "Models/LevelManager.h"
#include "Skills/SkillManager.h"

namespace fuzz {

namespace {

// A record kept by one manager: a new instance loads it, the current one saves it.
template <class Owner, class Load, class Save, class Version, class Size>
TableRecord Managed(const char* record, Load load, Save save, Version version, Size size) {
    // The lambdas capture only the callables and ask for Owner::instance() on each call. A
    // reference kept from before load would miss the reset.
    return {record,
            [load] {
                // The reset comes first so that entries left from an earlier load or fixture
                // cannot pass for entries read from the record.
                Owner::ResetForTests();
                load(Owner::instance());
            },
            [save] { save(Owner::instance()); }, [version] { return version(Owner::instance()); },
            [size] { return static_cast<size_t>(size(Owner::instance())); }};
}

std::vector<TableRecord> MakeRecords() {
    std::vector<TableRecord> records;
    records.push_back(Managed<LevelManager>(
        "level", [](auto& o) { o.LoadLevel(); }, [](auto& o) { o.SaveLevel(); },
        [](auto& o) { return o.VersionLevel(); }, [](auto& o) { return o.Levels().size(); }));
    records.push_back(Managed<EffectManager>(
        "effect", [](auto& o) { o.LoadEffect(); }, [](auto& o) { o.SaveEffect(); },
        [](auto& o) { return o.VersionEffect(); },
        [](auto& o) { auto t = o.Effects();
            // One record holds both tables, so the size is their sum: two image sets and two
            // templates give 4.
            return t.effectImages.size() + t.effectTemplates.size(); }));
    // This record and the next three share FrameManager, so loading any one of them resets the
    // owner of the others too.
    records.push_back(Managed<FrameManager>(
        "frame", [](auto& o) { o.LoadFrame(); }, [](auto& o) { o.SaveFrame(); },
        [](auto& o) { return o.VersionFrame(); }, [](auto& o) { return o.Frames().size(); }));
    records.push_back(Managed<FrameManager>(
        "mount", [](auto& o) { o.LoadMount(); }, [](auto& o) { o.SaveMount(); },
        [](auto& o) { return o.VersionMount(); }, [](auto& o) { return o.Mounts().size(); }));
    records.push_back(Managed<FrameManager>(
        "medal", [](auto& o) { o.LoadMedal(); }, [](auto& o) { o.SaveMedal(); },
        [](auto& o) { return o.VersionMedal(); }, [](auto& o) { return o.Medals().size(); }));
    records.push_back(Managed<FrameManager>(
        "bag", [](auto& o) { o.LoadBag(); }, [](auto& o) { o.SaveBag(); }, [](auto& o) { return o.VersionBag(); },
        [](auto& o) { return o.Bags().size(); }));
    records.push_back(Managed<SkillManager>(
        SkillManager::RECORD_NAME, [](auto& o) { o.Init(); }, [](auto& o) { o.SavePaint(); },
        [](auto& o) { return o.VersionSkillPaint(); },
        [](auto& o) { auto t = o.PaintTables();
            return t.effects.size() + t.darts.size() + t.paints.size(); }));
    records.push_back(Managed<MonsterManager>(
        MonsterManager::RECORD_NAME, [](auto& o) { o.Init(); }, [](auto& o) { o.SaveMonsterTemplate(); },
        [](auto& o) { return o.VersionMonster(); },
        [](auto& o) { auto t = o.MonsterTables();
            // Monsters and darts count together: two monsters and one dart give 3.
            return t.monsterTemplates.size() + t.monsterDartTemplates.size(); }));
    records.push_back(Managed<ItemManager>(
        ItemManager::ITEM_TEMPLATE_RECORD, [](auto& o) { o.LoadItemTemplate(); },
        [](auto& o) { o.SaveItemTemplate(); }, [](auto& o) { return o.VersionItemTemplate(); },
        [](auto& o) { return o.ItemTemplates().size(); }));
    records.push_back(Managed<ItemManager>(
        ItemManager::ITEM_OPTION_TEMPLATE_RECORD, [](auto& o) { o.LoadItemOptionTemplate(); },
        [](auto& o) { o.SaveItemOptionTemplate(); }, [](auto& o) { return o.VersionItemOptionTemplate(); },
        [](auto& o) { return o.ItemOptionTemplates().size(); }));
    records.push_back(Managed<NpcManager>(
        NpcManager::NPC_TEMPLATE_RECORD, [](auto& o) { o.Init(); }, [](auto& o) { o.SaveNpcTemplate(); },
        [](auto& o) { return o.VersionNpcTemplate(); }, [](auto& o) { return o.NpcTemplates().size(); }));
    return records;
}

}  // namespace

const std::vector<TableRecord>& Records() {
    static const std::vector<TableRecord> records = MakeRecords();
    return records;
}

const TableRecord& Record(const std::string& name) {
    for (const auto& r : Records())
        if (r.record == name) return r;
    // Check aborts here, so the return below only gives the function a value on every path.
    Check(false, "no data table with the record " + name);
    return Records().front();
}

void RecordRoundTrip(const TableRecord& table, const uint8_t* data, size_t size) {
    Setup();
    Rms::Save(table.record, Signed(data, size));
    table.load();
    const int version = table.version();
    const size_t entries = table.size();
    // An empty table with version -1 counts as a refused record and passes. Otherwise the size
    // test must come before data[0] is read, and the byte is compared as signed: 200 must load as
    // version -56.
    if (version != -1 || entries != 0)
        Check(size > 0 && version == static_cast<int8_t>(data[0]),
              table.record + ": loaded entries under a version that is not the record's");

    // A refused input is saved too, so the empty table must also survive the round trip. The input
    // itself is never compared with this save, only the two saves with each other.
    table.save();
    auto first = Rms::Load(table.record);
    Check(first.has_value(), table.record + ": the saved table is not in the record store");
    table.load();
    Check(table.version() == version, table.record + ": the saved table loads with another version");
    Check(table.size() == entries, table.record + ": the saved table loads with another number of entries");
    table.save();
    auto second = Rms::Load(table.record);
    // Equal versions and sizes could still hide changed fields; comparing the bytes catches those
    // that reach the record.
    Check(second.has_value() && *second == *first, table.record + ": saving the reloaded table changes the record");
}

}  // namespace fuzz
