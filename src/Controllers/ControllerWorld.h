#pragma once
// What the handlers of the living map share: the game screen and the own character (a message
// that arrives without them fails), look-ups by id, and the vanish effect of an entity leaving.
// Each handler reads its fields before it changes anything: a cut message leaves the map as it was.
#include <memory>

#include "Entites/Monster.h"
#include "Entites/MonsterTemplate.h"

class GameScreen;
class ItemMap;
class Message;
class Player;
class ScreenManager;

namespace world_msg {

// The effect image played where an entity leaves the map.
constexpr int kVanishEffect = 17;

GameScreen& Screen(ScreenManager* sm);
Player& Me();
// The own character when the id is its own, else the player of the map with that id, or none.
std::shared_ptr<Player> MeOrInMap(const GameScreen& screen, int id);
std::shared_ptr<ItemMap> FindItemInMap(const GameScreen& screen, int id);
// The vanish effect played once at a map point, appended to the screen's free effects.
void Vanish(GameScreen& screen, int x, int y, int anchor);
// A monster of a kind byte (1 the boss, 2 a pet, else plain) and its fields after the template id.
std::shared_ptr<Monster> MakeMonster(int kind, int templateId);
// Reads from a message or a reader of the map information alike.
template <class In>
void ReadMonsterBody(In& in, Monster& monster) {
    if (monster.template_) monster.template_->LoadIcons();
    monster.id = in.ReadInt();
    monster.level = in.ReadShort();
    monster.levelStatus = in.ReadSByte();
    monster.xFirst = in.ReadShort();
    monster.yFirst = in.ReadShort();
    monster.maxHp = in.ReadLong();
    monster.hp = in.ReadLong();
    monster.SetStatusServer(in.ReadSByte());
    monster.x = monster.xFirst;
    monster.y = monster.yFirst;
    monster.dir = monster.id > 0 && monster.id % 2 == 1 ? 1 : -1;
    monster.hpShow = monster.hp;
}
// Removes the first monster of that id, with the vanish effect; none: nothing.
void RemoveMonster(GameScreen& screen, int id);
// A player's timed effects: a count, then template ids, each but -1 followed by its duration.
void ReadEffects(Message& msg, Player& player);

}  // namespace world_msg
