#pragma once
// The flight shared by skill and monster projectiles: a heading in whole degrees turned at most
// 15 degrees per step toward the target's aim point, at 24 pixels per step (velocities in 1/1024
// pixel), and the looping frame timer of the flight pictures.
#include <cstdint>

#include "Skills/DartTemplateInfo.h"

class Figure;

class HomingDart {
public:
    virtual ~HomingDart() = default;

    int tick = 0;
    // When the frame last changed; 0 = not yet.
    int64_t currentTick = 0;
    int vx = 0;
    int vy = 0;
    int va = 24576;
    int xStart = 0;
    int yStart = 0;
    int xEnd = 0;
    int yEnd = 0;
    int x = 0;
    int y = 0;
    // The last vector from the position to the target's aim point.
    int dx = 0;
    int dy = 0;
    int angle = 0;
    int timeFly = 0;

    void SetAngle(int newAngle);

    // Two thirds of the way up the body.
    static int AimY(const Figure& target);

protected:
    // One homing step toward the target; true on arrival (inside its box, or after 181 steps).
    bool HomingStep(const Figure& target);
    // Starts the frame timer, or advances the frame (looping) once its delay has passed.
    void AdvanceLoopFrame(const DartTemplateInfo& part, int64_t now);
};
