#pragma once
// Owner of the item and item option templates and their records "item_template" and
// "item_option_template". One lock guards both tables: the data-table thread holds it for a whole
// replacement and save, every lookup takes it.
#include <memory>
#include <mutex>

#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Items/ItemOptionTemplate.h"
#include "Items/ItemTemplate.h"

class MyReader;

class ItemManager : public SingleInstance<ItemManager> {
public:
    static constexpr const char* ITEM_TEMPLATE_RECORD = "item_template";
    static constexpr const char* ITEM_OPTION_TEMPLATE_RECORD = "item_option_template";

    OrderedTable<ItemTemplate> itemTemplates;
    OrderedTable<ItemOptionTemplate> itemOptionTemplates;
    int versionItemTemplate = -1;
    int versionItemOptionTemplate = -1;
    std::recursive_mutex lock;

    // Start-up: both records, each by itself.
    void Init();
    // A record that is missing or damaged leaves its table empty with version -1.
    void LoadItemTemplate();
    void LoadItemOptionTemplate();
    void SaveItemTemplate();
    void SaveItemOptionTemplate();

    // A table sent by the server: the version, then the entries in the record's layout. The table
    // is replaced and saved under the lock; entries that cannot be read leave it empty with
    // version -1, nothing is saved and the failure is thrown on.
    void ReplaceItemTemplates(int version, MyReader& reader);
    void ReplaceItemOptionTemplates(int version, MyReader& reader);

    // The count and the entries, in the layout shared by the record and the server's message.
    // Throws on data that ends early, a count the bytes left cannot hold, or a repeated id.
    static OrderedTable<ItemTemplate> ReadItemTemplates(MyReader& reader);
    static OrderedTable<ItemOptionTemplate> ReadItemOptionTemplates(MyReader& reader);

    // Lookups under the lock: null, or std::out_of_range for the Get forms, when the id is absent.
    std::shared_ptr<ItemTemplate> FindItemTemplate(int id);
    std::shared_ptr<ItemTemplate> GetItemTemplate(int id);
    std::shared_ptr<ItemOptionTemplate> FindItemOptionTemplate(int id);
    std::shared_ptr<ItemOptionTemplate> GetItemOptionTemplate(int id);
};
