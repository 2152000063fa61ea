/*
 * Maps a table index to the manager that owns the table, so that callers can replace a table or
 * ask its stored version without knowing the manager. The index is the sub-command byte of the
 * table message and also the position in the version list, so the order of the entries is part of
 * the protocol. Both public functions go through one bounds-checked look-up, and the tables
 * themselves stay in the managers.
 */
#include "Controllers/DataTables.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "IOs/MyReader.h"
#include "Items/ItemManager.h"
#include "Models/LevelManager.h"
#include "Skills/SkillManager.h"
#include "Networks/ReplyWatch.h"
#include "Networks/ServerManager.h"

// The server manager's flags and reply slots are counted by table, the version list after them.
static_assert(DataTables::COUNT == ServerManager::DATA_TABLES, "one update flag a table");
// Tables take slots 0 to COUNT - 1 and the version list the one after. With 11 tables that would
// be slot 11, of 12 in all.
static_assert(ReplyWatch::VERSION_LIST == DataTables::COUNT && ReplyWatch::SLOTS == DataTables::COUNT + 1,
              "one reply slot a table, then the version list");

namespace DataTables {

namespace {

// Plain function pointers suffice because the lambdas capture nothing. Each fetches its manager
// when called, so building the array touches no manager.
struct Table {
    void (*replace)(MyReader& body);
    int (*version)();
};

// Every table by its index, in one place.
const std::array<Table, COUNT> kTables{{
    {[](MyReader& b) { ItemManager::instance().ReplaceItemTemplates(b); },
     [] { return ItemManager::instance().VersionItemTemplate(); }},
    {[](MyReader& b) { ItemManager::instance().ReplaceItemOptionTemplates(b); },
     [] { return ItemManager::instance().VersionItemOptionTemplate(); }},
    {[](MyReader& b) { NpcManager::instance().ReplaceNpcTemplates(b); },
     [] { return NpcManager::instance().VersionNpcTemplate(); }},
    {[](MyReader& b) { EffectManager::instance().ReplaceEffects(b); },
     [] { return EffectManager::instance().VersionEffect(); }},
    {[](MyReader& b) { MonsterManager::instance().ReplaceMonsterTemplates(b); },
     [] { return MonsterManager::instance().VersionMonster(); }},
    {[](MyReader& b) { FrameManager::instance().ReplaceMedals(b); },
     [] { return FrameManager::instance().VersionMedal(); }},
    {[](MyReader& b) { LevelManager::instance().ReplaceLevels(b); },
     [] { return LevelManager::instance().VersionLevel(); }},
    {[](MyReader& b) { FrameManager::instance().ReplaceFrames(b); },
     [] { return FrameManager::instance().VersionFrame(); }},
    {[](MyReader& b) { FrameManager::instance().ReplaceMounts(b); },
     [] { return FrameManager::instance().VersionMount(); }},
    {[](MyReader& b) { FrameManager::instance().ReplaceBags(b); },
     [] { return FrameManager::instance().VersionBag(); }},
    {[](MyReader& b) { SkillManager::instance().ReplacePaints(b); },
     [] { return SkillManager::instance().VersionSkillPaint(); }},
}};

// The check comes before the cast, which would turn a negative index into a huge one.
const Table& At(int index) {
    if (index < 0 || index >= COUNT) throw std::out_of_range("no data table " + std::to_string(index));
    return kTables[static_cast<size_t>(index)];
}

}  // namespace

// An exception from the manager passes straight through; Controller::UpdateData relies on that to
// mark a table completed only after a successful return.
void ReplaceFromServer(int index, MyReader& body) { At(index).replace(body); }

int StoredVersion(int index) { return At(index).version(); }

}  // namespace DataTables
