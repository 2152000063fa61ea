#pragma once
// Owner of the monster templates and their projectile templates, cached in the record "monster",
// and of the live monster projectiles. The data-table thread replaces the templates while the main
// thread reads them, so every replacement, save, lookup and walk of the templates holds `lock`.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Entites/MonsterDartTemplate.h"
#include "Entites/MonsterTemplate.h"

class MonsterDart;
class MyReader;
class MyWriter;

class MonsterManager : public SingleInstance<MonsterManager> {
public:
    static constexpr const char* RECORD_NAME = "monster";

    OrderedTable<MonsterTemplate> monsterTemplates;
    OrderedTable<MonsterDartTemplate> monsterDartTemplates;
    // Live projectiles (main thread only); emptied when a new map loads.
    std::vector<std::shared_ptr<MonsterDart>> darts;
    // -1: no valid table.
    int versionMonster = -1;
    std::recursive_mutex lock;

    // Start-up: the templates from the record; a missing or damaged record leaves them empty with
    // version -1.
    void Init();
    // Replaces both tables from a version byte followed by the entries (the record, or the server's
    // data-table message after its table number). On failure both are left empty with version -1
    // and the failure is raised again.
    void ReadMonsterTemplate(MyReader& reader);
    void SaveMonsterTemplate();
    std::vector<int8_t> WriteMonsterTemplate();
    void WriteMonsterTemplate(MyWriter& writer);
    void Clear();

    // The template of that id; throws std::out_of_range when the table has none.
    std::shared_ptr<MonsterTemplate> GetMonsterTemplate(int id);
    std::shared_ptr<MonsterTemplate> FindMonsterTemplate(int id);
    // Removes one live projectile (by identity); nothing when it is not in the list.
    void RemoveDart(const MonsterDart* dart);
};
