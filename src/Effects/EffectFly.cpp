/*
 * Runs movement and animation on two separate clocks, both read from the same time at each update.
 * Update advances the position and the frame index, Paint draws the frame that index points to,
 * and IsClear judges by position alone.
 */
#include "Effects/EffectFly.h"

#include "Commons/Utils.h"
#include "Effects/EffectArea.h"
#include "Effects/EffectManager.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

EffectFly::EffectFly(int effectImageId, int x, int y, int speedX, int speedY)
    : effectImage(EffectManager::instance().GetEffectImage(effectImageId)),
      x(x),
      y(y),
      speedX(speedX),
      speedY(speedY) {}

void EffectFly::Update() {
    const int64_t now = Utils::CurrentTimeMillis();
    if (timeUpdatePosistion == 0) {
        timeUpdatePosistion = now;
    } else if (now - timeUpdatePosistion > 10) {
        // One step per update however long the gap was: 50 ms still moves the point by speedX
        // once.
        timeUpdatePosistion = now;
        x += speedX;
        y += speedY;
    }
    // Sits after the movement, so an effect without frames still drifts and can leave the map.
    if (!effectImage || effectImage->icons.empty()) return;
    if (currentTick == 0) {
        currentTick = now;
    } else if (now - currentTick > effectImage->delay) {
        currentTick = now;
        tick = tick + 1 >= static_cast<int>(effectImage->icons.size()) ? 0 : tick + 1;
    }
}

bool EffectFly::IsClear() {
    return y < -200 || y > EffectArea::height + 200 || x < -200 || x > EffectArea::width + 200;
}

void EffectFly::Paint(MyGraphics& g) {
    // The upper bound also covers an empty frame list, for which no tick is valid.
    if (!effectImage || tick < 0 || tick >= static_cast<int>(effectImage->icons.size())) return;
    GraphicManager::instance().Draw(g, effectImage->icons[static_cast<size_t>(tick)], x, y, 0,
                                    StaticObj::VCENTER_HCENTER);
}
