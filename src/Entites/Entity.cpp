/*
 * Steps the state that objects on the map share: attached effects with the condition flags derived
 * from them, then the eased hit points, then the shadow's position. Painting uses the results, and
 * nothing counts as in view without a current MapScene.
 */
#include "Entites/Entity.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Effects/Effect.h"
#include "Effects/EffectTime.h"
#include "Effects/EffectTimeTemplate.h"
#include "Engine/Log.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Map.h"
#include "Models/MapScene.h"

// hp starts at 0, so an entity counts as dead until its hit points are set.
bool Entity::IsDead() { return hp <= 0 || isDie; }

bool Entity::IsPaint() const {
    const MapScene* scene = MapScene::Current();
    return scene && scene->IsPaint(x, y);
}

void Entity::PaintShadow(MyGraphics& g) {
    if (!IsPaint()) return;
    g.DrawImage(Map::bong, xSd, ySd - 3, StaticObj::VCENTER_HCENTER);
}

void Entity::Update() {
    UpdateEffect();
    // The gap is taken unsigned: hit points from the server may lie more than 2^63 apart.
    if (hpShow > hp) {
        const uint64_t gap = static_cast<uint64_t>(hpShow) - static_cast<uint64_t>(hp);
        // Closes half the gap per update, but at least 1 so that it lands on hp: from 100 toward 0
        // it shows 50, 25, 13, 7, 4, 2, 1, 0.
        hpShow = static_cast<int64_t>(static_cast<uint64_t>(hpShow) - std::max<uint64_t>(gap >> 1, 1));
    } else if (hpShow < hp) {
        const uint64_t gap = static_cast<uint64_t>(hp) - static_cast<uint64_t>(hpShow);
        hpShow = static_cast<int64_t>(static_cast<uint64_t>(hpShow) + std::max<uint64_t>(gap >> 1, 1));
    }
    UpdateShadow();
}

void Entity::UpdateEffect() {
    bool lock = false;
    bool chocolate = false;
    bool blind = false;
    for (size_t i = 0; i < effects.size();) {
        try {
            // This copy keeps the effect alive while its Update runs, even if the list changes
            // meanwhile.
            const std::shared_ptr<Effect> effect = effects[i];
            if (!effect || effect->IsClear()) {
                effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            effect->Update();
            if (auto timed = std::dynamic_pointer_cast<EffectTime>(effect); timed && timed->template_) {
                lock = lock || timed->template_->isStun;
                chocolate = chocolate || timed->template_->id == 2;
                blind = blind || timed->template_->id == 0;
            }
        } catch (const std::exception& e) {
            // One failing effect never stops the others: it leaves, so it is told of once.
            engine::Log::Warning(std::string("effect of entity ") + std::to_string(id) + " dropped: " + e.what());
            // The next effect slides into slot i, so the index must not move on.
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Rebuilt on each pass: a flag falls once no effect implies it, and a value set elsewhere
    // lasts only until here.
    isLockMove = lock;
    isChocolate = chocolate;
    isBlind = blind;
}

void Entity::UpdateShadow() {
    xSd = x;
    ySd = y;
    if (Map::IsWall(x, y)) return;
    const int size = Map::size;
    for (int i = 0; i < 30; ++i) {
        ySd += size;
        if (Map::IsWall(xSd, ySd)) {
            // Snaps up to the tile's top edge: with 24 pixel tiles and feet at 50, the probe at 74
            // becomes 72. If 30 steps meet no wall, the shadow stays 30 tiles down.
            if (ySd % size != 0) ySd -= ySd % size;
            return;
        }
    }
}
