#pragma once
// A short animation or timed state drawn over the world, either in a figure's own list or in
// the game screen's list of free effects.
#include <cstdint>

class Figure;
class MyGraphics;

class Effect {
public:
    virtual ~Effect() = default;

    // The figure the effect belongs to (it owns the effect), or null for a free effect.
    Figure* entity = nullptr;
    int tick = 0;
    // When the frame last changed, in milliseconds since 1970; 0 before the first change.
    int64_t currentTick = 0;

    virtual void Paint(MyGraphics& g) = 0;
    virtual void Update() = 0;
    // The effect has finished and is to be removed from its list.
    virtual bool IsClear() = 0;
};
