// The map family: the map information that loads a map and enters the game screen.
#include <exception>
#include <string>

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Controllers/Controller.h"
#include "Controllers/ControllerWorld.h"
#include "Dialogs/InfoDlg.h"
#include "Effects/Effect.h"
#include "Engine/Log.h"
#include "Entites/BigMonster.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterDart.h"
#include "Entites/MonsterManager.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Npc.h"
#include "Entites/NpcManager.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Entites/Spaceship.h"
#include "IOs/MyReader.h"
#include "Items/ItemManager.h"
#include "Models/BackgroudEffect.h"
#include "Models/Map.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Skills/SkillDart.h"
#include "Sounds/SoundMn.h"

namespace {
// Widens byte by byte, which is right only for ASCII text; it is used here for the digits of the
// area number.
std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Runs before the new map is read, because the readers below only append to these lists. The
// waypoints, background effects and monster darts live outside the screen and have to be emptied
// separately.
void EmptyTheWorld(GameScreen& screen, Player& me) {
    Map::waypoints.clear();
    screen.monsters.clear();
    screen.players.clear();
    screen.npcs.clear();
    screen.itemMaps.clear();
    screen.spaceships.clear();
    screen.effects.clear();
    BackgroudEffect::effects.clear();
    if (screen.cmdDie) screen.cmdDie->isShow = false;
    if (me.dart) me.dart->Stop();
    MonsterManager::instance().darts.clear();
}

// The focus pointers are shared, so clearing the lists alone would leave the character aimed at a
// monster or item of the previous map.
void ResetOwnCharacter(Player& me) {
    me.vx = 0;
    me.SetStatus(PlayerStatus::FALL);
    me.monsterFocus = nullptr;
    me.playerFocus = nullptr;
    me.npcFocus = nullptr;
    me.itemFocus = nullptr;
    me.skillPaint = nullptr;
    me.isDie = false;
}

// A zero or negative count gives a map without NPCs. They are appended without a search for
// duplicates, as the list has just been emptied.
void ReadNpcs(MyReader& in, GameScreen& screen) {
    for (int n = in.ReadSByte(); n > 0; --n) {
        auto npc = std::make_shared<Npc>();
        npc->template_ = NpcManager::instance().GetNpcTemplate(in.ReadSByte());
        npc->x = in.ReadShort();
        npc->y = in.ReadShort();
        npc->Init();
        screen.npcs.push_back(std::move(npc));
    }
}

// The index counts up because it sets the spacing: with xFirst 200 the first monster stands at 230
// and the fourth at 227. This overrides any x set while the body was read; a monster added later
// by AddMonster is not shifted.
void ReadMonsters(MyReader& msg, GameScreen& screen) {
    const int count = msg.ReadSByte();
    for (int i = 0; i < count; ++i) {
        const int kind = msg.ReadSByte();
        const std::shared_ptr<Monster> monster = world_msg::MakeMonster(kind, msg.ReadShort());
        world_msg::ReadMonsterBody(msg, *monster);
        // Monsters of one spot stand a pixel apart.
        monster->x = monster->xFirst + 30 - i;
        screen.monsters.push_back(monster);
    }
}

// Differs from AddItemMap in its fields: the count is a short and no player id follows the
// position.
void ReadItems(MyReader& in, GameScreen& screen) {
    for (int n = in.ReadShort(); n > 0; --n) {
        auto item = std::make_shared<ItemMap>();
        item->id = in.ReadInt();
        item->template_ = ItemManager::instance().GetItemTemplate(in.ReadShort());
        item->x = item->xEnd = in.ReadShort();
        item->y = item->yEnd = in.ReadShort();
        item->GetWidthAndHeight();
        screen.itemMaps.push_back(std::move(item));
    }
}

// The reads follow the wire order, from the template through the position, waypoints, NPCs and
// monsters to the items, so none of them can be moved. Any of them may throw; MapInfo then clears
// the loading flag and leaves the game screen.
void ApplyMapInfo(MyReader& in, GameScreen& screen, Player& me) {
    SoundMn::stopAll();
    Player::isLoadingMap = true;
    EmptyTheWorld(screen, me);
    // The map's own checks (grid of at least one tile, a digit for every tile) run before its
    // grid is made; a damaged template is not kept.
    Map::LoadMap(in);
    ResetOwnCharacter(me);
    Map::areaId = in.ReadSByte();
    me.x = me.xSend = in.ReadShort();
    me.y = me.ySend = in.ReadShort();
    Map::ReadWaypoints(in);
    ReadNpcs(in, screen);
    ReadMonsters(in, screen);
    ReadItems(in, screen);
    // This flag is an optional last field: when the message ends after the items, the previous
    // value stays.
    if (in.Available() > 0) screen.isShowDragon = in.ReadBool();
    // The same limit as for other players: y 10 or less means arriving by ship.
    if (me.y <= 10) {
        me.isSpaceship = true;
        screen.spaceships.push_back(std::make_shared<Spaceship>(Player::me, 1));
    }
    InfoDlg::Hide();
    InfoDlg::Show(Map::name, PlayerText::Area + u": " + Ascii(std::to_string(Map::areaId)), 30);
    // The flags and locks are released only once everything has been read, so the character cannot
    // act on a half-built map.
    Player::isChangingMap = false;
    Player::isLoadingMap = false;
    Player::isLockKey = false;
    me.isLockMove = false;
    screen.isPaintSkill = true;
    if (ScreenManager* manager = ScreenManager::instance; manager && manager->panel) manager->panel->Close();
    screen.LoadCamera(me.x, me.y);
    // Copies the camera's target into its position, so the view starts on the character instead of
    // gliding over from where it stood on the last map.
    screen.cmx = screen.cmxTo;
    screen.cmy = screen.cmyTo;
    screen.auto_ = 0;
    screen.isAutoPlay = false;
    // Drops the directions held on the old map, which would otherwise carry the character on in
    // the new one.
    Player::isMoveDown = Player::isMoveUp = Player::isMoveRight = Player::isMoveLeft = false;
    Map::LoadBgr();
    BackgroudEffect::CreateBgrEffect(Map::mapId);
    screen.SwitchToMe();
}
}  // namespace

void Controller::MapInfo(Message& msg) {
    GameScreen* screen = screenManager ? screenManager->gameScreen.get() : nullptr;
    // This check sits outside the try block, so a missing screen or character goes to the caller
    // as an exception and does not end the session as a failed map does.
    if (!screen || !Player::me || !msg.reader()) throw std::runtime_error("no game screen or own character");
    try {
        ApplyMapInfo(*msg.reader(), *screen, *Player::me);
    } catch (const std::exception& e) {
        // A map that cannot be entered leaves nothing to play: the connection counts as broken, so
        // the player lands on the login screen with its dialog rather than under the loading cover.
        engine::Log::Error("Controller: message " + std::to_string(msg.id) + " MAP_INFO failed: " + e.what() +
                           "; closing the session");
        // The exception skipped the normal reset at the end of ApplyMapInfo, so the flag has to be
        // cleared here before leaving.
        Player::isLoadingMap = false;
        screen->LeaveOnLostConnection();
    }
}
