#pragma once
// Owner of the item and item option templates and their records "item_template" and
// "item_option_template". One lock guards both tables: a replacement holds it only to swap the
// table read in (the read and the save run without it), every lookup takes it.
#include <memory>
#include <mutex>
#include <utility>

#include "IOs/CachedTable.h"
#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Items/ItemOptionTemplate.h"
#include "Items/ItemTemplate.h"

class MyReader;

class ItemManager : public SingleInstance<ItemManager> {
public:
    static constexpr const char* ITEM_TEMPLATE_RECORD = "item_template";
    static constexpr const char* ITEM_OPTION_TEMPLATE_RECORD = "item_option_template";

    ItemManager();

    // Start-up: both records, each by itself.
    void Init();
    // A record that is missing or damaged leaves its table empty with version -1.
    void LoadItemTemplate() { itemTemplates.Load(); }
    void LoadItemOptionTemplate() { itemOptionTemplates.Load(); }
    void SaveItemTemplate() { itemTemplates.Save(); }
    void SaveItemOptionTemplate() { itemOptionTemplates.Save(); }

    // A table sent by the server, from its version byte, in the record's layout: read whole, then
    // installed and saved; a body that fails throws and leaves the old table and version.
    void ReplaceItemTemplates(MyReader& body) { itemTemplates.Replace(body); }
    void ReplaceItemOptionTemplates(MyReader& body) { itemOptionTemplates.Replace(body); }
    // A whole table installed with its version and saved.
    void SetItemTemplates(int version, OrderedTable<ItemTemplate> table) {
        itemTemplates.Set(version, std::move(table));
    }
    void SetItemOptionTemplates(int version, OrderedTable<ItemOptionTemplate> table) {
        itemOptionTemplates.Set(version, std::move(table));
    }

    // The count and the entries, in the layout shared by the record and the server's message.
    // Throws on data that ends early, a count the bytes left cannot hold, or a repeated id.
    static OrderedTable<ItemTemplate> ReadItemTemplates(MyReader& reader);
    static OrderedTable<ItemOptionTemplate> ReadItemOptionTemplates(MyReader& reader);

    // The versions (-1: no valid table) and copies of the tables.
    int VersionItemTemplate() const { return itemTemplates.Version(); }
    int VersionItemOptionTemplate() const { return itemOptionTemplates.Version(); }
    OrderedTable<ItemTemplate> ItemTemplates() const { return itemTemplates.Copy(); }
    OrderedTable<ItemOptionTemplate> ItemOptionTemplates() const { return itemOptionTemplates.Copy(); }

    // Lookups: null, or std::out_of_range for the Get forms, when the id is absent.
    std::shared_ptr<ItemTemplate> FindItemTemplate(int id) const { return itemTemplates.Find(id); }
    std::shared_ptr<ItemTemplate> GetItemTemplate(int id) const { return itemTemplates.Require(id, "item template"); }
    std::shared_ptr<ItemOptionTemplate> FindItemOptionTemplate(int id) const { return itemOptionTemplates.Find(id); }
    std::shared_ptr<ItemOptionTemplate> GetItemOptionTemplate(int id) const {
        return itemOptionTemplates.Require(id, "item option template");
    }

private:
    std::recursive_mutex lock;
    CachedTable<OrderedTable<ItemTemplate>> itemTemplates;
    CachedTable<OrderedTable<ItemOptionTemplate>> itemOptionTemplates;
};
