#pragma once
// A monster's projectile: a charge at the launch point, a homing flight to the target, then the
// damage (players only) and an explosion on the target. It lives in MonsterManager's list and
// removes itself from it when it ends.
#include <cstdint>
#include <memory>

#include "Entites/MonsterDartTemplate.h"
#include "Skills/HomingDart.h"

class Entity;
class Monster;
class MyGraphics;

class MonsterDart : public HomingDart, public std::enable_shared_from_this<MonsterDart> {
public:
    static constexpr int CHARGING = 0;
    static constexpr int FLYING = 1;
    static constexpr int ARRIVED = 2;
    static constexpr int STOPPED = 3;

    MonsterDart(std::shared_ptr<Monster> monster, std::shared_ptr<Entity> target, int64_t damage);

    std::shared_ptr<MonsterDartTemplate> template_;
    std::shared_ptr<Monster> monster;
    std::shared_ptr<Entity> target;
    int status = CHARGING;
    int64_t damage = 0;

    void Update();
    void Paint(MyGraphics& g);
    // Ends the projectile and takes it out of the manager's list at once.
    void Stop();

private:
    bool IsTargetGone() const;
    void Impact();
};
