#include "Entites/NpcManager.h"

#include "Commons/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Items/TemplateTables.h"

namespace {
// Smallest template in bytes, and one picture id, for checking counts against the bytes left.
constexpr int kMinNpcTemplateBytes = 12;
constexpr int kIconBytes = 2;
}  // namespace

void NpcManager::Init() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TemplateTables::Load(NPC_TEMPLATE_RECORD, versionNpcTemplate, npcTemplates, ReadNpcTemplates);
}

OrderedTable<NpcTemplate> NpcManager::ReadNpcTemplates(MyReader& reader) {
    OrderedTable<NpcTemplate> table;
    const int count = TableRecord::ReadCount(reader, true, kMinNpcTemplateBytes);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<NpcTemplate>();
        entry->id = reader.ReadSByte();
        entry->name = reader.ReadUTF();
        const int icons = TableRecord::ReadCount(reader, false, kIconBytes);
        entry->icons.reserve(static_cast<size_t>(icons));
        for (int k = 0; k < icons; ++k) entry->icons.push_back(reader.ReadShort());
        entry->avatar = reader.ReadShort();
        entry->dx = reader.ReadSByte();
        entry->dy = reader.ReadSByte();
        entry->w = reader.ReadShort();
        entry->h = reader.ReadShort();
        TemplateTables::AddUnique(table, entry);
    }
    return table;
}

void NpcManager::SaveNpcTemplate() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TableRecord::Save(NPC_TEMPLATE_RECORD, [this](MyWriter& writer) {
        writer.writeByte(versionNpcTemplate);
        TableRecord::WriteCount(writer, npcTemplates.size(), true);
        for (const auto& [id, entry] : npcTemplates) {
            writer.writeByte(id);
            writer.WriteUTF(entry->name);
            TableRecord::WriteCount(writer, entry->icons.size(), false);
            for (int icon : entry->icons) writer.WriteShort(icon);
            writer.WriteShort(entry->avatar);
            writer.writeByte(entry->dx);
            writer.writeByte(entry->dy);
            writer.WriteShort(entry->w);
            writer.WriteShort(entry->h);
        }
    });
}

void NpcManager::ReplaceNpcTemplates(int version, MyReader& reader) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TemplateTables::Replace(version, reader, versionNpcTemplate, npcTemplates, ReadNpcTemplates,
                            [this] { SaveNpcTemplate(); });
}

std::shared_ptr<NpcTemplate> NpcManager::FindNpcTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return npcTemplates.Find(id);
}

std::shared_ptr<NpcTemplate> NpcManager::GetNpcTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return TemplateTables::Require(npcTemplates, id, "NPC template");
}
