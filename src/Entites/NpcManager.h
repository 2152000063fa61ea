#pragma once
// Owner of the NPC templates and their record "npc_template".
#include "Commons/SingleInstance.h"

class NpcManager : public SingleInstance<NpcManager> {
public:
    void Init();
};
