#pragma once
// What the server defines about one skill: names, icons, reach, KI cost and cool-down per level
// and per upgrade step, and its option lines.
#include <memory>
#include <string>
#include <vector>

#include "Skills/SkillOption.h"

class SkillTemplate {
public:
    int id = 0;
    // Entry 0 the name; entry 1, when present, the name once upgraded.
    std::vector<std::u16string> name;
    std::vector<std::u16string> description;
    // 1: used on oneself, without a target.
    int type = 0;
    int maxLevel = 0;
    int maxUpgrade = 0;
    // 0: the KI cost is in points; 1: a percentage of the maximum KI.
    int typeMana = 0;
    // Two-row tables: row 0 one value per level, row 1 one value per upgrade step.
    std::vector<std::vector<int>> dx;
    std::vector<std::vector<int>> dy;
    int levelRequire = 0;
    // Entry 0 the icon; the last entry the icon once upgraded.
    std::vector<int> iconId;
    bool isProactive = false;
    std::vector<std::vector<int>> coolDown;
    std::vector<std::vector<int>> manaUse;
    std::vector<int> pointUpgrade;
    std::vector<std::shared_ptr<SkillOption>> options;
};
