#pragma once
// A kind of timed state (buff, stun, blinding): its animation, its cell icon and its rules.
#include <memory>

#include "Effects/EffectImage.h"

class EffectTimeTemplate {
public:
    // Kind ids with a fixed meaning for the entity.
    static constexpr int ID_BLIND = 0;
    static constexpr int ID_CHOCOLATE = 2;

    int id = 0;
    // Icon of the own player's remaining-time cell; -1 shows no cell.
    int iconId = -1;
    std::shared_ptr<EffectImage> effectImage;
    bool isClearWhenDie = false;
    bool isStun = false;
};
