/*
 * Turns NPC templates into bytes and back. The manager hands this pair of functions to its cached
 * table, so loading the record, saving it and taking in a server table go through the same layout.
 * The two must change together: a field added, dropped or moved on one side alone shifts what is
 * read after it.
 */
#include "Entites/NpcManager.h"

#include "IOs/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

namespace {
// Smallest template in bytes, and one picture id, for checking counts against the bytes left.
constexpr int kMinNpcTemplateBytes = 12;
constexpr int kIconBytes = 2;

void WriteNpcTemplates(MyWriter& writer, const OrderedTable<NpcTemplate>& table) {
    TableRecord::WriteCount(writer, table.size(), true);
    for (const auto& [id, entry] : table) {
        // The table key is written as the id, and the reader files the entry under that same
        // number.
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
}
}  // namespace

// Before the first load the table counts as version 1.
NpcManager::NpcManager() : npcTemplates(lock, NPC_TEMPLATE_RECORD, ReadNpcTemplates, WriteNpcTemplates, 1) {}

OrderedTable<NpcTemplate> NpcManager::ReadNpcTemplates(MyReader& reader) {
    OrderedTable<NpcTemplate> table;
    const int count = TableRecord::ReadCount(reader, true, kMinNpcTemplateBytes);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<NpcTemplate>();
        // A signed byte limits ids, like dx and dy below, to -128 through 127.
        entry->id = reader.ReadSByte();
        entry->name = reader.ReadUTF();
        const int icons = TableRecord::ReadCount(reader, false, kIconBytes);
        // Room is reserved only after ReadCount has held the count against two bytes per picture.
        entry->icons.reserve(static_cast<size_t>(icons));
        for (int k = 0; k < icons; ++k) entry->icons.push_back(reader.ReadShort());
        entry->avatar = reader.ReadShort();
        entry->dx = reader.ReadSByte();
        entry->dy = reader.ReadSByte();
        entry->w = reader.ReadShort();
        entry->h = reader.ReadShort();
        table.AddUnique(entry->id, entry, "NPC template");
    }
    return table;
}
