#pragma once
// One effect of a skill step, with its own play state.
#include <cstdint>
#include <memory>

#include "Skills/SkillEffectInfo.h"

class SkillEffect {
public:
    std::shared_ptr<SkillEffectInfo> effectInfo;
    // Repetitions still to play; -1 repeats for as long as the step lasts.
    int loop = 0;
    // The frame shown.
    int index = 0;
    // When the frame last changed.
    int64_t updateTime = 0;
};
