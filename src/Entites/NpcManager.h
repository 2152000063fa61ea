#pragma once
// Owner of the NPC templates and their record "npc_template". One lock guards the table: the
// data-table thread holds it for a whole replacement and save, every lookup takes it.
#include <memory>
#include <mutex>

#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Entites/NpcTemplate.h"

class MyReader;

class NpcManager : public SingleInstance<NpcManager> {
public:
    static constexpr const char* NPC_TEMPLATE_RECORD = "npc_template";

    OrderedTable<NpcTemplate> npcTemplates;
    int versionNpcTemplate = 1;
    std::recursive_mutex lock;

    // Start-up: the record; missing or damaged leaves the table empty with version -1.
    void Init();
    void SaveNpcTemplate();
    // A table sent by the server, replaced and saved under the lock; entries that cannot be read
    // leave it empty with version -1 and the failure is thrown on.
    void ReplaceNpcTemplates(int version, MyReader& reader);
    // The count and the entries, in the layout shared by the record and the server's message.
    static OrderedTable<NpcTemplate> ReadNpcTemplates(MyReader& reader);

    // Lookups under the lock: null, or std::out_of_range for Get, when the id is absent.
    std::shared_ptr<NpcTemplate> FindNpcTemplate(int id);
    std::shared_ptr<NpcTemplate> GetNpcTemplate(int id);
};
