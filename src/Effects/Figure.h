#pragma once
// A figure on the map as what is drawn on it or aimed at it sees it: its point (x the horizontal
// centre, y the feet line), facing and size, the effects attached to it, whether it is dead or
// shown in its flying pose, and its flinch at a projectile's hit. The creatures derive from it
// (`Entity`), so that the effects, mounts, bags and projectiles below them need not know them.
#include <memory>
#include <vector>

class Effect;

class Figure {
public:
    virtual ~Figure() = default;

    // 1 facing right, -1 facing left.
    int dir = 1;
    int w = 0;
    int h = 0;
    int x = 0;
    int y = 0;
    std::vector<std::shared_ptr<Effect>> effects;

    virtual bool IsDead() = 0;
    // The body shows its flying picture: what is drawn on it turns with it.
    virtual bool IsFlying() const { return false; }
    // A projectile's hit: only a monster flinches.
    virtual void SetInjure() {}
};
