// Targeting and skill use of a character: the own character's automatic target search and key
// cycling, the attack rule between characters, the use of the current skill, the playing of skill
// animations with their projectiles, and taking damage.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>

#include "Commons/PlayerText.h"
#include "Commons/Saturate.h"
#include "Commons/Utils.h"
#include "Entites/ItemMap.h"
#include "Models/MapScene.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Entites/WorldScreens.h"
#include "Frames/Frame.h"
#include "GraphicCustoms/MyFont.h"
#include "Models/Map.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "Skills/SkillDart.h"
#include "Skills/SkillManager.h"
#include "Skills/SkillName.h"
#include "Skills/SkillPaint.h"
#include "GraphicCustoms/Canvas.h"

namespace {
MapScene* Screen() { return MapScene::Current(); }

// The notice that the KI is short for the skill (an error line).
void TellNotEnoughMp() {
    if (WorldScreens* screens = WorldScreens::Current()) screens->AddInfo(PlayerText::NOT_ENOUGH_MP, 0);
}

// The larger of the two axis gaps, not the straight line: 30 across and 40 down is 40, not 50.
int Distance(const Entity& a, const Entity& b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// A rectangle of world pixels, bounds included.
struct Area {
    int left, right, top, bottom;
    // Tests the entity's own point, not its body box, so a body may overlap the edge and still be
    // outside.
    bool Holds(const Entity& e) const { return left <= e.x && e.x <= right && top <= e.y && e.y <= bottom; }
};

// The nearest candidate of one kind; the first found wins ties.
template <class T>
struct Nearest {
    std::shared_ptr<T> best;
    // -1 means nothing was offered; SearchFocus skips such a kind when it compares the four.
    int distance = -1;
    void Offer(const std::shared_ptr<T>& candidate, int d) {
        if (!candidate) return;
        if (distance == -1 || d < distance) {
            best = candidate;
            distance = d;
        }
    }
};

}  // namespace

// ---- Targeting ----

void Player::clearFocus(int index) {
    // The numbers match the order of the distances array in SearchFocus, so both must change
    // together. The kept target is not checked and may itself be null; an index outside 0 to 3
    // changes nothing.
    switch (index) {
        case 0:
            npcFocus.reset();
            playerFocus.reset();
            itemFocus.reset();
            break;
        case 1:
            monsterFocus.reset();
            playerFocus.reset();
            itemFocus.reset();
            break;
        case 2:
            monsterFocus.reset();
            npcFocus.reset();
            itemFocus.reset();
            break;
        case 3:
            monsterFocus.reset();
            npcFocus.reset();
            playerFocus.reset();
            break;
        default:
            break;
    }
}

// Null leaves the targets as they were. The manual flag makes SearchFocus hold this choice while
// it stays in view, instead of replacing it with something nearer.
void Player::FocusManualTo(const std::shared_ptr<Entity>& entity) {
    if (!entity) return;
    if (auto mob = std::dynamic_pointer_cast<Monster>(entity)) {
        monsterFocus = mob;
        clearFocus(0);
    } else if (auto npc = std::dynamic_pointer_cast<Npc>(entity)) {
        npcFocus = npc;
        clearFocus(1);
    } else if (auto player = std::dynamic_pointer_cast<Player>(entity)) {
        playerFocus = player;
        clearFocus(2);
    } else if (auto item = std::dynamic_pointer_cast<ItemMap>(entity)) {
        itemFocus = item;
        clearFocus(3);
    }
    isManualFocus = true;
}

bool Player::IsCanAttack(const std::shared_ptr<Player>& player) const {
    // Nobody may attack themselves, and the own character is refused as a target whoever asks.
    if (!player || player.get() == this || player == me || !mySkill || !mySkill->template_) return false;
    // This skill is accepted before the death check, so it may be aimed at a dead character too.
    if (mySkill->template_->id == SkillName::TRI_THUONG) return true;
    if (player->IsDead()) return false;
    // A duel needs both sides in type 1 and this character's killId on the other. With another
    // duellist the answer falls to the rules below, where flags may still allow it.
    if (typePk == 1 && player->typePk == 1) {
        if (killId == player->id) return true;
    } else if (player->typePk == 3) {
        return true;
    }
    // On these two maps only the rules above count: the duel and the type 3 target still pass,
    // while type 2 and flags do not.
    if (Map::mapId == 0 || Map::mapId == 22) return false;
    if (typePk == 2 || player->typePk == 2) return true;
    // Both must carry a flag. Flags 3 and 5 may fight, 3 and 3 may not, but 1 and 1 may; with 0 on
    // either side the answer is no.
    return typeFlag > 0 && player->typeFlag > 0 && (typeFlag != player->typeFlag || typeFlag == 1);
}

// First come the waits and the reasons to keep the present target, then the kinds in the order
// NPC, item, monster, character. A present target still in its window ends the search; otherwise
// each kind offers its nearest candidate and the nearest of all wins.
void Player::SearchFocus() {
    MapScene* screen = Screen();
    if (!screen) return;
    // A target that dies cuts a long wait short: 100 left becomes 5, so the search resumes after
    // five more countdown frames.
    if (monsterFocus && monsterFocus->hp <= 0 && timeFocusToMob >= 6) {
        timeFocusToMob = 5;
        return;
    }
    // The wait is renewed on each such frame, so the target also holds for a while after the skill
    // or projectile has ended.
    if (skillPaint || dart) {
        timeFocusToMob = 100;
        return;
    }
    if (timeFocusToMob >= 1) {
        --timeFocusToMob;
        return;
    }
    // Searches run on odd ticks only, which halves their cost.
    if (Canvas::gameTick % 2 == 0) return;
    // An attackable character stays the target however far away it is; no window is tested here.
    if (playerFocus && IsCanAttack(playerFocus)) return;
    if (screen->isAutoPlay && (screen->isCanAutoPlay || screen->isAutoFindMob)) return;

    if (isManualFocus) {
        // A hand-picked target is kept while it is in view, though a dead monster is not. Once it
        // is lost, the flag drops and the automatic search goes on in this same frame.
        const Area view{screen->cmx - 10, screen->cmx + Canvas::w + 10, screen->cmy, screen->cmy + Canvas::h + 10};
        const bool kept = (monsterFocus && !monsterFocus->IsDead() && view.Holds(*monsterFocus)) ||
                          (npcFocus && view.Holds(*npcFocus)) || (playerFocus && view.Holds(*playerFocus)) ||
                          (itemFocus && view.Holds(*itemFocus));
        if (kept) return;
        isManualFocus = false;
    }

    const Area near{x - 160, x + 160, y - 60, y + 60};
    Nearest<Npc> npc;
    // Returning here means that even a closer monster cannot take the focus from an NPC still in
    // the window.
    if (npcFocus && near.Holds(*npcFocus)) {
        clearFocus(1);
        return;
    }
    npcFocus.reset();
    if (isSelectNpc)
        for (size_t i = 0; i < screen->npcs.size(); ++i) {
            const auto candidate = screen->npcs[i];
            if (candidate && near.Holds(*candidate)) npc.Offer(candidate, Distance(*this, *candidate));
        }

    Nearest<ItemMap> item;
    if (itemFocus && near.Holds(*itemFocus)) {
        clearFocus(3);
        return;
    }
    // This has to be read before the reset, after which it would always be false.
    const bool hadItem = itemFocus != nullptr;
    itemFocus.reset();
    if (isSelectItemMap) {
        // Without an earlier item target an item is picked only when the character stands on it.
        const Area itemArea = hadItem ? near : Area{x - 48, x + 48, y - 48, y + 48};
        for (size_t i = 0; i < screen->itemMaps.size(); ++i) {
            const auto candidate = screen->itemMaps[i];
            if (candidate && itemArea.Holds(*candidate)) item.Offer(candidate, Distance(*this, *candidate));
        }
    }

    // Without a current skill (or a reach value) the window is the one of a reach of 0.
    int reachX = 0, reachY = 0;
    if (mySkill) {
        const std::optional<int> dx = mySkill->FindDx();
        const std::optional<int> dy = mySkill->FindDy();
        if (dx && dy) {
            reachX = *dx;
            reachY = *dy;
        }
    }
    // The window reaches further up than down, and the lower side is capped at 180. A reach of 0,
    // 0 gives 90 to each side, 180 up and 120 down; a reach of 50, 100 gives 140, 280 and 180,
    // since 220 is over the cap.
    const Area fight{x - (reachX + 90), x + (reachX + 90), y - (reachY + 180), std::min(y + reachY + 120, y + 180)};

    Nearest<Monster> mob;
    if (monsterFocus && !monsterFocus->IsDead() && fight.Holds(*monsterFocus)) {
        clearFocus(0);
        return;
    }
    monsterFocus.reset();
    if (isSelectMonster)
        for (size_t i = 0; i < screen->monsters.size(); ++i) {
            const auto candidate = screen->monsters[i];
            // Monster pets are passed over here, although the key cycling does not filter them
            // out.
            if (!candidate || std::dynamic_pointer_cast<MonsterPet>(candidate)) continue;
            if (fight.Holds(*candidate)) mob.Offer(candidate, Distance(*this, *candidate));
        }

    Nearest<Player> character;
    if (!(screen->isCanAutoPlay && screen->isAutoPlay)) {
        if (playerFocus && fight.Holds(*playerFocus)) {
            clearFocus(2);
            return;
        }
        const bool hadPlayer = playerFocus != nullptr;
        playerFocus.reset();
        for (size_t i = 0; i < screen->players.size(); ++i) {
            const auto candidate = screen->players[i];
            if (!candidate || !fight.Holds(*candidate)) continue;
            // Disciples are considered only if a character was already the target when this search
            // began.
            if (!hadPlayer && candidate->isDisciple) continue;
            // With isSelectEnemy on, only attackable characters count and isSelectPlayer no longer
            // matters.
            const bool chosen = (isSelectEnemy && IsCanAttack(candidate)) || (isSelectPlayer && !isSelectEnemy);
            if (chosen) character.Offer(candidate, Distance(*this, *candidate));
        }
    }

    // All four are stored first, then clearFocus strips the losers. If nothing was found they are
    // all null, which drops the old target.
    monsterFocus = mob.best;
    npcFocus = npc.best;
    playerFocus = character.best;
    itemFocus = item.best;
    const int distances[4] = {mob.distance, npc.distance, character.distance, item.distance};
    int winner = -1;
    for (int kind = 0; kind < 4; ++kind) {
        if (distances[kind] == -1) continue;
        // The strict comparison lets the lower kind win a tie: distances of -1, 55, 40 and 40
        // choose kind 2, the character, over the item.
        if (winner == -1 || distances[kind] < distances[winner]) winner = kind;
    }
    if (winner != -1) clearFocus(winner);
    if (playerFocus && IsCanAttack(playerFocus)) {
        npcFocus.reset();
        itemFocus.reset();
    }
}

// Gathers what is in view in a fixed order, characters, items, monsters, NPCs, and moves to the
// entry after the present target. The list is rebuilt at each key press.
void Player::FindNextFocusByKey() {
    if (skillPaint) return;
    MapScene* screen = Screen();
    if (!screen) return;
    screen->HideQuestion();
    focus.clear();
    // The bounds lie 10 pixels inside the screen, so something right at the edge is not chosen.
    const Area view{screen->cmx + 10, screen->cmx + Canvas::w - 10, screen->cmy + 10,
                    screen->cmy + Canvas::h - 10};
    size_t next = std::numeric_limits<size_t>::max();
    auto collect = [&](const std::shared_ptr<Entity>& entity, const Entity* current) {
        if (!entity || !view.Holds(*entity)) return;
        focus.push_back(entity);
        // After the push the size is the index of the following entry. If the target is the last
        // of three, next is 3, which is not below the size, so the choice wraps to the front. A
        // target not in the list leaves next at the maximum, with the same result.
        if (entity.get() == current) next = focus.size();
    };
    for (size_t i = 0; i < screen->players.size(); ++i) {
        const auto candidate = screen->players[i];
        if (candidate && ((isSelectEnemy && IsCanAttack(candidate)) || (isSelectPlayer && !isSelectEnemy)))
            collect(candidate, playerFocus.get());
    }
    if (isSelectItemMap)
        for (size_t i = 0; i < screen->itemMaps.size(); ++i) collect(screen->itemMaps[i], itemFocus.get());
    if (isSelectMonster)
        for (size_t i = 0; i < screen->monsters.size(); ++i) collect(screen->monsters[i], monsterFocus.get());
    if (isSelectNpc)
        for (size_t i = 0; i < screen->npcs.size(); ++i) collect(screen->npcs[i], npcFocus.get());
    if (focus.empty()) {
        monsterFocus.reset();
        npcFocus.reset();
        playerFocus.reset();
        itemFocus.reset();
        return;
    }
    FocusManualTo(next < focus.size() ? focus[next] : focus.front());
}

// ---- Skill use ----

std::optional<int64_t> Player::GetManaUseSkill() const {
    if (!mySkill || !mySkill->template_) return std::nullopt;
    return mySkill->FindKiCost(maxMp);
}

bool Player::IsCanUseSkill() const {
    const std::optional<int64_t> cost = GetManaUseSkill();
    // An unknown cost counts as a refusal.
    return cost && mp >= *cost;
}

// Only the presence of a cool-down is checked here; whether it has run out is tested in
// UseMySkill.
bool Player::IsCanUseMySkill() const {
    if (!mySkill || !mySkill->template_ || mySkill->level == 0) return false;
    // A damaged table without the cost or the cool-down at this level: never used for free.
    const std::optional<int> cost = mySkill->FindManaUse(mySkill->level);
    if (!cost || !mySkill->FindCoolDown(mySkill->level)) return false;
    bool enough = true;
    // Type 0 compares points; type 1 compares whole percents of maxMp, so 299 of 1000 is 29 and
    // fails a cost of 30. Other types pass without a comparison. The 128-bit product keeps a large
    // mp from overflowing when multiplied by 100.
    if (mySkill->template_->typeMana == 0) {
        enough = mp >= *cost;
    } else if (mySkill->template_->typeMana == 1) {
        // Without a known maximum the share of KI cannot be told: the skill cannot be used.
        enough = maxMp > 0 && static_cast<__int128>(mp) * 100 / maxMp >= *cost;
    }
    if (!enough) TellNotEnoughMp();
    return enough;
}

bool Player::IsSkillUseAlone() const { return mySkill && mySkill->template_ && mySkill->template_->type == 1; }

void Player::UseMySkill() {
    if (hp <= 0 || !mySkill) return;
    const int64_t now = Utils::CurrentTimeMillis();
    // With a use at 10000 and a cool-down of 500, calls are refused up to 10499 and accepted from
    // 10500.
    if (now < mySkill->timeCanUse) return;
    // Without its cost or cool-down the skill is not used: it would fire for free and at once.
    const std::optional<int64_t> cost = GetManaUseSkill();
    const std::optional<int64_t> coolDown = mySkill->FindCoolDown(mySkill->level);
    if (!cost || !coolDown) return;
    // The refusals all stand before the payment, so a refused use costs no KI and starts no
    // cool-down.
    if (mp < *cost) {
        TellNotEnoughMp();
        return;
    }
    // Costs come from the server's tables: paying one saturates rather than wrapping.
    mp = saturate::Sub(mp, *cost);
    mySkill->timeCanUse = now + *coolDown;
    // A character target goes before a monster; with neither, the attack starts with a null
    // target.
    if (playerFocus) SetAttack(playerFocus);
    else SetAttack(monsterFocus);
}

void Player::SetAttack(const std::shared_ptr<Entity>& target) {
    if (!mySkill) return;
    // Only the own character's use is sent to the server; for the others this just starts the
    // animation.
    if (IsMe()) Service::UseSkill(mySkill, target);
    SetSkillPaint(mySkill->GetSkillPaint());
}

void Player::SetSkillPaint(int paintId) { SetSkillPaint(SkillManager::instance().FindPaint(paintId)); }

void Player::SetSkillPaint(const std::shared_ptr<SkillPaint>& paint) {
    if (!paint) return;
    // UpdateSkill writes the step index, times and loop counters into the animation, so characters
    // sharing the table's object would drive each other's progress.
    auto copy = paint->Clone();
    // Decided once at the start: it selects the flying or standing action key and the status that
    // follows the last step, even if the character lands meanwhile.
    copy->isFly = !IsWallBottom();
    isCharge = std::any_of(copy->info.begin(), copy->info.end(),
                           [](const auto& step) { return step && step->timeOut != -1; });
    skillPaint = copy;
    SetStatus(PlayerStatus::ACTION);
    // The targeted monster is turned to face this character.
    if (monsterFocus) monsterFocus->dir = monsterFocus->x < x ? 1 : -1;
    if (copy->id == 36) {
        if (MapScene* screen = Screen()) {
            screen->dem = 0;
            screen->isUseFreez = true;
        }
    }
}

// Each frame shows the current step's pose, advances its effect icons, and then either holds the
// step or moves on. A time-out, remaining effect loops or a line projectile can hold it; running
// past the last step ends the animation.
void Player::UpdateSkill() {
    // The animation may end (and be dropped) during this frame; keep it alive until the frame ends.
    const std::shared_ptr<SkillPaint> paint = skillPaint;
    if (!paint) return;
    if (paint->index < 0 || paint->index >= static_cast<int>(paint->info.size())) {
        SetStatus(paint->isFly ? PlayerStatus::FALL : PlayerStatus::STAND);
        skillPaint.reset();
        vx = 0;
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    // A time of 0 marks an animation not yet begun; stamping it now makes the first step's
    // time-out count from its first frame.
    if (paint->updateTime == 0) paint->updateTime = now;
    const std::shared_ptr<SkillPaintInfo> step = paint->info[static_cast<size_t>(paint->index)];
    // An empty step is skipped but still takes one frame.
    if (!step) {
        paint->updateTime = now;
        ++paint->index;
        return;
    }
    const size_t k = paint->isFly ? 1 : 0;
    if (k < step->action.size()) {
        const int key = step->action[k];
        ShowActionPose(key);
    }
    const bool hasTimeOut = step->timeOut != -1;
    for (const auto& effect : step->effects) {
        // An icon advances only when more than 10 ms have passed since its last change.
        if (!effect || now - effect->updateTime <= 10) continue;
        effect->updateTime = now;
        const int count = effect->effectInfo ? static_cast<int>(effect->effectInfo->icons.size()) : 0;
        // With three icons the index goes 0, 1, 2 and then falls to the restart rules below, as
        // does an effect with no icons at once.
        if (effect->index < count - 1) {
            ++effect->index;
            continue;
        }
        if (hasTimeOut) {
            effect->index = 0;
            if (effect->loop >= 1) --effect->loop;
        } else if (effect->loop >= 1) {
            effect->index = 0;
            --effect->loop;
        } else if (effect->loop == -1) {
            effect->index = 0;
        } else if (effect->loop == 0 && step->dart) {
            effect->index = 0;
        }
    }
    if (hasTimeOut) {
        // A time-out of 500 begun at 1000 holds the step through 1500. Clearing isCharge releases
        // it early.
        if (isCharge && now - paint->updateTime <= step->timeOut) return;
    } else if (std::any_of(step->effects.begin(), step->effects.end(),
                           [](const auto& e) { return e && e->loop >= 1; })) {
        return;
    }
    // Only one projectile exists at a time. Its start is mirrored by the facing: a bullet dx of 20
    // with dir -1 begins at x - 20.
    if (step->dart && !dart) {
        dart = std::make_shared<SkillDart>(this, step->dart,
                                           x + dir * step->dart->bullet.dx, y + step->dart->bullet.dy);
    }
    // A line projectile keeps the step in place until EndDart drops both; with other kinds the
    // steps go on while it flies.
    if (dart && dart->template_ && dart->template_->isLine) return;
    // The next step's time-out counts from this moment, not from the start of the animation.
    paint->updateTime = now;
    ++paint->index;
}

std::shared_ptr<Figure> Player::DartAim() const {
    if (monsterFocus) return monsterFocus;
    return playerFocus;
}

void Player::ReportDartHit(const std::shared_ptr<Figure>& hit) {
    // Projectiles of other characters report nothing, so one hit is not sent on their behalf.
    if (IsMe()) Service::Attack(std::dynamic_pointer_cast<Entity>(hit));
}

std::shared_ptr<SkillDart> Player::EndDart() {
    // The projectile is handed to the caller instead of being destroyed here, so one that ends
    // itself can finish its own method.
    std::shared_ptr<SkillDart> released = std::move(dart);
    dart.reset();
    skillPaint.reset();
    // A dead character keeps its status, so the dying steps are not replaced by standing or
    // falling.
    if (!IsDead()) SetStatus(IsWallBottom() ? PlayerStatus::STAND : PlayerStatus::FALL);
    return released;
}

void Player::UpdateDart() {
    // Stop drops the projectile from this character; keep it alive until its frame ends.
    const std::shared_ptr<SkillDart> running = dart;
    if (!running) return;
    running->Update();
    // The member is tested again because the update above may have ended the projectile.
    if (IsMe() && IsDead() && dart) dart->Stop();
}

// ---- Damage ----

void Player::DoInjure(int64_t damage, bool isCritical) {
    // Damage comes from the server: far-off values saturate rather than wrapping.
    hp = std::max<int64_t>(saturate::Sub(hp, damage), 0);
    // Reaching 0 hp does not start the dying here; for other characters Update does so on its next
    // run.
    MapScene* screen = Screen();
    if (damage > 0) {
        if (screen)
            screen->StartFlyText(isCritical ? MyFont::text_fly_yellow : MyFont::text_fly_red,
                                 u"-" + Utils::GetMoneys(damage), x, y - h, 0, -2);
        // Update counts this down by one per frame and shows the hurt pose meanwhile; a miss
        // leaves it alone.
        timeInjure = 10;
    } else if (screen) {
        screen->StartFlyText(MyFont::text_fly_white, PlayerText::miss, x, y - h, 0, -2);
    }
    if (isDie) {
        isDie = false;
        isLockKey = false;
    }
}
