// The combat family: the server decides every hit, death and revival; these handlers show them on
// the map's characters and monsters (skill animations, facing, hit points with their fly texts,
// monster attacks, deaths and revivals, timed effects, the boss, duels and player-killing states).
#include <stdexcept>
#include <utility>
#include <vector>

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Commons/Utils.h"
#include "Controllers/Controller.h"
#include "Controllers/ControllerWorld.h"
#include "Effects/EffectFly.h"
#include "Effects/EffectTime.h"
#include "Entites/BigMonster.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Entites/Spaceship.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/StaticObj.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"

using namespace world_msg;

namespace {

// Turns one entity toward another.
void Face(Entity& who, const Entity& toward) { who.dir = who.x < toward.x ? 1 : -1; }

// Yellow for a critical hit, red otherwise. The text starts at the target's y less its height:
// with y 300 and h 40 it starts at 260.
void DamageText(GameScreen& screen, const Entity& target, int64_t damage, bool critical) {
    screen.StartFlyText(critical ? MyFont::text_fly_yellow : MyFont::text_fly_red, u"-" + Utils::GetMoneys(damage),
                        target.x, target.y - target.h, 0, -2);
}

void MissText(GameScreen& screen, const Entity& target) {
    screen.StartFlyText(MyFont::text_fly_white, PlayerText::miss, target.x, target.y - target.h, 0, -2);
}

// A player's attack on a monster: facing both ways is the caller's; focus and animation here.
void AttackMonster(Player& player, const std::shared_ptr<Monster>& monster, int paintId) {
    player.SetSkillPaint(paintId);
    // One focus at a time: the player focus is cleared so that the monster is the sole target.
    player.playerFocus = nullptr;
    player.monsterFocus = monster;
}

// A damage, then its critical flag only when the damage is above 0.
std::pair<int64_t, bool> ReadInjury(Message& msg) {
    // The flag is absent from the message when the damage is 0 or less; reading it anyway would
    // take a byte of something else or run past the end.
    const int64_t damage = msg.ReadLong();
    const bool critical = damage > 0 ? msg.ReadBool() : false;
    return {damage, critical};
}

}  // namespace

void Controller::PlayerAttack(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int attackerId = msg.ReadInt();
    const int kind = msg.ReadSByte();
    // The target id is in the message for kinds 0 and 1 only. For any other kind the next field is
    // already the skill paint, so this condition must match the branches below.
    const int targetId = kind == 0 || kind == 1 ? msg.ReadInt() : 0;
    const int paintId = msg.ReadShort();
    const std::shared_ptr<Player> player = screen.FindPlayerInMap(attackerId);
    // The own character is left alone here: its focus, facing and animation are not changed by
    // this message.
    if (!player || player == Player::me) return;
    if (kind == 1) {
        // A monster that is not on the map sets the focus to null, which also drops the earlier
        // target; the attacker then keeps its facing.
        player->monsterFocus = screen.FindMonsterInMap(targetId);
        if (player->monsterFocus) Face(*player, *player->monsterFocus);
        player->playerFocus = nullptr;
    } else if (kind == 0) {
        // The target may be the own character, so the lookup covers it as well as the map's
        // players.
        player->playerFocus = MeOrInMap(screen, targetId);
        if (player->playerFocus) Face(*player, *player->playerFocus);
        player->monsterFocus = nullptr;
    } else if (kind == -1) {
        player->playerFocus = nullptr;
        player->monsterFocus = nullptr;
    }
    // Runs for each kind, a kind with no branch above included; that one keeps both focuses as
    // they were.
    player->SetSkillPaint(paintId);
}

void Controller::MonsterSkill(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int monsterId = msg.ReadSByte();
    // With id -1 the handler stops at once and reads no player or paint.
    if (monsterId == -1) return;
    const auto monster = screen.FindMonsterInMap(monsterId);
    const auto player = screen.FindPlayerInMap(msg.ReadInt());
    const int paintId = msg.ReadShort();
    if (!monster || !player) return;
    // It is the player who acts: the player turns to the monster and plays the skill, while the
    // monster's facing and hit points stay as they are.
    Face(*player, *monster);
    AttackMonster(*player, monster, paintId);
}

void Controller::MonsterHit(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto monster = screen.FindMonsterInMap(msg.ReadSByte());
    const auto player = screen.FindPlayerInMap(msg.ReadInt());
    const int paintId = msg.ReadShort();
    const int64_t hp = msg.ReadLong();
    const int64_t damage = msg.ReadLong();
    // The flag follows any damage other than 0, while ReadInjury expects it only above 0. The two
    // tests are not interchangeable.
    const bool critical = damage != 0 ? msg.ReadBool() : false;
    if (!monster || !player) return;
    // Each turns to the other: a player at x 100 and a monster at 160 get dir 1 and -1. At equal x
    // both get -1.
    Face(*player, *monster);
    Face(*monster, *player);
    AttackMonster(*player, monster, paintId);
    // The server's value is taken as it is; the damage is used for the fly text and is never
    // subtracted here.
    monster->hp = hp;
    if (damage != 0)
        DamageText(screen, *monster, damage, critical);
    else
        MissText(screen, *monster);
}

