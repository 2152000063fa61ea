#include "Games/DataTables.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "Games/GameCanvas.h"
#include "IOs/MyReader.h"
#include "Items/ItemManager.h"
#include "Skills/SkillManager.h"

namespace DataTables {

namespace {

struct Table {
    void (*replace)(MyReader& body);
    int (*version)();
};

// Every table by its index, in one place.
const std::array<Table, COUNT> kTables{{
    {[](MyReader& b) { ItemManager::instance().ReplaceItemTemplates(b.ReadSByte(), b); },
     [] { return ItemManager::instance().versionItemTemplate; }},
    {[](MyReader& b) { ItemManager::instance().ReplaceItemOptionTemplates(b.ReadSByte(), b); },
     [] { return ItemManager::instance().versionItemOptionTemplate; }},
    {[](MyReader& b) { NpcManager::instance().ReplaceNpcTemplates(b.ReadSByte(), b); },
     [] { return NpcManager::instance().versionNpcTemplate; }},
    {[](MyReader& b) {
         const int version = b.ReadSByte();
         EffectManager::instance().SetEffects(version, EffectManager::ReadEffects(b));
     },
     [] { return EffectManager::instance().versionEffect; }},
    {[](MyReader& b) {
         MonsterManager::instance().ReadMonsterTemplate(b);
         MonsterManager::instance().SaveMonsterTemplate();
     },
     [] { return MonsterManager::instance().versionMonster; }},
    {[](MyReader& b) {
         const int version = b.ReadSByte();
         FrameManager::instance().SetMedals(version, FrameManager::ReadMedals(b, false));
     },
     [] { return FrameManager::instance().versionMedal; }},
    {[](MyReader& b) { GameCanvas::ReplaceLevels(b); }, [] { return GameCanvas::versionLevel; }},
    {[](MyReader& b) {
         const int version = b.ReadSByte();
         FrameManager::instance().SetFrames(version, FrameManager::ReadFrames(b));
     },
     [] { return FrameManager::instance().versionFrame; }},
    {[](MyReader& b) {
         const int version = b.ReadSByte();
         FrameManager::instance().SetMounts(version, FrameManager::ReadMounts(b, false));
     },
     [] { return FrameManager::instance().versionMount; }},
    {[](MyReader& b) {
         const int version = b.ReadSByte();
         FrameManager::instance().SetBags(version, FrameManager::ReadBags(b, false));
     },
     [] { return FrameManager::instance().versionBag; }},
    {[](MyReader& b) {
         SkillManager::instance().ReadPaint(b);
         SkillManager::instance().SavePaint();
     },
     [] { return SkillManager::instance().versionSkillPaint; }},
}};

const Table& At(int index) {
    if (index < 0 || index >= COUNT) throw std::out_of_range("no data table " + std::to_string(index));
    return kTables[static_cast<size_t>(index)];
}

}  // namespace

void ReplaceFromServer(int index, MyReader& body) { At(index).replace(body); }

int StoredVersion(int index) { return At(index).version(); }

}  // namespace DataTables
