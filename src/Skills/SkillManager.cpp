#include "Skills/SkillManager.h"

void SkillManager::Init() {}
