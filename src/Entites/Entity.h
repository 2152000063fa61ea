#pragma once
// The base of every object living on the tile map: identity, hit and mana points, position
// (x the horizontal centre, y the feet line), facing, status text, the effects attached to it and
// the condition flags those effects imply.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Effect;
class MyGraphics;

class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;

    int id = 0;
    std::u16string name;
    int gender = -1;
    int64_t hp = 0;
    int64_t mp = 0;
    int64_t maxHp = 0;
    int64_t maxMp = 0;
    // Pixels per frame.
    int speed = 0;
    // 1 facing right, -1 facing left.
    int dir = 1;
    std::u16string status;
    int lastStatus = 0;
    int w = 0;
    int h = 0;
    int x = 0;
    int y = 0;
    int frame = 0;
    int frameIndex = 0;
    int frameIcon = 0;
    int64_t timeFrame = 0;
    // Where the shadow is drawn: on the first solid tile under the feet.
    int xSd = 0;
    int ySd = 0;
    bool isDie = false;
    bool isBlind = false;
    bool isBindByAmulet = false;
    std::vector<std::shared_ptr<Effect>> effects;
    bool isChocolate = false;
    bool isIce = false;
    // The hit points shown by bars, eased toward hp.
    int64_t hpShow = 0;
    int frameTick = 0;
    bool isLockMove = false;

    virtual bool IsDead();
    virtual void Paint(MyGraphics& g) = 0;
    virtual void PaintShadow(MyGraphics& g);
    // Effects, displayed hit points, shadow; subclasses call it first in their own update.
    virtual void Update();
    virtual void UpdateShadow();

    // Inside the camera's view widened by 100 pixels on every side.
    bool IsPaint() const;
    // Updates the attached effects and derives the stun, chocolate and blind flags from them.
    void UpdateEffect();
};
