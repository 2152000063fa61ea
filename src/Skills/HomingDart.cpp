/*
 * Steers a projectile toward a target that may move: each HomingStep measures the way to the aim
 * point afresh, corrects the heading, derives the velocity from it and moves, while
 * AdvanceLoopFrame changes the pictures by time.
 */
#include "Skills/HomingDart.h"

#include <cstdlib>

#include "Commons/Utils.h"
#include "Effects/Figure.h"

int HomingDart::AimY(const Figure& target) { return target.y - (2 * target.h) / 3; }

void HomingDart::SetAngle(int newAngle) {
    angle = newAngle;
    vx = (va * Utils::cos(angle)) >> 10;
    vy = (va * Utils::sin(angle)) >> 10;
}

bool HomingDart::HomingStep(const Figure& target) {
    dx = target.x - x;
    dy = AimY(target) - y;
    ++timeFly;
    if ((std::abs(dx) < target.w / 2 && std::abs(dy) < target.h) || timeFly > 180) return true;
    const int bearing = Utils::Angle(dx, dy);
    const int d = bearing - angle;
    const int64_t distance2 = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    // Within 64 pixels (4096 squared), a target 90 degrees or more off the heading is not turned
    // to; the projectile flies straight on.
    if (std::abs(d) < 90 || distance2 > 4096) {
        if (std::abs(d) < 15) {
            angle = bearing;
        } else if ((d >= 0 && d < 180) || d <= -181) {
            // The shorter way round: far from the target, heading 350 and bearing 10 give -340, so
            // 15 is added and the heading wraps to 5.
            angle = Utils::fixangle(angle + 15);
        } else {
            angle = Utils::fixangle(angle - 15);
        }
    }
    vx = (va * Utils::cos(angle)) >> 10;
    vy = (va * Utils::sin(angle)) >> 10;
    x += (vx + dx) >> 10;
    y += (vy + dy) >> 10;
    return false;
}

void HomingDart::AdvanceLoopFrame(const DartTemplateInfo& part, int64_t now) {
    if (currentTick == 0) {
        currentTick = now;
        return;
    }
    if (now - currentTick > part.delay) {
        currentTick = now;
        const int count = static_cast<int>(part.icon.size());
        tick = count > 0 && tick + 1 < count ? tick + 1 : 0;
    }
}
