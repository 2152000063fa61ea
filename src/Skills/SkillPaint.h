#pragma once
// A skill animation: steps played in order. The table's entries are templates; a character plays
// a clone, which owns its steps and effects and keeps all play state.
#include <cstdint>
#include <memory>
#include <vector>

#include "Skills/SkillPaintInfo.h"

class SkillPaint {
public:
    int id = 0;
    std::vector<std::shared_ptr<SkillPaintInfo>> info;
    // The step in progress.
    int index = 0;
    // Started in the air: the in-air pose and the extra effect offset.
    bool isFly = false;
    int dxFly = 0;
    int dyFly = 0;
    // When the step in progress began; 0 = not started.
    int64_t updateTime = 0;

    std::shared_ptr<SkillPaint> Clone() const;
};
