// The entities family: monsters, other players, NPCs and map items entering, leaving and moving on
// the current map, and the changes of look, level and state the server sends about them.
#include <stdexcept>
#include <string>

#include "Commons/Saturate.h"
#include "Controllers/Controller.h"
#include "Controllers/ControllerWorld.h"
#include "Dialogs/InfoDlg.h"
#include "Effects/EffectLoop.h"
#include "Effects/EffectTime.h"
#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Npc.h"
#include "Entites/NpcManager.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Items/ItemTemplate.h"
#include "Models/Clan.h"
#include "Frames/FrameManager.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Sounds/SoundMn.h"
#include "Commons/Utils.h"

namespace world_msg {

// Throws instead of returning null, so a handler that starts with this call fails before it
// changes anything and can then use the reference without a check.
GameScreen& Screen(ScreenManager* sm) {
    if (!sm || !sm->gameScreen) throw std::runtime_error("no game screen");
    return *sm->gameScreen;
}

// Same contract as Screen for the own character: the handler ends with an exception when there is
// none yet.
Player& Me() {
    if (!Player::me) throw std::runtime_error("no own character");
    return *Player::me;
}

// The own character is tried first, straight from Player::me, so messages about him work whether
// or not the screen's player list holds him. Null means that the id is unknown here, and callers
// must test for it.
std::shared_ptr<Player> MeOrInMap(const GameScreen& screen, int id) {
    if (Player::me && Player::me->id == id) return Player::me;
    return screen.FindPlayerInMap(id);
}

// Null entries are skipped and the first match wins; null comes back when the item has already
// left the map.
std::shared_ptr<ItemMap> FindItemInMap(const GameScreen& screen, int id) {
    for (const auto& item : screen.itemMaps)
        if (item && item->id == id) return item;
    return nullptr;
}

// Shared by monsters, players and NPCs; the caller picks the point and the anchor. It only adds
// the picture, so taking the entity out of its list stays the caller's job.
void Vanish(GameScreen& screen, int x, int y, int anchor) {
    // The picture is decoration: without it the entity still leaves and the message goes on.
    if (auto loop = EffectLoop::At(kVanishEffect, 1, x, y, anchor, 0)) screen.effects.push_back(loop);
}

// Wire form: a signed byte count, then per effect a short id and, unless the id is -1, a long. A
// zero or negative count reads nothing.
void ReadEffects(Message& msg, Player& player) {
    // The count sizes nothing: a count past the payload fails at its end.
    for (int n = msg.ReadSByte(); n > 0; --n) {
        // Kept in its own variable because C++ leaves the order of reads inside one argument list
        // open, and the id must be taken before the long.
        const int templateId = msg.ReadShort();
        // An entry of -1 ends after its id; reading a long here would shift every field that
        // follows.
        if (templateId == -1) continue;
        player.effects.push_back(std::make_shared<EffectTime>(&player, templateId, msg.ReadLong()));
    }
}

// Also used when a whole map is loaded, so both ways of creating a monster agree on the class. Any
// kind other than 1 or 2 gives a plain Monster. PetMove depends on this choice, because it finds
// pets by their class.
std::shared_ptr<Monster> MakeMonster(int kind, int templateId) {
    if (kind == 1) return std::make_shared<BigMonster>(templateId);
    if (kind == 2) return std::make_shared<MonsterPet>(templateId);
    return std::make_shared<Monster>(templateId);
}

// Removes the first monster with this id and leaves the vanish picture at half its height. An
// unknown id changes nothing and shows nothing.
void RemoveMonster(GameScreen& screen, int id) {
    for (auto it = screen.monsters.begin(); it != screen.monsters.end(); ++it) {
        if (!*it || (*it)->id != id) continue;
        // This copy keeps the monster alive after the erase, since its position and height are
        // still needed for the picture. The erase also invalidates the iterator, hence the return
        // instead of another turn of the loop.
        const std::shared_ptr<Monster> gone = *it;
        screen.monsters.erase(it);
        Vanish(screen, gone->x, gone->y - gone->h / 2, StaticObj::VCENTER_HCENTER);
        return;
    }
}

}  // namespace world_msg

