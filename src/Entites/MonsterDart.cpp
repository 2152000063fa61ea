/*
 * Carries one pending hit from a monster to its target. Update handles one stage per call, from
 * CHARGING through FLYING and ARRIVED to STOPPED, so a stage without pictures costs one update and
 * is passed over. Impact delivers the damage and the explosion, then Stop gives up the manager's
 * ownership. A target that leaves the map ends the projectile early, without an impact.
 */
#include "Entites/MonsterDart.h"

#include <exception>
#include <stdexcept>

#include "Commons/Utils.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Engine/Log.h"
#include "Entites/Monster.h"
#include "Entites/MonsterManager.h"
#include "Models/MapScene.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

MonsterDart::MonsterDart(std::shared_ptr<Monster> shooter, std::shared_ptr<Entity> aimedAt, int64_t hit)
    : monster(std::move(shooter)), target(std::move(aimedAt)), damage(hit) {
    if (!monster || !target) throw std::invalid_argument("monster projectile without a shooter or a target");
    template_ = monster->template_ ? monster->template_->dart : nullptr;
    if (!template_) throw std::invalid_argument("monster projectile without a template");
    va = 24576;
    // The launch point is the shooter's edge nearest the target, two thirds of its height up: a
    // shooter at 200, 40 wide, with a target at 100 gives s = 1 and x = 180.
    const int s = monster->x > target->x ? 1 : -1;
    xStart = x = monster->x - s * (monster->w / 2);
    yStart = y = monster->y - 2 * monster->h / 3;
    xEnd = target->x;
    yEnd = AimY(*target);
    // The start is moved above the target before the angle is computed, so a meteorite sets out
    // vertically or nearly so.
    if (template_->isMeteorite) {
        xStart = x = target->x;
        MapScene* screen = MapScene::Current();
        yStart = y = screen ? screen->cmy : 0;
    }
    SetAngle(Utils::Angle(xEnd - xStart, yEnd - yStart));
}

// The own player never counts as gone. Other players and monsters are looked up by id in the
// current scene, and without a scene they are gone; other kinds of entity are never checked.
bool MonsterDart::IsTargetGone() const {
    MapScene* screen = MapScene::Current();
    if (auto player = std::dynamic_pointer_cast<Player>(target)) {
        if (player == Player::me) return false;
        return !screen || !screen->FindPlayerInMap(player->id);
    }
    if (auto mob = std::dynamic_pointer_cast<Monster>(target)) return !screen || !screen->FindMonsterInMap(mob->id);
    return false;
}

void MonsterDart::Update() {
    if (status == STOPPED) return;
    // Stop takes the projectile out of the list that owns it; keep it alive until the update ends.
    auto self = weak_from_this().lock();
    if (IsTargetGone()) {
        Stop();
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    if (status == CHARGING) {
        const auto& light = template_->light;
        if (light.icon.empty()) {
            status = FLYING;
            return;
        }
        // 0 means the charge clock has not started, so the first update only stamps it. Each
        // picture then stays for more than delay ms: three pictures at 50 take over 150.
        if (currentTick == 0) {
            currentTick = now;
            return;
        }
        if (now - currentTick <= light.delay) return;
        currentTick = now;
        if (tick < static_cast<int>(light.icon.size()) - 1) {
            ++tick;
        } else {
            currentTick = 0;
            // The charge and the flight share this index, so the flight must begin again at its
            // first picture.
            tick = 0;
            status = FLYING;
        }
        return;
    }
    if (status == FLYING) {
        const auto& bullet = template_->bullet;
        if (bullet.icon.empty()) {
            status = ARRIVED;
            return;
        }
        AdvanceLoopFrame(bullet, now);
        // Two homing steps per update double the speed; arrival stops the loop so that no step is
        // taken past the target.
        for (int step = 0; step < 2; ++step) {
            if (HomingStep(*target)) {
                status = ARRIVED;
                break;
            }
        }
        return;
    }
    if (status == ARRIVED) {
        Impact();
        Stop();
    }
}

void MonsterDart::Impact() {
    if (auto player = std::dynamic_pointer_cast<Player>(target)) player->DoInjure(damage, false);
    if (template_->isMeteorite) Spaceship::tShock = 10;
    auto image = std::make_shared<EffectImage>(-1, 0, 0, template_->explode.delay, template_->explode.icon);
    // The explosion joins the target's own effects, a third of the way down from its top if y is
    // at the feet, and is mirrored when the target stands left of the shooter.
    target->effects.push_back(std::make_shared<EffectLoop>(target.get(), image, 1, 0, 2 * target->h / 3,
                                                           StaticObj::VCENTER_HCENTER, target->x < monster->x ? 2 : 0));
}

// The list may hold the last reference, so a caller must keep the projectile alive across this
// call, as Update does with self.
void MonsterDart::Stop() {
    status = STOPPED;
    MonsterManager::instance().RemoveDart(this);
}

void MonsterDart::Paint(MyGraphics& g) {
    try {
        if (status == CHARGING && !template_->light.icon.empty()) {
            const auto& icons = template_->light.icon;
            // The index is checked against the list of the current stage, since the charge and the
            // flight may differ in length.
            if (tick >= 0 && tick < static_cast<int>(icons.size()))
                GraphicManager::instance().Draw(g, icons[static_cast<size_t>(tick)], xStart, yStart,
                                                static_cast<float>(angle));
        } else if (status == FLYING && !template_->bullet.icon.empty()) {
            const auto& icons = template_->bullet.icon;
            if (tick >= 0 && tick < static_cast<int>(icons.size()))
                GraphicManager::instance().Draw(g, icons[static_cast<size_t>(tick)], x, y, static_cast<float>(angle));
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("monster projectile paint: ") + e.what());
    }
}
