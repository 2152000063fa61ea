#pragma once
// One option line of a skill: its kind and its value per level and per upgrade step.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Skills/SkillOptionTemplate.h"

class SkillOption {
public:
    std::shared_ptr<SkillOptionTemplate> template_;
    // One value per level, level 1 first.
    std::vector<int> paramNormal;
    // One value per upgrade step, step 1 first.
    std::vector<int> paramUpgrade;

    // The value at a level and upgrade step; past the end of a list the last value.
    // Throws std::out_of_range for an empty list or a negative level.
    int GetParam(int level, int levelUpgrade) const;
    // The same, none where GetParam throws.
    std::optional<int> FindParam(int level, int levelUpgrade) const;
    // The template's name with every "#" replaced by the value in the money format.
    std::u16string ToString(int level, int levelUpgrade) const;
};
