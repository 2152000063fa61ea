#pragma once
// An animated flying mount as the server describes it; its frame is shared by every rider.
#include <cstdint>

#include "Frames/IconAnimation.h"

class MyGraphics;

class MountTemplate : public IconAnimation {
public:
    // Offset from the rider's position.
    int dx = 0;
    int dy = 0;
    // 0 drawn behind the rider, 1 in front.
    int layer = 0;

    void Update(int64_t now) { StepFrame(now); }
    void Paint(MyGraphics& g, int x, int y, int dir) const;
};
