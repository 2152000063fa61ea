/*
 * Drives a monster through the states held in status: Update runs one handler per call, and the
 * handler leaves its picture in iconPaint for Paint to draw. SetAttack, SetInjure and StartDie
 * start a state from outside; the attack and hit handlers lead back to MOVE, while a death ends in
 * DEAD. DEAD has no handler, so the monster then waits at (-100, -100), unpainted, until its
 * status is set again. Hits gather in targets until UpdateAttack turns them into projectiles.
 */
#include "Entites/Monster.h"

#include <cstdlib>
#include <exception>

#include "Commons/Saturate.h"
#include "Commons/Utils.h"
#include "Effects/Effect.h"
#include "Effects/EffectLoop.h"
#include "Engine/Log.h"
#include "Entites/MonsterDart.h"
#include "Entites/MonsterManager.h"
#include "Entites/MonsterMoveType.h"
#include "Entites/MonsterStatus.h"
#include "Models/MapScene.h"
#include "Entites/Player.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Map.h"

Monster::Monster(int templateId) : template_(MonsterManager::instance().GetMonsterTemplate(templateId)) {
    dirV = 1;
    status = MonsterStatus::MOVE;
    Init();
}

void Monster::Init() {
    w = template_->w;
    h = template_->h;
}

// Already true while the death animation plays, since StartDie clears hp and sets isDie at its
// very beginning.
bool Monster::IsDead() { return hp <= 0 || isDie || status == MonsterStatus::DEAD; }

bool Monster::IsFocusOfMe() const { return Player::me && Player::me->monsterFocus.get() == this; }

// Targets are matched by identity, so each has one entry and gets one projectile: hits of 30 and
// 20 on the same entity leave as a single 50. A null target is ignored.
void Monster::AddTarget(const std::shared_ptr<Entity>& target, int64_t damage) {
    if (!target) return;
    for (auto& [entity, amount] : targets) {
        if (entity == target) {
            // Damage comes from the server: a sum past 64 bits stays at the nearest end.
            amount = saturate::Add(amount, damage);
            return;
        }
    }
    targets.emplace_back(target, damage);
}

// The status changes even when the target was null; UpdateAttack then finds no hits and goes back
// to MOVE.
void Monster::SetAttack(const std::shared_ptr<Entity>& target, int64_t damage) {
    AddTarget(target, damage);
    status = MonsterStatus::ATTACK;
}

// Stamping timeDie here lets the first UpdateDead start moving the body at once instead of
// spending that call on the stamp.
void Monster::StartDie() {
    timeDie = Utils::CurrentTimeMillis();
    hp = 0;
    isDie = true;
    status = MonsterStatus::START_DEAD;
}

void Monster::SetStatusServer(int serverStatus) {
    if (serverStatus == 0) {
        status = MonsterStatus::MOVE;
    } else {
        status = MonsterStatus::DEAD;
        x = y = -100;
    }
}

void Monster::SetInjure() {
    // An attack is not interrupted, as the hit pose would end in MOVE and leave the pending hits
    // unfired.
    if (status == MonsterStatus::ATTACK || IsDead()) return;
    // UpdateInjure counts down before it tests, so 5 gives exactly five updates in the pose.
    timeStatus = 5;
    status = MonsterStatus::INJURE;
    // The push goes against the facing direction and only starts within 29 pixels of the spawn
    // point, so repeated hits cannot drive the monster further than 39 from it.
    if (template_->type != MonsterMoveType::STAND && template_->speed >= 1 && std::abs(x - xFirst) <= 29)
        x -= 10 * dir;
}

void Monster::Update() {
    Entity::Update();
    if (status == MonsterStatus::START_DEAD) {
        UpdateDead();
    } else if (status == MonsterStatus::MOVE) {
        // A blinded or chocolate monster keeps its state and merely pauses; a held attack goes on
        // collecting hits and fires them when the effect ends. The hit pose and the death are not
        // held up.
        if (!isBlind && !isChocolate) {
            timeStatus = 0;
            UpdateMove();
        }
    } else if (status == MonsterStatus::ATTACK) {
        if (!isBlind && !isChocolate) UpdateAttack();
    } else if (status == MonsterStatus::INJURE) {
        UpdateInjure();
    }
}

void Monster::UpdateShadow() {
    if (status == MonsterStatus::DEAD) {
        xSd = ySd = -100;
        return;
    }
    Entity::UpdateShadow();
}

void Monster::UpdateMoveFrame() {
    const auto& icons = template_->iconsMove;
    const int count = static_cast<int>(icons.size());
    // A template without move pictures keeps the last picture.
    if (count == 0) return;
    // The index may not fit this template's list, so it is checked before use and restarts at the
    // first picture.
    if (frame < 0 || frame >= count) {
        frame = 0;
    } else {
        const int64_t now = Utils::CurrentTimeMillis();
        if (now - timeFrame >= 100) {
            timeFrame = now;
            frame = frame + 1 < count ? frame + 1 : 0;
        }
    }
    iconPaint = icons[static_cast<size_t>(frame)];
}

