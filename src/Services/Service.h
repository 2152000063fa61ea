#pragma once
// One method per client request: each builds a Message with the request's command and fields,
// in order, and queues it on the session. A request that fails to build is not sent; the failure
// is logged (by command number only, never the fields) or dropped silently where the game does so.
// What a request reads of the world, and the notices of a refusal, come through the ServiceWorld.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Entity;
class Item;
class Message;
class Skill;
class ServiceWorld;
class Session;

class Service {
public:
    static void Reset();  // tests

    // Queues a message on the session (any thread); nothing when no session is set.
    static void SendMessage(std::shared_ptr<Message> message);

    static void UpdateData(int index);
    static void RequestIcon(int iconId);
    static void Login(const std::u16string& user, const std::u16string& password);
    static void CreatePlayer(const std::u16string& name, int gender);
    static void Register(const std::u16string& email, const std::u16string& user, const std::u16string& password);
    static void FinishLoadMap();
    static void RequestChangeMap();
    static void chat(const std::u16string& text);
    static void chatPlayer(int playerId, const std::u16string& text);  // -110
    static void ChatGlobal(const std::u16string& text);
    static void chatPlayer(const std::u16string& text, int playerId);  // -61
    static void SelectSkill(int templateId);
    static void returnFormDie();
    static void liveFormDie();
    static void OpenMenu(int templateId);
    static void ConfirmMenu(int templateId, int selection);
    static void UpPotentialDisciple(int index, int points);
    static void DiscipleStatus();
    // Whether it was queued: a slot past 127 is refused with a notice.
    static bool ItemAction(int type, int index);
    static void Reward(int index);
    static void SaveKeySkill(int templateId, int keyIndex);
    static void PickItem(int itemMapId);
    static void BuyItem(int tabIndex, int itemId);
    static void sellItem(int index);
    static void FriendActions(int type, int playerId, const std::u16string& name);
    static void EnemyActions(int type, int playerId);
    static void TeamAction(int type, int playerId);
    static void soloActions(int playerId);
    static void changePk(int type, int index);
    static void UpPotential(int index, int points);
    static void upSkill(int templateId, int points);
    static void ChatClan(const std::u16string& text);
    static void ChatTeam(const std::u16string& text);
    static void RequestChangeArea(int areaId);
    // The requests a panel action waits for return whether they were queued: each may refuse
    // without sending (an exhausted character, no materials, a failed build).
    static bool RequestMapSpaceship(int selection);
    static bool Upgrade(const std::shared_ptr<Item>& item, const std::vector<int>* indexes);
    static void TradeAction(int type, int playerId, int index, int64_t quantity);
    static bool Upgrade(const std::vector<int>* indexes);
    static bool StoneUpgrade(const std::vector<int>* indexes);
    static void RequestInfoPlayer(int playerId);
    static void RequestAchievement(int index);
    static void ClientInput(const std::vector<std::u16string>& fields);
    static void LockAction();
    static void SetShowMark();
    static void SaveArea();
    // content may be absent (null); types 3 and 4 then fail and nothing is sent.
    static void ClanAction(int type, int value, const std::u16string* content);
    static void ConsignmentAction(int type, int index, int id, int price, int quantity);
    static void MiniGame(int action, int playerId);
    static void MissionAction(int action, int index);
    static void TeleportToPlayer(int playerId);
    // World requests that name the own character, a target or a skill.
    static void PlayerMove();
    static void Attack(const std::shared_ptr<Entity>& target);
    static void UseSkill(const std::shared_ptr<Skill>& skill, const std::shared_ptr<Entity>& target);

    // The first count UTF-16 units of text, one fewer when that would split a surrogate pair.
    static std::u16string CutText(std::u16string_view text, size_t count);

    static constexpr int ACTION_USE_ITEM = 0;
    static constexpr int ACTION_UNDRESS_ITEM = 1;
    static constexpr int ACTION_BUY_ITEM = 2;
    static constexpr int ACTION_THROW_ITEM = 3;
    static inline int ACTION_PUT_IN_ITEM = 4;
    static inline int ACTION_TYPE_PUT_OUT_ITEM = 5;
    static inline int ACTION_TYPE_SELL_ITEM = 6;
    static inline int ACTION_TYPE_DISCIPLE_UNDRESS = 7;
    static inline int ACTION_TYPE_DISCIPLE_WEAR = 8;
    static inline int ACTION_TYPE_PET_WEAR = 9;
    static inline int ACTION_TYPE_PET_UNDRESS = 10;
    static constexpr int TYPE_UPGRADE_ITEM = 4;
    static constexpr int TYPE_UPGRADE_STONE = 5;
    static constexpr int TYPE_TRADE = 6;
    static constexpr int TYPE_TRADE_FRIEND = 7;
    static constexpr int TYPE_BOX = 8;
    static constexpr int FRIEND_ACTION_SHOW = 0;
    static constexpr int FRIEND_ACTION_ADD = 1;
    static constexpr int FRIEND_ACTION_DEL = 2;
    static constexpr int ENEMY_ACTION_SHOW = 0;
    static constexpr int ENEMY_ACTION_DEL = 1;
    static constexpr size_t CHAT_LIMIT = 200;
    // Bag and box slots travel as signed bytes: 127 is the last slot a request can name.
    static constexpr int LARGEST_SLOT = 127;
    static constexpr size_t CLAN_SLOGAN_LIMIT = 50;
    static constexpr size_t CLAN_NOTICE_LIMIT = 200;

    // Where requests go: the server manager's session, set when the manager is built. Read from
    // any thread, written on the main thread only while none of the session's threads runs: the
    // manager sets it before its session starts any and clears it after Session::Finish.
    static std::shared_ptr<Session> session;
    // What the requests read of the world, set and cleared with the session (and reached as it
    // is). Without one, the requests see no own character and show no notice.
    static std::shared_ptr<ServiceWorld> world;
    static int64_t lastTimeChangeZone;
};