using namespace world_msg;

namespace {

// Matches by pointer, not by id, so it takes out exactly the object the caller looked up. Callers
// pass their own shared pointer rather than a reference into the list, which erase would shift
// under them.
template <class T>
void RemoveFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == entry) {
            list.erase(it);
            return;
        }
}

// Head and body frames, then the mount, as both player messages send them.
void ReadHeadBody(Message& msg, Player& player) {
    // The reads are separate statements because head comes before body on the wire. The mount is
    // read by the callers: InfoPlayer takes it right after these two, PlayerInfo only after the
    // position, health and typePk.
    auto& frames = FrameManager::instance();
    player.head = frames.GetFrame(msg.ReadShort());
    player.body = frames.GetFrame(msg.ReadShort());
}

// An entity the server sends again takes the old one's place in its list, and the own
// character's focus when it was on the old one, so no id is ever on the map twice.
template <class T>
void PutById(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entity, std::shared_ptr<T> Player::*focus) {
    for (auto& entry : list)
        if (entry && entry->id == entity->id) {
            // The focus must be compared before the entry is overwritten: afterwards the entry is
            // already the new object and the old focus would never match, leaving the character
            // aimed at a monster or item no longer on the map.
            if (Player::me && (*Player::me).*focus == entry) (*Player::me).*focus = entity;
            entry = entity;
            return;
        }
    // Reached only when no entry has the id; a replaced entity keeps its old index in the list.
    list.push_back(entity);
}

// Without this, a second message about a player still on his way in would leave two ships carrying
// the same id. The own character's ship is spared, and so are ships without a player.
void DropArrivingSpaceshipsOf(GameScreen& screen, int id) {
    std::erase_if(screen.spaceships, [id](const std::shared_ptr<Spaceship>& ship) {
        return ship && ship->player && ship->player->id == id && ship->player != Player::me;
    });
}

// Aims the item a little above the player's y, by half of what remains when the item's height is
// taken from half the player's. With y 300, player height 60 and item height 20 the offset is (30
// - 20) / 2 = 5, so the target is y 295.
void PointItemAt(ItemMap& item, const Player& player) {
    const int itemH = item.h;
    item.SetPoint(player.x, player.y - (player.h / 2 - itemH) / 2);
}

}  // namespace

void Controller::AddMonster(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    // The kind has to be known before the object exists, because it selects the class; the
    // template id follows it on the wire. The body is read before PutById, which compares ids.
    const int kind = msg.ReadSByte();
    const std::shared_ptr<Monster> monster = MakeMonster(kind, msg.ReadShort());
    ReadMonsterBody(msg, *monster);
    PutById(screen.monsters, monster, &Player::monsterFocus);
}

// The id is the whole message; RemoveMonster does the search and the picture.
void Controller::RemoveMonsterMsg(Message& msg) { RemoveMonster(Screen(screenManager), msg.ReadInt()); }

