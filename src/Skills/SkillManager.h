#pragma once
// Owner of the skill animation table: projectile kinds, effect images and animations, cached in
// the record "skill_paint". The data-table thread replaces the tables while the main thread reads
// them, so every replacement, save, lookup and walk holds `lock`.
#include <memory>
#include <cstdint>
#include <mutex>
#include <vector>

#include "Commons/OrderedTable.h"
#include "Commons/SingleInstance.h"
#include "Skills/DartTemplate.h"
#include "Skills/SkillEffectInfo.h"
#include "Skills/SkillPaint.h"

class MyReader;
class MyWriter;

class SkillManager : public SingleInstance<SkillManager> {
public:
    static constexpr const char* RECORD_NAME = "skill_paint";

    OrderedTable<SkillEffectInfo> effects;
    OrderedTable<DartTemplate> darts;
    OrderedTable<SkillPaint> paints;
    // -1: no valid table.
    int versionSkillPaint = -1;
    // Held for a whole replacement and save, and by every lookup; recursive because the
    // data-table handler holds it across ReadPaint and SavePaint.
    std::recursive_mutex lock;

    // Start-up: the tables from the record; a missing or damaged record leaves them empty with
    // version -1.
    void Init();
    // Replaces the tables from a version byte followed by the three sections (the record, or the
    // server's data-table message after its table number). On failure the tables are left empty
    // with version -1 and the failure is raised again.
    void ReadPaint(MyReader& reader);
    // Writes the tables with their version to the record.
    void SavePaint();
    // The record's bytes (version and the three sections).
    std::vector<int8_t> WritePaint();
    void WritePaint(MyWriter& writer);
    // Empties the tables and sets version -1.
    void Clear();

    std::shared_ptr<SkillPaint> FindPaint(int id);
    std::shared_ptr<DartTemplate> FindDart(int id);
    std::shared_ptr<SkillEffectInfo> FindEffect(int id);

private:
    void ReadSections(MyReader& reader);
};
