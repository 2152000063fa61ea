#pragma once
// Owner of the level table and its record "level". The data-table thread replaces it while the
// main thread looks levels up (the own character's level, the panel, the game screen), so one lock
// guards it: a replacement holds it only to swap the table read in (the read and the save run
// without it), every lookup takes it.
#include <mutex>
#include <optional>
#include <vector>

#include "IOs/CachedTable.h"
#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Models/Level.h"

class MyReader;

class LevelManager : public SingleInstance<LevelManager> {
public:
    LevelManager();

    // A record that is missing or damaged leaves the table empty with version -1.
    void LoadLevel() { levels.Load(); }
    void SaveLevel() { levels.Save(); }
    // A level table sent by the server, from its version byte: read whole, then installed and
    // saved; a body that fails throws and leaves the old table and version.
    void ReplaceLevels(MyReader& body) { levels.Replace(body); }
    // A whole table installed with its version and saved; a repeated id throws and changes nothing.
    void SetLevels(int version, const std::vector<Level>& rows);
    // The count and the rows, in the layout shared by the record and the server's message.
    static OrderedTable<Level> ReadLevels(MyReader& reader);

    // The version (-1: no valid table) and a copy of the levels in table order.
    int VersionLevel() const { return levels.Version(); }
    std::vector<Level> Levels() const;
    // The level with that id, or nothing.
    std::optional<Level> FindLevel(int id) const;

private:
    std::recursive_mutex lock;
    CachedTable<OrderedTable<Level>> levels;
};