void Monster::UpdateMove() {
    try {
        const MonsterTemplate& t = *template_;
        const int64_t now = Utils::CurrentTimeMillis();
        switch (t.type) {
            case MonsterMoveType::STAND: {
                if (now - lastTimeFrame > 40) {
                    lastTimeFrame = now;
                    if (++frameTick >= 31) frameTick = 0;
                }
                // Of the ticks 0 to 30, 0-4, 15-19 and 30 show the first picture and 5-14 and
                // 20-29 the second.
                const size_t k = frameTick % 15 > 4 ? 1 : 0;
                // Fewer than two breathing pictures: the picture stays as it is.
                if (k < t.iconsMove.size()) iconPaint = t.iconsMove[k];
                return;
            }
            case MonsterMoveType::RUN:
                // The update that finds 41 ms gone only renews the stamp, with no step and no new
                // picture. With updates 20 ms apart, two step and the third rests.
                if (now - lastTimeFrame >= 41) {
                    lastTimeFrame = now;
                    return;
                }
                x += t.speed * dir;
                // The direction is set, not flipped, so a monster pushed outside its range still
                // heads back. The turn comes after the limit is passed: with spawn 100, reach 50
                // and speed 4, a step from 148 to 152 turns it left.
                if (x > xFirst + t.rangeMove) dir = -1;
                else if (x < xFirst - t.rangeMove) dir = 1;
                break;
            case MonsterMoveType::FLY:
                x += t.speed * dir;
                // Sideways steps come with every update, vertical ones only about every 100 ms,
                // which makes the bob slower than the flight.
                if (now - lastTimeFrame >= 101) {
                    lastTimeFrame = now;
                    y += t.speed * dirV;
                }
                if (x > xFirst + t.rangeMove) dir = -1;
                else if (x < xFirst - t.rangeMove) dir = 1;
                if (y > yFirst + t.rangeMove / 2) dirV = -1;
                else if (y < yFirst - t.rangeMove / 2) dirV = 1;
                break;
            default:
                break;
        }
        UpdateMoveFrame();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("monster move: ") + e.what());
    }
}

void Monster::UpdateInjure() {
    iconPaint = template_->iconInjure;
    --timeStatus;
    if (timeStatus > 0) return;
    // Health may have run out during the pose. The death then starts without StartDie, and
    // UpdateDead sets timeDie itself if it is still 0.
    if (isDie || hp <= 0) {
        status = MonsterStatus::START_DEAD;
    } else {
        timeStatus = 0;
        status = MonsterStatus::MOVE;
    }
}

void Monster::UpdateAttack() {
    iconPaint = template_->iconAttack;
    if (targets.empty()) {
        status = MonsterStatus::MOVE;
        return;
    }
    dir = targets.front().first->x > x ? 1 : -1;
    // Projectiles share ownership of their shooter, so a monster not held by a shared_ptr cannot
    // fire and its pending hits are dropped.
    auto self = weak_from_this().lock();
    // Taken out first: the projectiles own their targets from here on.
    auto pending = std::move(targets);
    // With the list empty, the next update returns to MOVE, so each hit is fired once.
    targets.clear();
    if (!self) return;
    auto& darts = MonsterManager::instance().darts;
    for (const auto& [target, damage] : pending) darts.push_back(std::make_shared<MonsterDart>(self, target, damage));
}

void Monster::UpdateDead() {
    iconPaint = template_->iconInjure;
    const int64_t now = Utils::CurrentTimeMillis();
    if (timeDie == 0) {
        timeDie = now;
        return;
    }
    const int64_t e = now - timeDie;
    if (e <= 499) {
        if (template_->type == MonsterMoveType::FLY) {
            if (e <= 99) {
                // The body is thrown back and up faster with time: 4 pixels per update at 20 ms,
                // 19 at 95 ms. After that it falls, 20 pixels per update at 200 ms, until it meets
                // a wall.
                const int q = static_cast<int>(e / 5);
                x -= dir * q;
                y -= q;
            } else if (!Map::IsWall(x, y)) {
                x -= 3 * dir;
                y += static_cast<int>(e / 10);
            }
        } else {
            x -= 3 * dir;
            // The shake is 0 to 12 pixels, up in the first half of each 100 ms and down in the
            // second: at 123 ms, 123 % 5 = 3 gives 9 pixels up.
            const int jitter = 3 * static_cast<int>(e % 5);
            if (e % 100 <= 49) y -= jitter;
            else if (!Map::IsWall(x, y)) y += jitter;
        }
        return;
    }
    if (MapScene* scene = MapScene::Current()) {
        // Without the explosion's frame set the monster still goes.
        if (auto boom = EffectLoop::At(17, 1, x, y - h / 2, StaticObj::VCENTER_HCENTER, 0))
            scene->effects.push_back(std::move(boom));
    }
    // Moved away only now, because the explosion above needed the place of death.
    x = y = -100;
    status = MonsterStatus::DEAD;
    timeStatus = 0;
    if (IsFocusOfMe()) Player::me->monsterFocus.reset();
}

void Monster::Paint(MyGraphics& g) {
    if (!IsPaint() || status == MonsterStatus::DEAD) return;
    try {
        // The chocolate state hides only the monster's own picture; effects and the focus marks
        // are still drawn.
        if (!isChocolate)
            GraphicManager::instance().Draw(g, iconPaint, x + template_->dx, y + template_->dy, dir != 1 ? 2 : 0,
                                            StaticObj::BOTTOM_HCENTER);
        // Walking by index with a copied pointer stays valid even if an effect changes the list
        // while painting.
        for (size_t i = 0; i < effects.size(); ++i) {
            if (auto effect = effects[i]) effect->Paint(g);
        }
        if (IsFocusOfMe()) PaintHp(g, x, y - h);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("monster paint: ") + e.what());
    }
}

void Monster::PaintHp(MyGraphics& g, int px, int py) {
    const char16_t* rank = nullptr;
    if (levelStatus == 3) rank = u"Tà Thần";
    else if (levelStatus == 2) rank = u"Thủ Lĩnh";
    else if (levelStatus == 1) rank = u"Tinh Ranh";
    if (rank && MyFont::text_red) MyFont::text_red->DrawString(g, rank, px, py - 20, 2, MyFont::text_grey);
    if (MapScene::imgSelect) g.DrawImage(MapScene::imgSelect, px, py - 10, StaticObj::BOTTOM_HCENTER);
}
