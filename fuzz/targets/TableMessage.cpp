// The server's data-table message (command -125 with a table number 0 to 10): the first input byte
// is the table number, the rest the message from the version byte on, read by the owning manager
// as the message handler reads it. A table that was read must then load back, by a new owner, from
// the record the manager saved, with the same version and the same number of entries.
#include <functional>
#include <stdexcept>
#include <string>

#include "Effects/EffectManager.h"
#include "Entites/MonsterManager.h"
#include "Entites/NpcManager.h"
#include "Frames/FrameManager.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "IOs/MyReader.h"
#include "Items/ItemManager.h"
#include "Records.h"
#include "Skills/SkillManager.h"

namespace {

struct TableMessage {
    const char* record;
    std::function<void(MyReader&)> read;  // replaces and saves the table
};

// Medals, mounts and bags come with an 8-bit count; the other tables in their record's layout.
TableMessage ForTable(int number) {
    auto& looks = FrameManager::instance();
    switch (number) {
        case 0:
            return {ItemManager::ITEM_TEMPLATE_RECORD,
                    [](MyReader& r) { ItemManager::instance().ReplaceItemTemplates(r.ReadSByte(), r); }};
        case 1:
            return {ItemManager::ITEM_OPTION_TEMPLATE_RECORD,
                    [](MyReader& r) { ItemManager::instance().ReplaceItemOptionTemplates(r.ReadSByte(), r); }};
        case 2:
            return {NpcManager::NPC_TEMPLATE_RECORD,
                    [](MyReader& r) { NpcManager::instance().ReplaceNpcTemplates(r.ReadSByte(), r); }};
        case 3:
            return {"effect", [](MyReader& r) {
                        const int version = r.ReadSByte();
                        EffectManager::instance().SetEffects(version, EffectManager::ReadEffects(r));
                    }};
        case 4:
            return {MonsterManager::RECORD_NAME, [](MyReader& r) {
                        MonsterManager::instance().ReadMonsterTemplate(r);
                        MonsterManager::instance().SaveMonsterTemplate();
                    }};
        case 5:
            return {"medal", [&looks](MyReader& r) {
                        const int version = r.ReadSByte();
                        looks.SetMedals(version, FrameManager::ReadMedals(r, false));
                    }};
        case 7:
            return {"frame", [&looks](MyReader& r) {
                        const int version = r.ReadSByte();
                        looks.SetFrames(version, FrameManager::ReadFrames(r));
                    }};
        case 8:
            return {"mount", [&looks](MyReader& r) {
                        const int version = r.ReadSByte();
                        looks.SetMounts(version, FrameManager::ReadMounts(r, false));
                    }};
        case 9:
            return {"bag", [&looks](MyReader& r) {
                        const int version = r.ReadSByte();
                        looks.SetBags(version, FrameManager::ReadBags(r, false));
                    }};
        default:
            return {SkillManager::RECORD_NAME, [](MyReader& r) {
                        SkillManager::instance().ReadPaint(r);
                        SkillManager::instance().SavePaint();
                    }};
    }
}

}  // namespace

FUZZ_TARGET(table_message) {
    fuzz::Setup();
    if (size == 0) return 0;
    const int number = data[0] % 11;
    if (number == 6) return 0;  // levels: read by the record's reader, fuzzed as "level"
    TableMessage message = ForTable(number);
    const fuzz::TableRecord& table = fuzz::Record(message.record);
    MyReader reader(fuzz::Signed(data + 1, size - 1));
    try {
        message.read(reader);
    } catch (const std::exception&) {
        return 0;  // the handler catches and logs it
    }
    const int version = table.version();
    const size_t entries = table.size();
    fuzz::Check(size > 1 && version == static_cast<int8_t>(data[1]), "table " + std::to_string(number) +
                                                                          " read under another version");
    table.load();
    fuzz::Check(table.version() == version && table.size() == entries,
                "table " + std::to_string(number) + " read from the server does not load back from its record");
    return 0;
}
