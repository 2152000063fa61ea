// The own character's hunt helpers: the next monster to hunt, the bean that restores hit points
// and mana, and the items it may pick up. Everything is looked up in the map's lists at the time
// of use, so an entity the server removes is never reached through a stale pointer.
#include <cstdlib>

#include "Commands/CmdBean.h"
#include "Engine/Clock.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/MovePoint.h"
#include "Screens/GameScreen.h"
#include "Services/Service.h"
#include "Sounds/SoundMn.h"

namespace {
// The reach is tested on each axis separately: an item 50 away in both x and y can be picked, one
// 51 away in either cannot.
constexpr int kPickReach = 50;
constexpr int kItemSearchRange = 500;
}  // namespace

// While isCanAutoPlay is set, the first living monster of level status 2, then of status 1, wins
// by list order whatever its distance, if the flag for that status is on. Otherwise, or when none
// is found, the nearest by x among the allowed statuses is returned, or null.
std::shared_ptr<Monster> GameScreen::FindMonster() const {
    const Player* me = Player::me.get();
    if (!me) return nullptr;
    auto candidate = [](const std::shared_ptr<Monster>& m) {
        return m && !std::dynamic_pointer_cast<MonsterPet>(m) && !m->IsDead() && m->hp > 0;
    };
    if (isCanAutoPlay) {
        for (int wanted : {2, 1}) {
            if ((wanted == 2 && !isAttackThuLinh) || (wanted == 1 && !isAttackTinhAnh)) continue;
            for (const auto& m : monsters)
                if (candidate(m) && m->levelStatus == wanted) return m;
        }
    }
    std::shared_ptr<Monster> nearest;
    // The start value is also a limit: a monster 9999 or more away in x is not chosen. Of two
    // equally near ones the earlier in the list stays.
    int best = 9999;
    for (const auto& m : monsters) {
        if (!candidate(m)) continue;
        const bool allowed = m->levelStatus == 0 || (m->levelStatus == 2 && isAttackThuLinh) ||
                             (m->levelStatus == 1 && isAttackTinhAnh);
        const int dx = std::abs(me->x - m->x);
        if (allowed && dx < best) {
            best = dx;
            nearest = m;
        }
    }
    return nearest;
}

void GameScreen::DoUseBean() {
    Player* me = Player::me.get();
    if (!me || !cmdBean) return;
    const int64_t now = engine::Clock::NowMillis();
    if (now - cmdBean->lastTimeUseBean < CmdBean::kCoolDownMillis) return;
    // Empty slots are skipped but still counted, because the request names the bean by its index
    // in the bag.
    for (size_t i = 0; i < me->itemsBag.size(); ++i) {
        const auto& item = me->itemsBag[i];
        if (!item || !item->template_ || item->template_->type != kBeanItemType) continue;
        // The cooldown starts only when a bean is found, so a bag without one leaves it untouched.
        cmdBean->lastTimeUseBean = now;
        Service::ItemAction(Service::ACTION_USE_ITEM, static_cast<int>(i));
        SoundMn::eatPeans();
        return;
    }
}

void GameScreen::SearchItem() {
    Player* me = Player::me.get();
    if (!me || me->itemFocus) return;
    std::shared_ptr<ItemMap> nearest;
    int best = 99999;
    for (const auto& item : itemMaps) {
        // An item with playerId -1 passes for anyone; any other id must be the own character's.
        if (!item || (item->playerId != -1 && item->playerId != me->id)) continue;
        const int dx = std::abs(item->x - me->x);
        if (dx < kItemSearchRange && dx < best) {
            best = dx;
            nearest = item;
        }
    }
    if (nearest) me->FocusManualTo(nearest);
}

void GameScreen::PickItem() {
    Player* me = Player::me.get();
    if (!me || !me->itemFocus) return;
    const std::shared_ptr<ItemMap> item = me->itemFocus;
    me->dir = me->x > item->x ? -1 : 1;
    // Out of reach, only a move point is set, and picking takes a later call. With the character
    // at x 100 and the item at 160, the gap of 60 makes it walk.
    if (std::abs(me->x - item->x) <= kPickReach && std::abs(me->y - item->y) <= kPickReach)
        Service::PickItem(item->id);
    else
        me->currentMovePoint = std::make_shared<MovePoint>(item->x, item->y);
}
