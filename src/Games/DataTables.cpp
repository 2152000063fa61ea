/*
 * Swaps a cached table for the one in a server message, or tells which version is held, choosing
 * the owner by table number. Most tables are built aside and then moved in, either here under the
 * owner's lock or through a setter of EffectManager or FrameManager. Monsters and skill paints are
 * read straight into their manager instead, so they are copied first and put back when reading or
 * saving throws. A number outside the table list ends in out_of_range.
 */
#include "Games/DataTables.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commons/TableRecord.h"
#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "Games/GameCanvas.h"
#include "IOs/MyReader.h"
#include "Items/ItemManager.h"
#include "Skills/SkillManager.h"

namespace {

// Smallest level entry: s id, an empty u name, l power.
constexpr int kMinLevelBytes = 12;

// Fills a local list and touches no shared state, so a throw half way leaves GameCanvas::levels
// alone. The minimum of 12 bytes is 2 for the short id, 2 for an empty name and 8 for the long
// power. A count of zero gives an empty list.
std::vector<Level> ReadLevels(MyReader& body) {
    std::vector<Level> levels;
    for (int i = TableRecord::ReadCount(body, true, kMinLevelBytes); i > 0; --i) {
        Level level;
        level.id = body.ReadShort();
        level.name = body.ReadUTF();
        level.power = body.ReadLong();
        // Compares with the levels read so far, so ids are unique in the returned list: ids 1, 2,
        // 1 throw at the third entry.
        for (const Level& other : levels)
            if (other.id == level.id) throw std::runtime_error("level " + std::to_string(level.id) + " repeated");
        levels.push_back(std::move(level));
    }
    return levels;
}

// For the owners that read in place: a copy of the tables is put back when the body fails.
template <class Owner, class Snapshot, class Restore, class Read>
void ReadOrRestore(Owner& owner, Snapshot snapshot, Restore restore, Read read) {
    // Held from the copy to the end of the read or the restore, so a thread that takes the same
    // lock never meets a half-read table.
    std::lock_guard guard(owner.lock);
    auto kept = snapshot(owner);
    try {
        read(owner);
    } catch (...) {
        // The copy is moved back before the exception goes on; the bare throw keeps its original
        // type for the caller.
        restore(owner, std::move(kept));
        throw;
    }
}

}  // namespace

