#include "Items/ItemManager.h"

#include "Commons/TableRecord.h"
#include "IOs/MyReader.h"
#include "IOs/MyWriter.h"
#include "Items/TemplateTables.h"

namespace {
// Smallest entry of each table in bytes, for checking a count against the bytes left.
constexpr int kMinItemTemplateBytes = 16;
constexpr int kMinItemOptionTemplateBytes = 5;
}  // namespace

void ItemManager::Init() {
    LoadItemTemplate();
    LoadItemOptionTemplate();
}

OrderedTable<ItemTemplate> ItemManager::ReadItemTemplates(MyReader& reader) {
    OrderedTable<ItemTemplate> table;
    const int count = TableRecord::ReadCount(reader, true, kMinItemTemplateBytes);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<ItemTemplate>();
        entry->id = reader.ReadShort();
        entry->name = reader.ReadUTF();
        entry->description = reader.ReadUTF();
        entry->gender = reader.ReadSByte();
        entry->type = reader.ReadSByte();
        entry->iconId = reader.ReadShort();
        entry->isUp = reader.ReadBool();
        entry->levelRequire = reader.ReadShort();
        entry->isMaster = reader.ReadBool();
        entry->isDisciple = reader.ReadBool();
        entry->isPet = reader.ReadBool();
        TemplateTables::AddUnique(table, entry);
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
        entry->type = reader.ReadSByte();
        TemplateTables::AddUnique(table, entry);
    }
    return table;
}

void ItemManager::LoadItemTemplate() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TemplateTables::Load(ITEM_TEMPLATE_RECORD, versionItemTemplate, itemTemplates, ReadItemTemplates);
}

void ItemManager::LoadItemOptionTemplate() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TemplateTables::Load(ITEM_OPTION_TEMPLATE_RECORD, versionItemOptionTemplate, itemOptionTemplates, ReadItemOptionTemplates);
}

void ItemManager::SaveItemTemplate() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TableRecord::Save(ITEM_TEMPLATE_RECORD, [this](MyWriter& writer) {
        writer.writeByte(versionItemTemplate);
        TableRecord::WriteCount(writer, itemTemplates.size(), true);
        for (const auto& [id, entry] : itemTemplates) {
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
    });
}

void ItemManager::SaveItemOptionTemplate() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TableRecord::Save(ITEM_OPTION_TEMPLATE_RECORD, [this](MyWriter& writer) {
        writer.writeByte(versionItemOptionTemplate);
        TableRecord::WriteCount(writer, itemOptionTemplates.size(), true);
        for (const auto& [id, entry] : itemOptionTemplates) {
            writer.WriteShort(id);
            writer.WriteUTF(entry->name);
            writer.writeByte(entry->type);
        }
    });
}

void ItemManager::ReplaceItemTemplates(int version, MyReader& reader) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TemplateTables::Replace(version, reader, versionItemTemplate, itemTemplates, ReadItemTemplates,
                 [this] { SaveItemTemplate(); });
}

void ItemManager::ReplaceItemOptionTemplates(int version, MyReader& reader) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    TemplateTables::Replace(version, reader, versionItemOptionTemplate, itemOptionTemplates, ReadItemOptionTemplates,
                 [this] { SaveItemOptionTemplate(); });
}

std::shared_ptr<ItemTemplate> ItemManager::FindItemTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return itemTemplates.Find(id);
}

std::shared_ptr<ItemTemplate> ItemManager::GetItemTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return TemplateTables::Require(itemTemplates, id, "item template");
}

std::shared_ptr<ItemOptionTemplate> ItemManager::FindItemOptionTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return itemOptionTemplates.Find(id);
}

std::shared_ptr<ItemOptionTemplate> ItemManager::GetItemOptionTemplate(int id) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return TemplateTables::Require(itemOptionTemplates, id, "item option template");
}
