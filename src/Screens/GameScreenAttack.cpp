// The own character's attack: the rule that decides whether the current skill may be fired at the
// focus now (walking or stepping into range on the way), firing, choosing a skill, and one step of
// the automatic hunt. The server decides hits; the client only moves the character, reports its
// position and sends the skill's use. Targets are held by shared_ptr for the length of a step, so
// one the server removes meanwhile is never reached through a dangling pointer.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commons/Utils.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/InfoDlg.h"
#include "Entites/Monster.h"
#include "Entites/MonsterMoveType.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Models/Map.h"
#include "Models/MovePoint.h"
#include "Screens/GameScreen.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "Skills/SkillName.h"
#include "Skills/SkillTemplate.h"
#include "GraphicCustoms/Canvas.h"
#include "Displays/Overlays.h"

namespace {
// Melee distance kept from a monster (and from a player with a short skill), and from a player
// with a long one.
constexpr int kCloseRange = 60;
constexpr int kCloseRangeLong = 100;
// Skills reaching below this are short: the close range of a player fight is kCloseRange.
constexpr int kLongSkillReach = 151;
// A flying monster this far above or below is approached vertically first.
constexpr int kFlyingHeight = 30;
// An NPC's menu is asked for within this distance; farther away the character walks to it.
constexpr int kNpcMenuReach = 200;
constexpr int kMenuDelayTicks = 50;
// A player who may not be attacked shows his action button within this box.
constexpr int kQuesReachX = 60;
constexpr int kQuesReachY = 40;
// The hunt's focus is "far" past this distance on either axis.
constexpr int kHuntFar = 100;
// Skill templates the hunt never chooses: healing and one used on oneself.
constexpr int kHuntNeverSkill = 14;

int Dx(const Entity& a, const Entity& b) { return std::abs(a.x - b.x); }
int Dy(const Entity& a, const Entity& b) { return std::abs(a.y - b.y); }

// +1 when the target is left of the own character, else -1: offsets by it land on his side.
int OwnSide(const Entity& me, const Entity& target) { return target.x < me.x ? 1 : -1; }

void WalkTo(Player& me, int x, int y) { me.currentMovePoint = std::make_shared<MovePoint>(x, y); }

int TemplateId(const std::shared_ptr<Skill>& skill) { return skill && skill->template_ ? skill->template_->id : -1; }

// The current skill's reach in x and y; none when its tables hold no value for its level.
struct Reach {
    int dx, dy;
};
std::optional<Reach> ReachOf(const Skill& skill) {
    const std::optional<int> dx = skill.FindDx();
    const std::optional<int> dy = skill.FindDy();
    if (!dx || !dy) return std::nullopt;
    return Reach{*dx, *dy};
}

// Out of reach: walks to the point on the own side that the reach allows (or under the target
// when only the height is short) and answers true.
bool WalkIntoReach(Player& me, const Entity& target, const Reach& reach) {
    const int dx = Dx(me, target);
    if (dx <= reach.dx && Dy(me, target) <= reach.dy) return false;
    const int x = dx > reach.dx ? target.x + OwnSide(me, target) * (reach.dx - kCloseRange) : target.x;
    WalkTo(me, x, target.y);
    return true;
}

// Too close to fire: the character jumps back to `range` from the target on his own side, when
// he stands on ground that goes on there (or is in the air), and reports the position.
bool FireFromRange(Player& me, const Entity& target, int range) {
    const int side = OwnSide(me, target);
    if (Dx(me, target) > range) return true;
    const bool onGround = Map::IsWall(me.x, me.y + 3);
    if (onGround && !Map::IsWall(target.x + side * range, me.y + 3)) return true;
    me.x = target.x + side * range;
    me.dir = -side;
    Service::PlayerMove();
    return true;
}

template <class T>
bool OnMap(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// A target the server has taken off the map is no target: without this the character would go
// on walking to it and sending its attacks or pick-ups, and the hunt would hold on to it.
void ForgetRemovedFocus(const GameScreen& screen, Player& me) {
    if (me.monsterFocus && !OnMap(screen.monsters, me.monsterFocus)) me.monsterFocus = nullptr;
    if (me.npcFocus && !OnMap(screen.npcs, me.npcFocus)) me.npcFocus = nullptr;
    if (me.playerFocus && !OnMap(screen.players, me.playerFocus)) me.playerFocus = nullptr;
    if (me.itemFocus && !OnMap(screen.itemMaps, me.itemFocus)) me.itemFocus = nullptr;
}

}  // namespace

bool GameScreen::IsAttack() {
    const std::shared_ptr<Player> me = Player::me;
    if (!me) return false;
    const bool typing = (chatTxtField && chatTxtField->isShow) || (Overlays::clientInput && Overlays::clientInput->isShow);
    if (typing || InfoDlg::IsLock() || Player::isLockKey) return false;
    ForgetRemovedFocus(*this, *me);
    if (me->itemFocus) {
        PickItem();
        return false;
    }
    if (me->isBlind || me->isChocolate || me->isBindByAmulet) return false;
    const std::shared_ptr<Skill> skill = me->mySkill;
    const int skillId = TemplateId(skill);
    if (me->IsSkillUseAlone()) {
        if (skillId != SkillName::Vespera) return me->IsCanUseMySkill();
        return !me->playerFocus || me->IsCanAttack(me->playerFocus);
    }
    if (me->skillPaint) return false;
    if (const std::shared_ptr<Monster> m = me->monsterFocus) {
        if (m->IsDead() || !skill || skillId == SkillName::TRI_THUONG || !me->IsCanUseMySkill()) return false;
        me->dir = me->x < m->x ? 1 : -1;
        me->vx = 0;
        const std::optional<Reach> reach = ReachOf(*skill);
        if (!reach || WalkIntoReach(*me, *m, *reach)) return false;
        if (skillId == SkillName::TAI_TAO_NANG_LUONG) return true;
        const int dx = Dx(*me, *m);
        const int dy = Dy(*me, *m);
        if (dy > dx && dy > kFlyingHeight && m->template_ && m->template_->type == MonsterMoveType::FLY) {
            WalkTo(*me, me->x + me->dir, m->y);
            return false;
        }
        return FireFromRange(*me, *m, kCloseRange);
    }
    if (const std::shared_ptr<Npc> n = me->npcFocus) {
        n->dir = me->x < n->x ? -1 : 1;
        if (Dx(*me, *n) < kNpcMenuReach) {
            if (tMenuDelay == 0 && n->template_) {
                tMenuDelay = kMenuDelayTicks;
                InfoDlg::ShowWait();
                Service::PlayerMove();
                Service::OpenMenu(n->template_->id);
            }
        } else {
            WalkTo(*me, n->x + OwnSide(*me, *n) * (Utils::random(0, 19) + 20), n->y + 18);
        }
        return false;
    }
    const std::shared_ptr<Player> p = me->playerFocus;
    if (!p) return false;
    me->dir = me->x < p->x ? 1 : -1;
    if (!me->IsCanAttack(p)) {
        if (Dx(*me, *p) < kQuesReachX && Dy(*me, *p) < kQuesReachY && !p->isDisciple && !p->isBoss) {
            cmdQues->x = p->x;
            cmdQues->y = p->y - p->h - cmdQues->h - 50;
            cmdQues->isShow = true;
        } else {
            WalkTo(*me, p->x + OwnSide(*me, *p) * (Utils::random(0, 19) + 20), p->y);
        }
        return false;
    }
    if (!skill || !me->IsCanUseMySkill()) return false;
    me->vx = 0;
    const std::optional<Reach> reach = ReachOf(*skill);
    if (!reach || WalkIntoReach(*me, *p, *reach)) return false;
    if (skillId == SkillName::Vespera) return true;
    return FireFromRange(*me, *p, reach->dx < kLongSkillReach ? kCloseRange : kCloseRangeLong);
}

void GameScreen::DoFire() {
    const std::shared_ptr<Player> me = Player::me;
    if (!me || me->IsDead()) return;
    me->vx = 0;
    me->vy = 0;
    if (IsAttack() && me->IsCanUseMySkill()) me->UseMySkill();
}

void GameScreen::DoSelectSkill(const std::shared_ptr<Skill>& skill) {
    const std::shared_ptr<Player> me = Player::me;
    if (!me || me->isBlind || me->isChocolate || me->isBindByAmulet || !skill || me->skillPaint || me->dart) return;
    me->mySkill = skill;
    ForgetRemovedFocus(*this, *me);
    if (me->IsSkillUseAlone()) {
        me->vx = 0;
        me->vy = 0;
        if (me->IsCanUseMySkill()) me->UseMySkill();
        return;
    }
    const std::shared_ptr<Monster> m = me->monsterFocus;
    const std::shared_ptr<Player> p = me->playerFocus;
    if (!m && !p) return;
    if (m) {
        me->dir = me->x < m->x ? 1 : -1;
        if (m->IsDead()) return;
    }
    if (p) me->dir = me->x < p->x ? 1 : -1;
    DoFire();
}

namespace {
// The hunt's skill: of the six slots, a ready attack the character can pay for, the longest
// cool-down first (the first of equals kept).
std::shared_ptr<Skill> ChooseHuntSkill(const std::array<std::shared_ptr<CmdSkill>, 6>& keySkills, const Player& me) {
    std::shared_ptr<Skill> chosen;
    int64_t longest = 0;
    for (const auto& slot : keySkills) {
        const std::shared_ptr<Skill> skill = slot ? slot->skill : nullptr;
        if (!skill || !skill->template_ || skill->isPaintCanNotUse || !skill->template_->isProactive) continue;
        const int id = skill->template_->id;
        if (id == SkillName::TRI_THUONG || id == kHuntNeverSkill) continue;
        const std::optional<int64_t> cost = skill->FindKiCost(me.maxMp);
        if (!cost || *cost > me.mp) continue;
        const std::optional<int64_t> coolDown = skill->FindCoolDown(skill->level);
        if (!coolDown) continue;
        if (!chosen || *coolDown > longest) {
            chosen = skill;
            longest = *coolDown;
        }
    }
    return chosen;
}
}  // namespace

void GameScreen::AutoPlay() {
    const std::shared_ptr<Player> me = Player::me;
    if (!me || !(isCanAutoPlay || isAutoFindMob) || me->IsDead()) return;
    bool anyAlive = false;
    Walk(monsters, [&](const std::shared_ptr<Monster>& m) { anyAlive = anyAlive || !m->IsDead(); });
    if (!anyAlive) return;
    const bool low = me->hp <= me->maxHp / 5 || me->mp <= me->maxMp / 5;
    if (low && hpPoint >= 1 && Canvas::gameTick % 20 == 0) DoUseBean();
    me->playerFocus = nullptr;
    me->npcFocus = nullptr;
    ForgetRemovedFocus(*this, *me);
    if (me->monsterFocus && me->monsterFocus->IsDead()) me->monsterFocus = nullptr;
    if (!me->monsterFocus) {
        if (!isCanAutoPlay && isAutoPick) {
            SearchItem();
            if (me->itemFocus) {
                PickItem();
                SearchItem();
            }
        } else {
            me->itemFocus = nullptr;
        }
        if (!me->itemFocus) {
            if (const std::shared_ptr<Monster> m = FindMonster()) {
                me->FocusManualTo(m);
                if (isCanAutoPlay) {
                    me->x = m->x;
                    me->y = m->y;
                    Service::PlayerMove();
                }
            }
        }
    }
    std::shared_ptr<Monster> f = me->monsterFocus;
    if (f && !me->itemFocus && (Dx(*me, *f) > kHuntFar || Dy(*me, *f) > kHuntFar)) {
        const std::shared_ptr<Monster> m = FindMonster();
        if (m && m->id != f->id && Dx(*me, *m) < Dx(*me, *f)) {
            me->FocusManualTo(m);
            f = m;
        }
        if (!isCanAutoPlay) {
            // A wall in the way is passed over: the walk aims at the ground beyond it.
            if (f->x > me->x && me->dir == 1 && Map::IsWall(me->x + me->w, me->y - 1)) {
                const int x = me->x + me->w + 20;
                WalkTo(*me, x, GetYSd(x));
            } else if (f->x < me->x && me->dir == -1 && Map::IsWall(me->x - me->w, me->y - 1)) {
                const int x = me->x - me->w - 20;
                WalkTo(*me, x, GetYSd(x));
            } else {
                WalkTo(*me, f->x, f->y);
            }
            return;
        }
        me->x = f->x;
        me->y = f->y;
        Service::PlayerMove();
    }
    if (!me->monsterFocus || me->skillPaint || me->dart) return;
    if (const std::shared_ptr<Skill> skill = ChooseHuntSkill(keySkills, *me)) {
        DoSelectSkill(skill);
        DoFire();
    }
}

int GameScreen::GetYSd(int xSd) {
    constexpr int kFirst = 74;
    constexpr int kStep = 24;
    constexpr int kTries = 90;
    int y = kFirst;
    for (int i = 0; i < kTries; ++i, y += kStep)
        if (Map::IsWall(xSd, y)) return y - 2;
    return y - kStep;
}
