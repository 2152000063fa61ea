#include "Effects/EffectManager.h"

void EffectManager::LoadEffect() {}
