#pragma once
// An animated badge shown with a character's name; shared by everybody who wears it.
#include <cstdint>

#include "Frames/IconAnimation.h"

class MyGraphics;

class Medal : public IconAnimation {
public:
    int dx = 0;
    int dy = 0;

    void Update(int64_t now) { StepFrame(now); }
    void Paint(MyGraphics& g, int x, int y) const;
};
