/*
 * Joins one horizontal and one vertical anchor bit into each constant, so that a painter can pass
 * both choices as a single int.
 */
#pragma once
// Named anchor combinations that painters pass to the graphics context's draws.
#include "GraphicCustoms/MyGraphics.h"

class StaticObj {
public:
    // The bits are distinct, so OR keeps both: HCENTER 1 with TOP 16 gives 17.
    static constexpr int TOP_CENTER = MyGraphics::HCENTER | MyGraphics::TOP;
    static constexpr int TOP_LEFT = MyGraphics::LEFT | MyGraphics::TOP;
    static constexpr int TOP_RIGHT = MyGraphics::RIGHT | MyGraphics::TOP;
    static constexpr int BOTTOM_HCENTER = MyGraphics::HCENTER | MyGraphics::BOTTOM;
    static constexpr int BOTTOM_LEFT = MyGraphics::LEFT | MyGraphics::BOTTOM;
    static constexpr int BOTTOM_RIGHT = MyGraphics::RIGHT | MyGraphics::BOTTOM;
    // Centred on both axes: 1 | 2 gives 3.
    static constexpr int VCENTER_HCENTER = MyGraphics::HCENTER | MyGraphics::VCENTER;
    static constexpr int VCENTER_LEFT = MyGraphics::VCENTER | MyGraphics::LEFT;
    static constexpr int VCENTER_RIGHT = MyGraphics::VCENTER | MyGraphics::RIGHT;

    StaticObj() = default;
};
