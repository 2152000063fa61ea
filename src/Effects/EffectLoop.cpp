#include "Effects/EffectLoop.h"

#include "Commons/Utils.h"
#include "Effects/EffectManager.h"
#include "Entites/Entity.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

EffectLoop::EffectLoop(Entity* owner, int effectImageId, int countLoop, int dx, int dy, int anchor)
    : EffectLoop(owner, effectImageId, countLoop, dx, dy, anchor, -1) {}

EffectLoop::EffectLoop(Entity* owner, int effectImageId, int countLoop, int dx, int dy, int anchor, int transform)
    : EffectLoop(owner, EffectManager::instance().GetEffectImage(effectImageId), countLoop, dx, dy, anchor,
                 transform) {}

EffectLoop::EffectLoop(int effectImageId, int countLoop, int x, int y, int anchor, int transform)
    : effectImage(EffectManager::instance().GetEffectImage(effectImageId)),
      countLoop(countLoop),
      x(x),
      y(y),
      anchor(anchor),
      transform(transform) {}

EffectLoop::EffectLoop(Entity* owner, std::shared_ptr<EffectImage> image, int countLoop, int dx, int dy, int anchor,
                       int transform)
    : effectImage(std::move(image)), countLoop(countLoop), anchor(anchor), dx(dx), dy(dy), transform(transform) {
    entity = owner;
    if (owner) {
        x = owner->x;
        y = owner->y;
    }
}

void EffectLoop::Update() {
    if (countLoop < 1) return;
    // A frame set with nothing to show is done at once; otherwise it would never clear and every
    // hit would leave one more effect behind.
    if (!effectImage || effectImage->icons.empty()) {
        countLoop = 0;
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    if (currentTick == 0) {
        currentTick = now;
        return;
    }
    if (now - currentTick <= effectImage->delay) return;
    currentTick = now;
    if (tick + 1 >= static_cast<int>(effectImage->icons.size())) {
        tick = 0;
        --countLoop;
    } else {
        ++tick;
    }
}

bool EffectLoop::IsClear() { return countLoop <= 0; }

void EffectLoop::Paint(MyGraphics& g) {
    if ((!entity && countLoop < 1) || !effectImage) return;
    const auto& icons = effectImage->icons;
    if (tick < 0 || tick >= static_cast<int>(icons.size())) return;
    const int icon = icons[static_cast<size_t>(tick)];
    if (!entity) {
        GraphicManager::instance().Draw(g, icon, x, y, transform, anchor);
        return;
    }
    const int dir = entity->dir;
    const int drawTransform = transform != -1 ? transform : (dir == 1 ? 0 : 2);
    const int drawAnchor = anchor != -1 ? anchor : (dir == -1 ? StaticObj::BOTTOM_LEFT : StaticObj::BOTTOM_RIGHT);
    GraphicManager::instance().Draw(g, icon, x - dx * dir, y - dy, drawTransform, drawAnchor);
}
