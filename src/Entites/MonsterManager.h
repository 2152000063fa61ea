#pragma once
// Owner of the monster templates, their projectiles and the record "monster".
#include "Commons/SingleInstance.h"

class MonsterManager : public SingleInstance<MonsterManager> {
public:
    void Init();
};