void Controller::PlayerHitBy(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto victim = MeOrInMap(screen, msg.ReadInt());
    // The attacker is looked up among the map's players, the victim also as the own character. All
    // fields are read before either is tested.
    const auto attacker = screen.FindPlayerInMap(msg.ReadInt());
    const int paintId = msg.ReadShort();
    const auto [damage, critical] = ReadInjury(msg);
    if (!victim) return;
    // The damage is the server's word whether or not the attacker is still on the map.
    if (attacker) {
        Face(*attacker, *victim);
        attacker->SetSkillPaint(paintId);
        attacker->playerFocus = victim;
        attacker->monsterFocus = nullptr;
    }
    // Also called with damage 0, so a hit without damage still reaches the victim.
    victim->DoInjure(damage, critical);
}

void Controller::PlayerInjure(Message& msg) {
    const auto player = MeOrInMap(Screen(screenManager), msg.ReadInt());
    const auto [damage, critical] = ReadInjury(msg);
    if (player) player->DoInjure(damage, critical);
}

void Controller::MonsterHp(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto monster = screen.FindMonsterInMap(msg.ReadInt());
    const int64_t damage = msg.ReadLong();
    // Damage 0 is a miss and ends the message: no hit points or flag follow, and the monster's hp
    // stays as it was.
    if (damage == 0) {
        if (monster) MissText(screen, *monster);
        return;
    }
    const int64_t hp = msg.ReadLong();
    const bool critical = msg.ReadBool();
    if (!monster) return;
    monster->hp = hp;
    DamageText(screen, *monster, damage, critical);
}

void Controller::MonsterRevive(Message& msg) {
    const auto monster = Screen(screenManager).FindMonsterInMap(msg.ReadInt());
    const int levelStatus = msg.ReadSByte();
    const int64_t hp = msg.ReadLong();
    if (!monster) return;
    monster->levelStatus = levelStatus;
    // One number fills all three: 5000 makes the current, the maximum and the shown hit points
    // 5000, so the monster comes back full.
    monster->hp = monster->maxHp = monster->hpShow = hp;
    monster->isDie = false;
    // Back to its first position, wherever it died.
    monster->x = monster->xFirst;
    monster->y = monster->yFirst;
    monster->status = MonsterStatus::MOVE;
}

void Controller::MonsterAttack(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto monster = screen.FindMonsterInMap(msg.ReadInt());
    const int kind = msg.ReadSByte();
    const int targetId = msg.ReadInt();
    const int64_t damage = msg.ReadLong();
    if (!monster) return;
    std::shared_ptr<Entity> target;
    // Kind 0 aims at a player, the own one included; any other kind aims at a monster. With no
    // such target the attack is not shown.
    if (kind != 0)
        target = screen.FindMonsterInMap(targetId);
    else
        target = MeOrInMap(screen, targetId);
    if (target) monster->SetAttack(target, damage);
}

void Controller::MonsterDie(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto monster = screen.FindMonsterInMap(msg.ReadInt());
    // A monster already dead is skipped, so its death does not start twice and no second damage
    // text appears.
    if (!monster || monster->IsDead()) return;
    const int64_t damage = msg.ReadLong();
    const bool critical = msg.ReadBool();
    monster->StartDie();
    DamageText(screen, *monster, damage, critical);
}

void Controller::MonsterEffect(Message& msg) {
    const auto monster = Screen(screenManager).FindMonsterInMap(msg.ReadInt());
    if (!monster || monster->IsDead()) return;
    // Read before the call below, whose arguments have no fixed order of evaluation; the long
    // after it must be read second.
    const int templateId = msg.ReadShort();
    // The effect gets a plain pointer because the monster owns it through this list; an owning
    // pointer back would keep both alive for good.
    monster->effects.push_back(std::make_shared<EffectTime>(monster.get(), templateId, msg.ReadLong()));
}

void Controller::MonsterSetHp(Message& msg) {
    const auto monster = Screen(screenManager).FindMonsterInMap(msg.ReadInt());
    if (!monster) return;
    // The maximum comes first in the message, then the current value.
    const int64_t maxHp = msg.ReadLong();
    monster->hp = msg.ReadLong();
    monster->maxHp = maxHp;
    // Player::pet keeps hit points of its own, so when this monster is the pet, matched by id,
    // both values are copied there to keep the two in step.
    if (Player::pet && Player::pet->id == monster->id) {
        Player::pet->maxHp = monster->maxHp;
        Player::pet->hp = monster->hp;
    }
}

void Controller::MeDie(Message& msg) {
    Player& me = Me();
    const int x = msg.ReadShort();
    const int y = msg.ReadShort();
    // Set here for the own character; Revive clears it again. PlayerDie leaves this flag to others
    // alone and just starts the death.
    me.isDie = true;
    me.StartDie(x, y);
}

void Controller::PlayerDie(Message& msg) {
    const auto player = Screen(screenManager).FindPlayerInMap(msg.ReadInt());
    if (!player) return;
    // x gets a statement of its own so that it is read before y.
    const int x = msg.ReadShort();
    player->StartDie(x, msg.ReadShort());
}

