#pragma once
// Owner of the skill animation table: projectile kinds, effect images and animations, cached in
// the record "skill_paint". The data-table thread replaces the tables while the main thread reads
// them, so every lookup holds the lock and a replacement holds it only to swap the table read
// in (the read and the save run without it).
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "IOs/CachedTable.h"
#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Skills/DartTemplate.h"
#include "Skills/SkillEffectInfo.h"
#include "Skills/SkillPaint.h"

class MyReader;

class SkillManager : public SingleInstance<SkillManager> {
public:
    static constexpr const char* RECORD_NAME = "skill_paint";

    // The three sections of one record or server message.
    struct Tables {
        OrderedTable<DartTemplate> darts;
        OrderedTable<SkillEffectInfo> effects;
        OrderedTable<SkillPaint> paints;
    };

    SkillManager();

    // Start-up: the tables from the record; a missing or damaged record leaves them empty with
    // version -1.
    void Init() { tables.Load(); }
    // The three sections as the record and the server's message hold them after the version byte.
    // Throws on damaged data (a step naming a projectile or an effect image not there included).
    static Tables ReadPaintTables(MyReader& reader);
    // A table sent by the server, from its version byte: read whole, then installed and saved; a
    // body that fails throws and leaves the old tables and version.
    void ReplacePaints(MyReader& body) { tables.Replace(body); }
    // A table received whole: the version and the tables are replaced and saved.
    void SetPaints(int version, Tables fresh) { tables.Set(version, std::move(fresh)); }
    // Writes the tables with their version to the record.
    void SavePaint() { tables.Save(); }
    // The record's bytes (version and the three sections).
    std::vector<int8_t> WritePaint() const { return tables.RecordBytes(); }

    // The version (-1: no valid table) and a copy of the tables.
    int VersionSkillPaint() const { return tables.Version(); }
    Tables PaintTables() const { return tables.Copy(); }
    std::shared_ptr<SkillPaint> FindPaint(int id) const { return tables.Find(&Tables::paints, id); }
    std::shared_ptr<DartTemplate> FindDart(int id) const { return tables.Find(&Tables::darts, id); }
    std::shared_ptr<SkillEffectInfo> FindEffect(int id) const { return tables.Find(&Tables::effects, id); }

private:
    std::recursive_mutex lock;
    CachedTable<Tables> tables;
};
