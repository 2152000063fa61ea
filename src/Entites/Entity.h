#pragma once
// The base of every object living on the tile map: identity, hit and mana points, status text
// and the condition flags its effects imply; its figure (`Figure`) holds the position (x the
// horizontal centre, y the feet line), facing, size and the effects attached to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Effects/Figure.h"

class Effect;
class MyGraphics;

class Entity : public Figure {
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
    std::u16string status;
    int lastStatus = 0;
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
    bool isChocolate = false;
    bool isIce = false;
    // The hit points shown by bars, eased toward hp.
    int64_t hpShow = 0;
    int frameTick = 0;
    bool isLockMove = false;

    bool IsDead() override;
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
