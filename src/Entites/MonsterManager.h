#pragma once
// Owner of the monster templates and their projectile templates, cached in the record "monster",
// and of the live monster projectiles. The data-table thread replaces the templates while the main
// thread reads them, so every lookup of the templates holds the lock and a replacement holds it only to swap
// the table read in (the read and the save run without it).
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "IOs/CachedTable.h"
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

    // Both tables of one record or server message.
    struct Tables {
        OrderedTable<MonsterDartTemplate> monsterDartTemplates;
        OrderedTable<MonsterTemplate> monsterTemplates;
    };

    MonsterManager();

    // Live projectiles (main thread only); emptied when a new map loads.
    std::vector<std::shared_ptr<MonsterDart>> darts;

    // Start-up: the templates from the record; a missing or damaged record leaves them empty with
    // version -1.
    void Init() { templates.Load(); }
    // The projectiles, then the monsters, as the record and the server's message hold them after
    // the version byte. Throws on damaged data (a monster naming a projectile not there included).
    static Tables ReadMonsterTables(MyReader& reader);
    // A table sent by the server, from its version byte: read whole, then installed and saved; a
    // body that fails throws and leaves the old tables and version.
    void ReplaceMonsterTemplates(MyReader& body) { templates.Replace(body); }
    // A table received whole: the version and both tables are replaced and saved.
    void SetMonsterTemplates(int version, Tables tables) { templates.Set(version, std::move(tables)); }
    void SaveMonsterTemplate() { templates.Save(); }
    // The record's bytes (version and both tables).
    std::vector<int8_t> WriteMonsterTemplate() const { return templates.RecordBytes(); }

    // The version (-1: no valid table) and a copy of both tables.
    int VersionMonster() const { return templates.Version(); }
    Tables MonsterTables() const { return templates.Copy(); }
    // The template of that id; throws std::out_of_range when the table has none.
    std::shared_ptr<MonsterTemplate> GetMonsterTemplate(int id) const {
        return templates.Require(&Tables::monsterTemplates, id, "monster template");
    }
    std::shared_ptr<MonsterTemplate> FindMonsterTemplate(int id) const {
        return templates.Find(&Tables::monsterTemplates, id);
    }
    // Removes one live projectile (by identity); nothing when it is not in the list.
    void RemoveDart(const MonsterDart* dart);

private:
    std::recursive_mutex lock;
    CachedTable<Tables> templates;
};