// Builds a complete new player from the message first and decides only at the end whether to keep
// it, so a message that breaks off halfway leaves the lists untouched.
void Controller::InfoPlayer(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    auto player = std::make_shared<Player>();
    player->id = msg.ReadInt();
    std::u16string name = msg.ReadUTF();
    // The markers are stripped in a fixed order, $ before #. "$#Ab" becomes "Ab" with both flags
    // set, while "#$Ab" becomes "$Ab" and sets only isBoss. The emptiness test is repeated below
    // because the name may have been just "$".
    if (!name.empty() && name[0] == u'$') {
        name.erase(0, 1);
        player->isDisciple = true;
    }
    if (!name.empty() && name[0] == u'#') {
        name.erase(0, 1);
        player->isBoss = true;
    }
    player->name = name;
    player->gender = msg.ReadSByte();
    ReadHeadBody(msg, *player);
    player->mount = FrameManager::instance().GetMount(msg.ReadShort());
    player->InitBody();
    player->bag = FrameManager::instance().GetBag(msg.ReadShort());
    player->medal = msg.ReadShort();
    player->x = player->xSd = msg.ReadShort();
    player->y = player->ySd = msg.ReadShort();
    player->maxHp = msg.ReadLong();
    player->hp = msg.ReadLong();
    player->typePk = msg.ReadSByte();
    player->typeFlag = msg.ReadSByte();
    player->level = msg.ReadShort();
    player->spaceship = msg.ReadSByte();
    player->speed = msg.ReadSByte();
    const int clanId = msg.ReadInt();
    // The clan name is on the wire only when the id is not -1; reading it regardless would consume
    // the fields behind it.
    if (clanId != -1) {
        player->clan = std::make_shared<Clan>();
        player->clan->id = clanId;
        player->clan->name = msg.ReadUTF();
    }
    player->levelEquip = msg.ReadSByte();
    ReadEffects(msg, *player);
    // A player already walking the map stays as he is; one still arriving, or arriving again,
    // is replaced, so that no id is on the map twice.
    if (player->y >= 11 && screen.FindPlayerInMap(player->id)) return;
    DropArrivingSpaceshipsOf(screen, player->id);
    // A y below 11 marks an arrival by ship: y 10 puts the player in a Spaceship and out of the
    // player list, y 11 puts him straight on the map. ApplyMapInfo uses the same limit for the own
    // character.
    if (player->y < 11) {
        std::erase_if(screen.players, [&](const std::shared_ptr<Player>& p) { return p && p->id == player->id; });
        player->isSpaceship = true;
        screen.spaceships.push_back(std::make_shared<Spaceship>(player, 1));
    } else {
        screen.players.push_back(player);
    }
}

// A shorter relative of InfoPlayer with its own field order: the name is taken as it stands,
// without markers, and there is no bag, clan or arrival by ship.
void Controller::PlayerInfo(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    auto player = std::make_shared<Player>();
    player->id = msg.ReadInt();
    player->name = msg.ReadUTF();
    ReadHeadBody(msg, *player);
    player->InitBody();
    player->x = player->xSd = msg.ReadShort();
    player->y = player->ySd = msg.ReadShort();
    player->maxHp = msg.ReadLong();
    player->hp = msg.ReadLong();
    player->typePk = msg.ReadSByte();
    player->mount = FrameManager::instance().GetMount(msg.ReadShort());
    player->level = msg.ReadShort();
    ReadEffects(msg, *player);
    // A player already on the map keeps his object, so focus pointers to him stay valid; the
    // freshly read one is then dropped.
    if (!screen.FindPlayerInMap(player->id)) screen.players.push_back(player);
}

void Controller::RemovePlayer(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const std::shared_ptr<Player> player = screen.FindPlayerInMap(msg.ReadInt());
    if (!player) return;
    // The focus is released before the player leaves the list, since a shared pointer would keep
    // aiming at someone no longer there. The manual flag goes with it, as it described that
    // target.
    if (Player::me && Player::me->playerFocus == player) {
        Player::me->playerFocus = nullptr;
        Player::isManualFocus = false;
    }
    RemoveFirst(screen.players, player);
    Vanish(screen, player->x, player->y - 20, StaticObj::BOTTOM_HCENTER);
}

// The position is read even for an unknown id. A move of the own character is ignored here; the
// server places him through SetPositionPlayer.
void Controller::PlayerMove(Message& msg) {
    const std::shared_ptr<Player> player = Screen(screenManager).FindPlayerInMap(msg.ReadInt());
    const int x = msg.ReadShort();
    const int y = msg.ReadShort();
    if (player && player != Player::me) player->MoveTo(x, y);
}

