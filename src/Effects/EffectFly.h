#pragma once
// A frame animation drifting across the map until it is more than 200 pixels outside it.
#include <cstdint>
#include <memory>

#include "Effects/Effect.h"
#include "Effects/EffectImage.h"

class EffectFly : public Effect {
public:
    std::shared_ptr<EffectImage> effectImage;
    int x = 0;
    int y = 0;
    int speedX = 0;
    int speedY = 0;
    // When the point last moved; 0 before the first update.
    int64_t timeUpdatePosistion = 0;

    // A frame set id the table lacks throws.
    EffectFly(int effectImageId, int x, int y, int speedX, int speedY);

    void Paint(MyGraphics& g) override;
    void Update() override;
    bool IsClear() override;
};
