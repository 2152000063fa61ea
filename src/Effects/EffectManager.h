#pragma once
// Owner of the effect table and its record "effect".
#include "Commons/SingleInstance.h"

class EffectManager : public SingleInstance<EffectManager> {
public:
    void LoadEffect();
};