void Controller::SetPositionPlayer(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int id = msg.ReadInt();
    const int x = msg.ReadShort();
    const int y = msg.ReadShort();
    // For the own character this also ends a wait: the map-change flag, the key lock and the wait
    // box are all released, so the player can act again from the new spot. Other players are
    // simply put at the point, without the walk that MoveTo gives.
    if (Player::me && Player::me->id == id) {
        Player::me->x = x;
        Player::me->y = y;
        Player::isChangingMap = false;
        Player::isLockKey = false;
        InfoDlg::Hide();
    } else if (const auto player = screen.FindPlayerInMap(id)) {
        player->x = x;
        player->y = y;
    }
}

void Controller::PlayerLook(Message& msg) {
    const std::shared_ptr<Player> player = Screen(screenManager).FindPlayerInMap(msg.ReadInt());
    if (!player) return;
    // All five ids are read before any field of the player changes, so a message that ends early
    // leaves the old look whole.
    const int head = msg.ReadShort();
    const int body = msg.ReadShort();
    const int mount = msg.ReadShort();
    const int bag = msg.ReadShort();
    player->medal = msg.ReadShort();
    auto& frames = FrameManager::instance();
    player->head = frames.GetFrame(head);
    player->body = frames.GetFrame(body);
    player->mount = frames.GetMount(mount);
    player->bag = frames.GetBag(bag);
}

// The level is read only for a player who is found.
void Controller::PlayerLevel(Message& msg) {
    const std::shared_ptr<Player> player = Screen(screenManager).FindPlayerInMap(msg.ReadInt());
    if (player) player->level = msg.ReadShort();
}

// Goes through MeOrInMap, so the own character's bag changes by the same message as anyone else's.
void Controller::UpdateClanPart(Message& msg) {
    const std::shared_ptr<Player> player = MeOrInMap(Screen(screenManager), msg.ReadInt());
    if (player) player->bag = FrameManager::instance().GetBag(msg.ReadShort());
}

void Controller::Fusion(Message& msg) {
    const std::shared_ptr<Player> player = MeOrInMap(Screen(screenManager), msg.ReadInt());
    if (player) player->SetFusion(msg.ReadSByte());
}

void Controller::PlayerEffectTime(Message& msg) {
    const std::shared_ptr<Player> player = MeOrInMap(Screen(screenManager), msg.ReadInt());
    if (!player) return;
    const int templateId = msg.ReadShort();
    // The effect gets a plain pointer back to the player whose list owns it; a shared one would
    // form a cycle and keep the player alive after he left the map.
    player->effects.push_back(std::make_shared<EffectTime>(player.get(), templateId, msg.ReadLong()));
}

// The second argument of Spaceship is the direction: 0 here for leaving, 1 where a player arrives.
// The wait box is hidden whoever is leaving.
void Controller::SpaceshipLeave(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int id = msg.ReadInt();
    InfoDlg::Hide();
    if (Player::me && Player::me->id == id) {
        // Only the own departure sets the stop on reading messages and the screen lock; the ship
        // of another player is just added to the list.
        isStopReadMessage = true;
        screen.lockTick = 500;
        screen.spaceships.push_back(std::make_shared<Spaceship>(Player::me, 0));
    } else if (const auto player = screen.FindPlayerInMap(id)) {
        screen.spaceships.push_back(std::make_shared<Spaceship>(player, 0));
    }
}

// NPCs are identified by their template id, so the map holds one per template and a new one takes
// the place of the old.
void Controller::AddNpc(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int templateId = msg.ReadSByte();
    auto npc = std::make_shared<Npc>();
    npc->template_ = NpcManager::instance().GetNpcTemplate(templateId);
    npc->Init();
    npc->x = msg.ReadShort();
    npc->y = msg.ReadShort();
    // The search comes before the push, so it can only find the earlier NPC and not the one just
    // built. The local pointer keeps that NPC alive for the picture after its removal.
    if (const auto old = screen.FindNpcInMap(templateId)) {
        RemoveFirst(screen.npcs, old);
        Vanish(screen, old->x, old->y - 20, StaticObj::BOTTOM_HCENTER);
    }
    screen.npcs.push_back(std::move(npc));
}

