#pragma once
// Owner of the NPC templates and their record "npc_template". One lock guards the table: a
// replacement holds it only to swap the table read in (the read and the save run without it),
// every lookup takes it.
#include <memory>
#include <mutex>
#include <utility>

#include "IOs/CachedTable.h"
#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Entites/NpcTemplate.h"

class MyReader;

class NpcManager : public SingleInstance<NpcManager> {
public:
    static constexpr const char* NPC_TEMPLATE_RECORD = "npc_template";

    NpcManager();

    // Start-up: the record; missing or damaged leaves the table empty with version -1.
    void Init() { npcTemplates.Load(); }
    void SaveNpcTemplate() { npcTemplates.Save(); }
    // A table sent by the server, from its version byte: read whole, then installed and saved; a
    // body that fails throws and leaves the old table and version.
    void ReplaceNpcTemplates(MyReader& body) { npcTemplates.Replace(body); }
    // A whole table installed with its version and saved.
    void SetNpcTemplates(int version, OrderedTable<NpcTemplate> table) { npcTemplates.Set(version, std::move(table)); }
    // The count and the entries, in the layout shared by the record and the server's message.
    static OrderedTable<NpcTemplate> ReadNpcTemplates(MyReader& reader);

    // The version (-1: no valid table) and a copy of the table.
    int VersionNpcTemplate() const { return npcTemplates.Version(); }
    OrderedTable<NpcTemplate> NpcTemplates() const { return npcTemplates.Copy(); }
    // Lookups: null, or std::out_of_range for Get, when the id is absent.
    std::shared_ptr<NpcTemplate> FindNpcTemplate(int id) const { return npcTemplates.Find(id); }
    std::shared_ptr<NpcTemplate> GetNpcTemplate(int id) const { return npcTemplates.Require(id, "NPC template"); }

private:
    std::recursive_mutex lock;
    CachedTable<OrderedTable<NpcTemplate>> npcTemplates;
};
