#pragma once
// A skill a character has: its template paired with the character's own state of it (level,
// upgrade step, mastery, cool-down) and the animations among which one is drawn per use.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Commands/ShownSkill.h"
#include "Commons/RandomCollection.h"
#include "Skills/SkillTemplate.h"

class MyReader;
class SkillPaint;

class Skill : public ShownSkill {
public:
    Skill();

    // What a skill slot reads.
    int ShownIcon() const override { return GetIcon(); }
    bool ShownCoolingDown() const override { return isPaintCanNotUse; }
    int64_t ShownTimeCanUse() const override { return timeCanUse; }

    std::shared_ptr<SkillTemplate> template_;
    // 0: not learned.
    int level = 0;
    // True while the skill cools down; refreshed by Update.
    bool isPaintCanNotUse = false;
    int upgrade = 0;
    int point = 0;
    // Percentage taken off the cool-down.
    int coolDownReduction = 0;
    // Milliseconds since 1970 UTC from which the skill can be used again.
    int64_t timeCanUse = 0;
    // Animation ids with their weights.
    RandomCollection<int> paints;

    // Values at the skill's own level (or the given one). Each throws std::out_of_range when
    // there is no value: level 0 without an upgrade, or an empty row.
    int GetManaUse() const;
    int GetManaUse(int atLevel) const;
    int64_t GetCoolDownTemplate() const;
    int64_t GetCoolDownTemplate(int atLevel) const;
    int GetDx() const;
    int GetDy() const;
    // The cool-down less the reduction, in milliseconds.
    int64_t GetCoolDown() const;
    int64_t GetCoolDown(int atLevel) const;
    // The same values, none where the lookups above throw (a damaged table lacks them): a skill
    // without its cost, cool-down or reach is not used.
    std::optional<int> FindManaUse(int atLevel) const;
    std::optional<int64_t> FindCoolDown(int atLevel) const;
    std::optional<int> FindDx() const;
    std::optional<int> FindDy() const;
    // The KI a use costs: the points, or for a cost in percent that share of maxMp (saturated).
    std::optional<int64_t> FindKiCost(int64_t maxMp) const;

    void Update();
    int GetIcon() const;
    std::u16string GetName() const;
    std::u16string GetDescription() const;
    // One drawn animation, the shared table entry (clone it to play); null when none.
    std::shared_ptr<SkillPaint> GetSkillPaint();

    // One skill record as the server sends it.
    static std::shared_ptr<Skill> Read(MyReader& reader);
    // The animation list that follows a skill record in the own character's information.
    void ReadPaints(MyReader& reader);

private:
    int ValueAt(const std::vector<std::vector<int>>& table, int atLevel) const;
    std::optional<int> FindValueAt(const std::vector<std::vector<int>>& table, int atLevel) const;
    const SkillTemplate& Template() const;
};