void Controller::Revive(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto player = MeOrInMap(screen, msg.ReadInt());
    if (!player) return;
    const int x = msg.ReadShort();
    const int y = msg.ReadShort();
    const int64_t hp = msg.ReadLong();
    player->mp = msg.ReadLong();
    player->x = x;
    player->y = y;
    player->hp = hp;
    player->SetStatus(PlayerStatus::FALL);
    // What follows undoes the own character's death: the death command is hidden, the skills are
    // painted again, and keys and movement are unlocked. Another player needs none of it.
    if (player != Player::me) return;
    if (screen.cmdDie) screen.cmdDie->isShow = false;
    screen.isPaintSkill = true;
    Player::isLockKey = false;
    player->isLockMove = false;
    player->isDie = false;
}

void Controller::PlayerHp(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int id = msg.ReadInt();
    const auto player = MeOrInMap(screen, id);
    if (!player) return;
    const int64_t maxHp = msg.ReadLong();
    player->hp = msg.ReadLong();
    player->maxHp = maxHp;
    // The disciple can also be a player on the map under the same id; its separate record then
    // gets the same hit points.
    if (player != Player::me && Player::disciple && Player::disciple->id == id) {
        Player::disciple->maxHp = player->maxHp;
        Player::disciple->hp = player->hp;
    }
}

void Controller::ChargeEnd(Message& msg) {
    if (const auto player = Screen(screenManager).FindPlayerInMap(msg.ReadInt())) player->isCharge = false;
}

namespace {
// A player of the map by id, else the player still inside a spaceship.
std::shared_ptr<Player> InMapOrArriving(const GameScreen& screen, int id) {
    if (auto player = screen.FindPlayerInMap(id)) return player;
    // Players inside a spaceship are searched second, so a state sent before they are on the map
    // still reaches them.
    for (const auto& ship : screen.spaceships)
        if (ship && ship->player && ship->player->id == id) return ship->player;
    return nullptr;
}
}  // namespace

void Controller::TypePk(Message& msg) {
    const auto player = InMapOrArriving(Screen(screenManager), msg.ReadInt());
    // The value is read only when the player is found, here and in TypeFlag.
    if (player) player->typePk = msg.ReadSByte();
}

void Controller::TypeFlag(Message& msg) {
    const auto player = InMapOrArriving(Screen(screenManager), msg.ReadInt());
    if (player) player->typeFlag = msg.ReadSByte();
}

void Controller::Solo(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    Player& me = Me();
    const int a = msg.ReadInt();
    const int b = msg.ReadInt();
    int opponentId = 0;
    if (a == me.id || b == me.id) {
        // The opponent is whichever id is not the own: with a 5, b 9 and the own id 9 it is 5.
        opponentId = a == me.id ? b : a;
        const auto opponent = screen.FindPlayerInMap(opponentId);
        // An opponent who is not on the map ends the handler before the own state changes, so the
        // own character never enters a duel with nobody to focus.
        if (!opponent) return;
        opponent->typePk = 1;
        me.FocusManualTo(opponent);
    } else {
        // A duel between two others: each one found on the map is marked, and the own character is
        // not touched.
        for (const int id : {a, b})
            if (const auto player = screen.FindPlayerInMap(id)) player->typePk = 1;
        return;
    }
    me.typePk = 1;
    me.killId = opponentId;
    if (screen.cmdQues) screen.cmdQues->isShow = false;
}

void Controller::BigMonsterMsg(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    switch (msg.ReadSByte()) {
        case 0: {
            const auto boss = MakeMonster(1, msg.ReadShort());
            // The boss joins the list only after its body has been read, so a message that fails
            // midway leaves no half-filled monster on the map.
            ReadMonsterBody(msg, *boss);
            screen.monsters.push_back(boss);
            break;
        }
        case 1:
            RemoveMonster(screen, msg.ReadInt());
            break;
        case 2: {
            // The count sizes nothing: a count past the payload fails at its end.
            std::vector<std::pair<std::shared_ptr<Player>, int64_t>> hits;
            for (int n = msg.ReadSByte(); n > 0; --n) {
                // The damage is read even when the player is unknown; skipping it would shift each
                // later entry.
                const auto player = MeOrInMap(screen, msg.ReadInt());
                const int64_t damage = msg.ReadLong();
                if (player) hits.emplace_back(player, damage);
            }
            // With no known player hit, the boss does not start an attack.
            if (hits.empty()) break;
            if (const auto boss = screen.FindBigMonster()) boss->SetAttack(hits);
            break;
        }
        default:
            break;
    }
}

void Controller::EffectFlyMsg(Message& msg) {
    // Five shorts read one by one: as arguments of the call below their order would not be fixed,
    // and position and speed could be mixed up.
    const int imageId = msg.ReadShort();
    const int x = msg.ReadShort();
    const int y = msg.ReadShort();
    const int speedX = msg.ReadShort();
    const int speedY = msg.ReadShort();
    Screen(screenManager).effects.push_back(std::make_shared<EffectFly>(imageId, x, y, speedX, speedY));
}
