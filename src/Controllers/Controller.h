#pragma once
// The server message dispatcher: every received message except the key reply comes here and goes
// to the handler its command number names in the command table (Controller.cpp). Handlers of one
// family live in a file of their own (ControllerTables.cpp: version, data tables and icons; ControllerChat.cpp:
// chat, notices and dialogs).
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "Networks/MessageHandler.h"

class Message;
class ScreenManager;

class Controller : public MessageHandler {
public:
    using Handler = void (Controller::*)(Message&);
    // One entry of the command table.
    struct Route {
        int command;
        const char* name;
        Handler handler;
    };

    explicit Controller(ScreenManager* sm);
    ~Controller() override;

    // Runs the handler of the message's command. Every failure of the handler is caught and
    // logged with the command number; a number with no entry (requests only the client sends,
    // numbers the server never uses) is logged and changes nothing. Called on the main thread,
    // and on the session's second collector for the data-table and icon messages.
    void OnMessage(const std::shared_ptr<Message>& msg) override;

    // The command table, in command order, and the entry of one command (null when none).
    static std::span<const Route> Routes();
    static const Route* FindRoute(int command);

    // Server version: the update prompt, or the data-version request and the login screen.
    void VersionSource(Message& msg);
    // A data table (0 to 10) or the version list (-1).
    void UpdateData(Message& msg);
    // An icon's picture bytes.
    void Icon(Message& msg);
    // Shop, trade and clan family (ControllerShopClan.cpp): the shop's pages, the trade's steps,
    // the own clan and other players' clans, the stranger-blocking state and two countdowns.
    void Shop(Message& msg);
    void Trade(Message& msg);
    void ClanUpdate(Message& msg);
    void ClanJoin(Message& msg);
    void LockAction(Message& msg);
    void UpdateInt(Message& msg);
    void UpdateLong(Message& msg);
    // Character-details family (ControllerView.cpp): another player's sheet with that player's
    // disciple and pet, which opens the panel on them; the own disciple's and pet's sub-commands.
    // A sub-command for a disciple or pet that does not exist fails the message.
    void ViewPlayer(Message& msg);
    void Disciple(Message& msg);
    void Pet(Message& msg);
    // Chat, notices and dialogs (ControllerChat.cpp).
    void DialogOk(Message& msg);
    void ChatMap(Message& msg);
    void ChatGlobal(Message& msg);
    void NpcMenu(Message& msg);
    void NpcChat(Message& msg);
    void InfoMeText(Message& msg);
    void ChatClan(Message& msg);
    void ChatTeam(Message& msg);
    void ChatPrivate(Message& msg);
    void Notifications(Message& msg);
    void ChatServer(Message& msg);
    void DialogYesNo(Message& msg);
    // A form of named fields; its OK sends their texts in order.
    void ClientInputDialog(Message& msg);
    void PlayerName(Message& msg);
    // A link to open: only http and https, and only once the player agrees.
    void OpenUrl(Message& msg);
    // Lists family (ControllerLists.cpp): the panel's server lists (areas, ranking, mini-game
    // hosts, rewards, missions), a panel type opened or closed on the server's order, the item
    // spin and the wish-dragon call, and two game-screen settings.
    void AreaList(Message& msg);
    void TopList(Message& msg);
    void MiniGame(Message& msg);
    void Reward(Message& msg);
    void Mission(Message& msg);
    void PanelGeneric(Message& msg);
    void ItemSpin(Message& msg);
    void CallDragon(Message& msg);
    void Empty34(Message& msg);
    void ShowMark(Message& msg);
    void SaveArea(Message& msg);
    // An INFO_ME sub-command neither table knows: logged once per sub-command, nothing else read.
    static void LogUnknownInfoMeSub(int sub);

    // Dotted version texts compared segment by segment as whole numbers, a missing segment
    // counting as 0: negative when a is older than b, 0 when equal, positive when newer; nothing
    // when either is not digits separated by single dots.
    static std::optional<int> CompareVersions(std::u16string_view a, std::u16string_view b);

    // Character creation starts (ControllerCreatePlayer.cpp): the creation screen, made once.
    void StartCreatePlayerScreen(Message& msg);
    // The partial updates, sub-commands 1 to 57 (ControllerMeUpdates.cpp): false for any other
    // sub-command, which reads nothing; a failure is thrown on.
    bool InfoMeUpdate(int sub, Message& msg);
    // The name of a partial update (logs, tests), null outside 1 to 57.
    static const char* InfoMeUpdateName(int sub);

    // Forgets which unknown sub-commands have been logged (tests).
    static void ResetForTests();

    // Map family (ControllerMap.cpp): the map information, which loads the map and enters the
    // game screen; a map that cannot be entered closes the session as a broken connection.
    void MapInfo(Message& msg);
    // Own-character family (ControllerMe.cpp): INFO_ME's sub-commands under their own guard, which
    // logs a failure and ends only that sub-command, and sub-command 0, the own character's full
    // information after a login.
    void MessageInfoPlayer(Message& msg);
    void InfoMeFull(Message& msg);

    // Entities family (ControllerEntities.cpp): monsters, other players, NPCs and map items
    // entering, leaving and moving, and their look, level and state. A message about an entity
    // that is not on the map changes nothing.
    void AddMonster(Message& msg);
    void RemoveMonsterMsg(Message& msg);
    void InfoPlayer(Message& msg);
    void PlayerInfo(Message& msg);
    void RemovePlayer(Message& msg);
    void PlayerMove(Message& msg);
    void SetPositionPlayer(Message& msg);
    void PlayerLook(Message& msg);
    void PlayerLevel(Message& msg);
    void UpdateClanPart(Message& msg);
    void Fusion(Message& msg);
    void PlayerEffectTime(Message& msg);
    void SpaceshipLeave(Message& msg);
    void AddNpc(Message& msg);
    void RemoveNpc(Message& msg);
    void AddItemMap(Message& msg);
    void RemoveItemMap(Message& msg);
    void PickItemMsg(Message& msg);
    void OtherPickItem(Message& msg);
    void PetMove(Message& msg);
    // Combat family (ControllerCombat.cpp): attacks, hit points with their fly texts, deaths and
    // revivals, monster effects, the boss, duels and player-killing states, flying effects.
    void PlayerAttack(Message& msg);
    void MonsterSkill(Message& msg);
    void MonsterHit(Message& msg);
    void PlayerHitBy(Message& msg);
    void PlayerInjure(Message& msg);
    void MonsterHp(Message& msg);
    void MonsterRevive(Message& msg);
    void MonsterAttack(Message& msg);
    void MonsterDie(Message& msg);
    void MonsterEffect(Message& msg);
    void MonsterSetHp(Message& msg);
    void MeDie(Message& msg);
    void PlayerDie(Message& msg);
    void Revive(Message& msg);
    void PlayerHp(Message& msg);
    void ChargeEnd(Message& msg);
    void TypePk(Message& msg);
    void TypeFlag(Message& msg);
    void Solo(Message& msg);
    void BigMonsterMsg(Message& msg);
    void EffectFlyMsg(Message& msg);

    // The session's stop-reading flag under the handlers' name (Session::isStopReadMessage).
    static std::atomic<bool>& isStopReadMessage;

    ScreenManager* screenManager;
};