namespace DataTables {

void ReplaceFromServer(int index, MyReader& body) {
    switch (index) {
        case 0: {
            auto& items = ItemManager::instance();
            std::lock_guard guard(items.lock);
            const int version = body.ReadSByte();
            auto table = ItemManager::ReadItemTemplates(body);
            // Assigned only after the whole body has been read, so a throw in ReadItemTemplates
            // leaves the table and its version untouched. Table and version change under one lock,
            // which StoredVersion takes too.
            items.itemTemplates = std::move(table);
            items.versionItemTemplate = version;
            // Saving takes no argument and works from the manager, so it has to follow both
            // assignments.
            items.SaveItemTemplate();
            return;
        }
        case 1: {
            auto& items = ItemManager::instance();
            std::lock_guard guard(items.lock);
            const int version = body.ReadSByte();
            auto table = ItemManager::ReadItemOptionTemplates(body);
            items.itemOptionTemplates = std::move(table);
            items.versionItemOptionTemplate = version;
            items.SaveItemOptionTemplate();
            return;
        }
        case 2: {
            auto& npcs = NpcManager::instance();
            std::lock_guard guard(npcs.lock);
            const int version = body.ReadSByte();
            // A local table again: npcTemplates changes only once this read has returned.
            auto table = NpcManager::ReadNpcTemplates(body);
            npcs.npcTemplates = std::move(table);
            npcs.versionNpcTemplate = version;
            npcs.SaveNpcTemplate();
            return;
        }
        case 3: {
            // Read in a statement of its own because C++ does not fix the order in which arguments
            // are evaluated; inside the SetEffects call the entries might be read before the
            // version byte. The frame, medal, mount and bag cases keep the same order for the same
            // reason.
            const int version = body.ReadSByte();
            EffectManager::instance().SetEffects(version, EffectManager::ReadEffects(body));
            return;
        }
        case 4: {
            struct Kept {
                OrderedTable<MonsterTemplate> monsters;
                OrderedTable<MonsterDartTemplate> darts;
                int version;
            };
            // ReadMonsterTemplate writes into the manager itself, so both tables and the version
            // are copied beforehand. The save runs inside the guarded step as well: if it throws,
            // the members in memory go back to the copy.
            ReadOrRestore(
                MonsterManager::instance(),
                [](MonsterManager& m) { return Kept{m.monsterTemplates, m.monsterDartTemplates, m.versionMonster}; },
                [](MonsterManager& m, Kept kept) {
                    m.monsterTemplates = std::move(kept.monsters);
                    m.monsterDartTemplates = std::move(kept.darts);
                    m.versionMonster = kept.version;
                },
                [&body](MonsterManager& m) {
                    m.ReadMonsterTemplate(body);
                    m.SaveMonsterTemplate();
                });
            return;
        }
        case 5: {
            const int version = body.ReadSByte();
            FrameManager::instance().SetMedals(version, FrameManager::ReadMedals(body, false));
            return;
        }
        case 6: {
            // Levels belong to GameCanvas's static members, so their lock is a static one and not
            // a manager's.
            std::lock_guard guard(GameCanvas::levelLock);
            const int version = body.ReadSByte();
            auto levels = ReadLevels(body);
            GameCanvas::levels = std::move(levels);
            GameCanvas::versionLevel = version;
            GameCanvas::SaveLevel();
            return;
        }
        case 7: {
            const int version = body.ReadSByte();
            FrameManager::instance().SetFrames(version, FrameManager::ReadFrames(body));
            return;
        }
        case 8: {
            const int version = body.ReadSByte();
            FrameManager::instance().SetMounts(version, FrameManager::ReadMounts(body, false));
            return;
        }
        case 9: {
            const int version = body.ReadSByte();
            FrameManager::instance().SetBags(version, FrameManager::ReadBags(body, false));
            return;
        }
        case 10: {
            struct Kept {
                OrderedTable<SkillEffectInfo> effects;
                OrderedTable<DartTemplate> darts;
                OrderedTable<SkillPaint> paints;
                int version;
            };
            // ReadPaint has three tables to fill in place; they are kept and restored together
            // with the version, so effects, darts and paints always come from the same body.
            ReadOrRestore(
                SkillManager::instance(),
                [](SkillManager& m) { return Kept{m.effects, m.darts, m.paints, m.versionSkillPaint}; },
                [](SkillManager& m, Kept kept) {
                    m.effects = std::move(kept.effects);
                    m.darts = std::move(kept.darts);
                    m.paints = std::move(kept.paints);
                    m.versionSkillPaint = kept.version;
                },
                [&body](SkillManager& m) {
                    m.ReadPaint(body);
                    m.SavePaint();
                });
            return;
        }
        default:
            throw std::out_of_range("no data table " + std::to_string(index));
    }
}

// Takes the owner's lock for the read, so it waits while a replacement holding that lock is under
// way. The caller must not already hold the lock unless it is a recursive one.
int StoredVersion(int index) {
    switch (index) {
        case 0: {
            auto& m = ItemManager::instance();
            std::lock_guard guard(m.lock);
            return m.versionItemTemplate;
        }
        case 1: {
            auto& m = ItemManager::instance();
            std::lock_guard guard(m.lock);
            return m.versionItemOptionTemplate;
        }
        case 2: {
            auto& m = NpcManager::instance();
            std::lock_guard guard(m.lock);
            return m.versionNpcTemplate;
        }
        case 3: {
            auto& m = EffectManager::instance();
            std::lock_guard guard(m.lock);
            return m.versionEffect;
        }
        case 4: {
            auto& m = MonsterManager::instance();
            std::lock_guard guard(m.lock);
            return m.versionMonster;
        }
        case 6: {
            std::lock_guard guard(GameCanvas::levelLock);
            return GameCanvas::versionLevel;
        }
        case 10: {
            auto& m = SkillManager::instance();
            std::lock_guard guard(m.lock);
            return m.versionSkillPaint;
        }
        case 5:
        case 7:
        case 8:
        case 9: {
            auto& m = FrameManager::instance();
            std::lock_guard guard(m.lock);
            // The four tables share FrameManager's lock and differ only in the member read. Index
            // 8, for example, fails the tests for 5 and 7 and gives versionMount; 9 is what
            // remains for versionBag.
            return index == 5 ? m.versionMedal : index == 7 ? m.versionFrame : index == 8 ? m.versionMount : m.versionBag;
        }
        default:
            throw std::out_of_range("no data table " + std::to_string(index));
    }
}

}  // namespace DataTables
