/*
 * Looks up a skill option's value and puts it into its display text. ToString calls GetParam,
 * which turns an empty result of FindParam into an exception.
 */
#include "Skills/SkillOption.h"

#include <algorithm>
#include <stdexcept>

#include "Commons/Utils.h"

namespace {
std::optional<int> Entry(const std::vector<int>& values, int index) {
    if (index < 0 || index >= static_cast<int>(values.size())) return std::nullopt;
    return values[static_cast<size_t>(index)];
}
}  // namespace

std::optional<int> SkillOption::FindParam(int level, int levelUpgrade) const {
    if (level < 0) return std::nullopt;
    // Level 0 shows the level 1 value, whatever the upgrade step.
    if (level == 0) return Entry(paramNormal, 0);
    // Counts from 1 and is held to the list: step 9 of 7 values reads entry 6. An empty list gives
    // index -1, which Entry answers with nothing.
    if (levelUpgrade >= 1) return Entry(paramUpgrade, std::min(levelUpgrade, static_cast<int>(paramUpgrade.size())) - 1);
    return Entry(paramNormal, std::min(level, static_cast<int>(paramNormal.size())) - 1);
}

int SkillOption::GetParam(int level, int levelUpgrade) const {
    const std::optional<int> value = FindParam(level, levelUpgrade);
    if (!value) throw std::out_of_range("skill option value");
    return *value;
}

std::u16string SkillOption::ToString(int level, int levelUpgrade) const {
    std::u16string text = template_ ? template_->name : std::u16string();
    const std::u16string value = Utils::GetMoneys(GetParam(level, levelUpgrade));
    std::u16string out;
    for (char16_t c : text) {
        if (c == u'#') out += value;
        else out += c;
    }
    return out;
}
