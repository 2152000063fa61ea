#pragma once
// Owner of the skill animation table and its record "skill_paint".
#include "Commons/SingleInstance.h"

class SkillManager : public SingleInstance<SkillManager> {
public:
    void Init();
};
