#pragma once
// An effect image drawn around a character during a skill step.
#include <vector>

class SkillEffectInfo {
public:
    int id = 0;
    // Server icon ids of the frames.
    std::vector<int> icons;
    // Offset from the feet; dx in the facing direction.
    int dx = 0;
    int dy = 0;
};
