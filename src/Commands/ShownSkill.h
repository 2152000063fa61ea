#pragma once
// What a skill slot reads of its skill: the skill answers it, so the slot paints the skill's
// current icon and cool-down without knowing the skill's type.
#include <cstdint>

#include "Commands/Shown.h"

class Skill;

class ShownSkill {
public:
    virtual ~ShownSkill() = default;
    virtual int ShownIcon() const = 0;
    // The skill cools down, and until when (milliseconds since 1970 UTC).
    virtual bool ShownCoolingDown() const = 0;
    virtual int64_t ShownTimeCanUse() const = 0;
};
