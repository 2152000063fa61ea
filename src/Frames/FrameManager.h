#pragma once
// Owner of the body frames, mounts, medals and bags and their records.
#include "Commons/SingleInstance.h"

class FrameManager : public SingleInstance<FrameManager> {
public:
    void Init();
};
