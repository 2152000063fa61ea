/*
 * Lets a test put single entries into the singleton managers without building a whole table. Each
 * filling function takes one path: check the data folder, copy the manager's tables, add the
 * entry, and hand the changed copy to the manager's setter with the version it already had. Where
 * a manager keeps several tables in one bundle (effects, monsters, skill paints), the whole bundle
 * is copied and set, so the sibling tables keep their entries. The entries stay in the singletons
 * after the call, so a test that needs an empty start has to reset the owner.
 */
#pragma once
// Test set-up of the managers' tables: each adds one entry to a copy of the table and installs the
// copy under the table's current version, as a replacement from the server would.
#include <memory>
#include <stdexcept>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "IOs/Rms.h"
#include "Items/ItemManager.h"
#include "Skills/SkillManager.h"

namespace fill {

// A test that fills tables needs a data folder of its own (FrameFixture): installing a table saves
// its record.
inline void NeedDataFolder() {
    // Checked before a manager is touched: with an empty path the setter's save would have no
    // folder of the test's own to write to.
    if (Rms::persistentDataPath.empty()) throw std::logic_error("table set-up without a test data folder");
}

// Once this function is declared, the plain name EffectImage finds it inside this namespace, so
// the type is written with a leading ::. Medal, Bag, ItemTemplate and SkillPaint do the same.
inline void EffectImage(int id, std::shared_ptr<::EffectImage> entry) {
    NeedDataFolder();
    auto& m = EffectManager::instance();
    // auto drops a reference, so t is a copy and the manager's own tables stay unchanged until the
    // setter runs.
    auto t = m.Effects();
    t.effectImages.Add(id, std::move(entry));
    m.SetEffects(m.VersionEffect(), std::move(t));
}
// Adds the template alone: an image it points at is not put into effectImages, which takes a call
// of EffectImage.
inline void EffectTemplate(int id, std::shared_ptr<EffectTimeTemplate> entry) {
    NeedDataFolder();
    auto& m = EffectManager::instance();
    auto t = m.Effects();
    t.effectTemplates.Add(id, std::move(entry));
    m.SetEffects(m.VersionEffect(), std::move(t));
}
inline void MonsterDart(int id, std::shared_ptr<MonsterDartTemplate> entry) {
    NeedDataFolder();
    auto& m = MonsterManager::instance();
    auto t = m.MonsterTables();
    t.monsterDartTemplates.Add(id, std::move(entry));
    m.SetMonsterTemplates(m.VersionMonster(), std::move(t));
}
// Likewise, the entry's dart is not added to monsterDartTemplates; MonsterDart does that.
inline void Monster(int id, std::shared_ptr<MonsterTemplate> entry) {
    NeedDataFolder();
    auto& m = MonsterManager::instance();
    auto t = m.MonsterTables();
    t.monsterTemplates.Add(id, std::move(entry));
    m.SetMonsterTemplates(m.VersionMonster(), std::move(t));
}
inline void Medal(int id, std::shared_ptr<::Medal> entry) {
    NeedDataFolder();
    auto& m = FrameManager::instance();
    auto t = m.Medals();
    t.Add(id, std::move(entry));
    m.SetMedals(m.VersionMedal(), std::move(t));
}
inline void Mount(int id, std::shared_ptr<MountTemplate> entry) {
    NeedDataFolder();
    auto& m = FrameManager::instance();
    auto t = m.Mounts();
    t.Add(id, std::move(entry));
    m.SetMounts(m.VersionMount(), std::move(t));
}
inline void Frame(int id, std::shared_ptr<FrameTemplate> entry) {
    NeedDataFolder();
    auto& m = FrameManager::instance();
    auto t = m.Frames();
    t.Add(id, std::move(entry));
    m.SetFrames(m.VersionFrame(), std::move(t));
}
inline void Bag(int id, std::shared_ptr<::Bag> entry) {
    NeedDataFolder();
    auto& m = FrameManager::instance();
    auto t = m.Bags();
    t.Add(id, std::move(entry));
    m.SetBags(m.VersionBag(), std::move(t));
}
inline void ItemTemplate(int id, std::shared_ptr<::ItemTemplate> entry) {
    NeedDataFolder();
    auto& m = ItemManager::instance();
    auto t = m.ItemTemplates();
    t.Add(id, std::move(entry));
    m.SetItemTemplates(m.VersionItemTemplate(), std::move(t));
}
inline void ItemOption(int id, std::shared_ptr<ItemOptionTemplate> entry) {
    NeedDataFolder();
    auto& m = ItemManager::instance();
    auto t = m.ItemOptionTemplates();
    t.Add(id, std::move(entry));
    m.SetItemOptionTemplates(m.VersionItemOptionTemplate(), std::move(t));
}
inline void Npc(int id, std::shared_ptr<NpcTemplate> entry) {
    NeedDataFolder();
    auto& m = NpcManager::instance();
    auto t = m.NpcTemplates();
    t.Add(id, std::move(entry));
    m.SetNpcTemplates(m.VersionNpcTemplate(), std::move(t));
}
inline void SkillPaint(int id, std::shared_ptr<::SkillPaint> entry) {
    NeedDataFolder();
    auto& m = SkillManager::instance();
    auto t = m.PaintTables();
    t.paints.Add(id, std::move(entry));
    m.SetPaints(m.VersionSkillPaint(), std::move(t));
}

}  // namespace fill