void Controller::RemoveNpc(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    // An NPC that is not on the map is passed over without a picture.
    if (const auto old = screen.FindNpcInMap(msg.ReadSByte())) {
        RemoveFirst(screen.npcs, old);
        Vanish(screen, old->x, old->y - 20, StaticObj::BOTTOM_HCENTER);
    }
}

void Controller::AddItemMap(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    auto item = std::make_shared<ItemMap>();
    item->id = msg.ReadInt();
    item->template_ = ItemManager::instance().GetItemTemplate(msg.ReadShort());
    // The current point and the end point start out equal, so the item lies still until
    // PointItemAt gives it a target.
    item->x = item->xEnd = msg.ReadShort();
    item->y = item->yEnd = msg.ReadShort();
    item->playerId = msg.ReadInt();
    item->GetWidthAndHeight();
    // An item sent again under a known id replaces the old one and takes over the own character's
    // item focus if it was there.
    PutById(screen.itemMaps, std::shared_ptr<ItemMap>(std::move(item)), &Player::itemFocus);
}

void Controller::RemoveItemMap(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const int id = msg.ReadInt();
    // Unlike monsters, players and NPCs, an item leaves without a vanish picture. The return
    // follows the erase because the iterator is no longer valid.
    for (auto it = screen.itemMaps.begin(); it != screen.itemMaps.end(); ++it)
        if (*it && (*it)->id == id) {
            screen.itemMaps.erase(it);
            return;
        }
}

// Handles the own pick-up: the item flies to the character and, for the two currencies, the amount
// is credited and shown. The item stays in the list here; RemoveItemMap is what takes it out.
void Controller::PickItemMsg(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    Player& me = Me();
    const int id = msg.ReadInt();
    const int amount = msg.ReadInt();
    // Cleared before the item is looked up, so the focus is released even when the item is no
    // longer on the map.
    me.itemFocus = nullptr;
    const auto item = FindItemInMap(screen, id);
    if (!item) return;
    PointItemAt(*item, me);
    SoundMn::pickItem();
    const int type = item->template_ ? item->template_->type : -1;
    const int textY = me.y - me.h - 20;
    // The server's amount saturates: the sums stop at the ends of their ranges.
    if (type == Item::TYPE_YEN) {
        me.xu = saturate::Add(me.xu, amount);
        screen.StartFlyText(MyFont::text_fly_yellow, u"+" + Utils::GetMoneys(amount), me.x, textY, 0, -2);
    } else if (type == Item::TYPE_DIAMOND) {
        // The diamond balance is an int, so the sum is brought back into that range: 2147483000
        // plus 1000 ends at 2147483647 instead of wrapping to a negative balance.
        me.diamond = saturate::ToInt(saturate::Add(me.diamond, amount));
        screen.StartFlyText(MyFont::text_fly_blue, u"+" + Utils::GetMoneys(amount), me.x, textY, 0, -2);
    }
}

// Only the flight of the item is shown; no amount is on the wire for another player's pick-up.
void Controller::OtherPickItem(Message& msg) {
    GameScreen& screen = Screen(screenManager);
    const auto player = screen.FindPlayerInMap(msg.ReadInt());
    const int itemId = msg.ReadInt();
    if (!player) return;
    if (const auto item = FindItemInMap(screen, itemId)) PointItemAt(*item, *player);
}

void Controller::PetMove(Message& msg) {
    const auto monster = Screen(screenManager).FindMonsterInMap(msg.ReadInt());
    // The cast gives null both for an unknown id and for a monster of another class, so one test
    // covers the two cases.
    const auto pet = std::dynamic_pointer_cast<MonsterPet>(monster);
    if (!pet) return;
    // x and y are read into variables first, because the order of reads inside the call to Move
    // would be unspecified.
    const int x = msg.ReadShort();
    const int y = msg.ReadShort();
    pet->Move(x, y, msg.ReadSByte());
}
