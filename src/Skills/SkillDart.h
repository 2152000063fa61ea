#pragma once
// The projectile a step of a character's skill animation launches: a homing picture that flies to
// the character's target, a beam drawn from the launch point toward the target, or a strike on
// the character itself. The character holds at most one (Player::dart).
#include <cstdint>
#include <memory>

#include "Skills/DartTemplate.h"
#include "Skills/HomingDart.h"

class DartCaster;
class Figure;
class MyGraphics;

class SkillDart : public HomingDart {
public:
    static constexpr int FLYING = 0;
    static constexpr int HIT = 1;
    static constexpr int DONE = 2;

    // Launched by the character from (launchX, launchY) at its monster target, else its character
    // target, else nothing.
    SkillDart(DartCaster* player, std::shared_ptr<DartTemplate> dartTemplate, int launchX, int launchY);

    std::shared_ptr<DartTemplate> template_;
    // The character that launched it; it owns the projectile.
    DartCaster* player = nullptr;
    int status = FLYING;
    bool isLine = false;
    int64_t timeLine = 0;

    // The entity it goes for: the character itself for a kind that does not go for the target;
    // none when there is no target or the target is gone.
    std::shared_ptr<Figure> GetTarget() const;
    void Update();
    void Paint(MyGraphics& g);
    // Ends the projectile and the rest of the character's animation.
    void Stop();

private:
    std::weak_ptr<Figure> target;
    bool isTargetSelf = false;

    void Impact(Figure& hit);
    void PaintBeam(MyGraphics& g);
};
