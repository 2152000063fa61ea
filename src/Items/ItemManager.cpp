/*
 * Defines the byte layout of the two template tables, one writer and one reader for each, and
 * hands these functions to the cached tables, which call them to load, save and replace. A reader
 * must take the fields in exactly the order and width its writer puts them, since nothing in the
 * data marks where a field begins.
 */
#include "Items/ItemManager.h"

#include "IOs/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"

namespace {
// Smallest entry of each table in bytes, for checking a count against the bytes left.
constexpr int kMinItemTemplateBytes = 16;
// Two bytes of id, two for an empty name and one of type. Adding a field to the layout means
// raising this number as well.
constexpr int kMinItemOptionTemplateBytes = 5;

void WriteItemTemplates(MyWriter& writer, const OrderedTable<ItemTemplate>& table) {
    TableRecord::WriteCount(writer, table.size(), true);
    // The id written is the table's key, which the reader puts back into the entry.
    for (const auto& [id, entry] : table) {
        writer.WriteShort(id);
        writer.WriteUTF(entry->name);
        writer.WriteUTF(entry->description);
        writer.writeByte(entry->gender);
        writer.writeByte(entry->type);
        writer.WriteShort(entry->iconId);
        writer.writeBoolean(entry->isUp);
        writer.WriteShort(entry->levelRequire);
        writer.writeBoolean(entry->isMaster);
        writer.writeBoolean(entry->isDisciple);
        writer.writeBoolean(entry->isPet);
    }
}

void WriteItemOptionTemplates(MyWriter& writer, const OrderedTable<ItemOptionTemplate>& table) {
    TableRecord::WriteCount(writer, table.size(), true);
    for (const auto& [id, entry] : table) {
        writer.WriteShort(id);
        writer.WriteUTF(entry->name);
        writer.writeByte(entry->type);
    }
}
}  // namespace

// The tables use the lock from their construction on, so it has to stay declared before them in
// the class.
ItemManager::ItemManager()
    : itemTemplates(lock, ITEM_TEMPLATE_RECORD, ReadItemTemplates, WriteItemTemplates),
      itemOptionTemplates(lock, ITEM_OPTION_TEMPLATE_RECORD, ReadItemOptionTemplates, WriteItemOptionTemplates) {}

void ItemManager::Init() {
    LoadItemTemplate();
    LoadItemOptionTemplate();
}

OrderedTable<ItemTemplate> ItemManager::ReadItemTemplates(MyReader& reader) {
    OrderedTable<ItemTemplate> table;
    // The count is checked before the loop: 100 entries need at least 1600 bytes left.
    const int count = TableRecord::ReadCount(reader, true, kMinItemTemplateBytes);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<ItemTemplate>();
        entry->id = reader.ReadShort();
        entry->name = reader.ReadUTF();
        entry->description = reader.ReadUTF();
        // Read as signed, so that the -1 for any race survives.
        entry->gender = reader.ReadSByte();
        entry->type = reader.ReadSByte();
        entry->iconId = reader.ReadShort();
        entry->isUp = reader.ReadBool();
        entry->levelRequire = reader.ReadShort();
        entry->isMaster = reader.ReadBool();
        entry->isDisciple = reader.ReadBool();
        entry->isPet = reader.ReadBool();
        // The table is local, so a throw here or in a read drops the entries read so far and the
        // caller gets no partial table.
        table.AddUnique(entry->id, entry, "item template");
    }
    return table;
}

OrderedTable<ItemOptionTemplate> ItemManager::ReadItemOptionTemplates(MyReader& reader) {
    OrderedTable<ItemOptionTemplate> table;
    const int count = TableRecord::ReadCount(reader, true, kMinItemOptionTemplateBytes);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<ItemOptionTemplate>();
        entry->id = reader.ReadShort();
        entry->name = reader.ReadUTF();
        // This signed byte selects how NextUpgrade raises the option's value.
        entry->type = reader.ReadSByte();
        table.AddUnique(entry->id, entry, "item option template");
    }
    return table;
}
