#pragma once
// One step of a skill animation: a pose, effects, an optional charge time and projectile.
#include <cstdint>
#include <memory>
#include <vector>

#include "Skills/DartTemplate.h"
#include "Skills/SkillEffect.h"
#include "Sounds/Sound.h"

class SkillPaintInfo {
public:
    std::shared_ptr<Sound> sound;
    // Launched once the step's wait is over; null for none.
    std::shared_ptr<DartTemplate> dart;
    // Pose keys: entry 0 on the ground, entry 1 in the air.
    std::vector<int> action;
    std::vector<std::shared_ptr<SkillEffect>> effects;
    int index = 0;
    // -1: the step lasts until its effects are played out; otherwise a charge of that many ms.
    int64_t timeOut = 0;
};
