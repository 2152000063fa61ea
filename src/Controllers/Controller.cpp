/*
 * Takes one server message at a time and calls the member function that handles its command.
 * OnMessage reads the command number, FindRoute looks it up in a 256-slot index made from the
 * route table on first use, and the handler found there runs on this controller with the message.
 * A command without a route is logged and dropped, and an exception from a handler is logged and
 * goes no further. The table and the index stay unchanged once built, so lookups take no lock; the
 * marks for sub-commands already logged do change and are atomic.
 */
#include "Controllers/Controller.h"

#include <array>
#include <exception>
#include <string>

#include "Commons/MessageName.h"
#include "Engine/Log.h"
#include "Networks/Message.h"
#include "Networks/Session.h"

// A reference, not a copy: a store through either name changes the one flag that Session holds.
std::atomic<bool>& Controller::isStopReadMessage = Session::isStopReadMessage;

namespace {

using C = Controller;

// Every command the server sends. A reader finds here where any command goes.
constexpr Controller::Route kRoutes[] = {
    {MessageName::VERSION_SOURCE, "VERSION_SOURCE", &C::VersionSource},
    {MessageName::DIALOG_OK, "DIALOG_OK", &C::DialogOk},
    {MessageName::UPDATE_DATA, "UPDATE_DATA", &C::UpdateData},
    {MessageName::START_CREATE_PLAYER_SCREEN, "START_CREATE_PLAYER_SCREEN", &C::StartCreatePlayerScreen},
    {MessageName::MAP_INFO, "MAP_INFO", &C::MapInfo},
    {MessageName::ADD_MONSTER, "ADD_MONSTER", &C::AddMonster},
    {MessageName::REMOVE_MONSTER, "REMOVE_MONSTER", &C::RemoveMonsterMsg},
    {MessageName::INFO_PLAYER, "INFO_PLAYER", &C::InfoPlayer},
    {-116, "REMOVE_PLAYER", &C::RemovePlayer},
    {-114, "PLAYER_MOVE", &C::PlayerMove},
    {-112, "CHAT_MAP", &C::ChatMap},
    {-111, "CHAT_GLOBAL", &C::ChatGlobal},
    {-109, "INFO_ME", &C::MessageInfoPlayer},
    {-107, "PLAYER_ATTACK", &C::PlayerAttack},
    {-106, "MONSTER_HP", &C::MonsterHp},
    {-105, "MONSTER_REVIVE", &C::MonsterRevive},
    {-104, "MONSTER_HIT", &C::MonsterHit},
    {-101, "MONSTER_ATTACK", &C::MonsterAttack},
    {-100, "MONSTER_DIE", &C::MonsterDie},
    {-99, "MONSTER_EFFECT", &C::MonsterEffect},
    {-98, "ME_DIE", &C::MeDie},
    {-96, "REVIVE", &C::Revive},
    {-95, "PLAYER_HP", &C::PlayerHp},
    {-94, "PLAYER_EFFECT_TIME", &C::PlayerEffectTime},
    {-93, "NPC_MENU", &C::NpcMenu},
    {MessageName::NPC_CHAT, "NPC_CHAT", &C::NpcChat},
    {-87, "INFO_ME_TEXT", &C::InfoMeText},
    {-85, "AREA_LIST", &C::AreaList},
    {-83, "PLAYER_LOOK", &C::PlayerLook},
    {-82, "SHOP", &C::Shop},
    {MessageName::ADD_ITEM_MAP, "ADD_ITEM_MAP", &C::AddItemMap},
    {MessageName::REMOVE_ITEM_MAP, "REMOVE_ITEM_MAP", &C::RemoveItemMap},
    {-79, "PICK_ITEM", &C::PickItemMsg},
    {-77, "OTHER_PICK_ITEM", &C::OtherPickItem},
    {-73, "SPACESHIP_LEAVE", &C::SpaceshipLeave},
    {-70, "MONSTER_SKILL", &C::MonsterSkill},
    {-69, "PLAYER_INJURE", &C::PlayerInjure},
    {-68, "PLAYER_HIT_BY", &C::PlayerHitBy},
    {-67, "CHARGE_END", &C::ChargeEnd},
    {-66, "SOLO", &C::Solo},
    {-65, "TYPE_PK", &C::TypePk},
    {-64, "TYPE_FLAG", &C::TypeFlag},
    {-63, "CHAT_CLAN", &C::ChatClan},
    {-62, "CHAT_TEAM", &C::ChatTeam},
    {-61, "CHAT_PRIVATE", &C::ChatPrivate},
    {-60, "PLAYER_LEVEL", &C::PlayerLevel},
    {-57, "NOTIFICATIONS", &C::Notifications},
    {-55, "TRADE", &C::Trade},
    {-54, "PLAYER_INFO", &C::PlayerInfo},
    {-53, "CHAT_SERVER", &C::ChatServer},
    {-52, "DIALOG_YES_NO", &C::DialogYesNo},
    {-51, "ITEM_SPIN", &C::ItemSpin},
    {-50, "VIEW_PLAYER", &C::ViewPlayer},
    {MessageName::ADD_NPC, "ADD_NPC", &C::AddNpc},
    {MessageName::REMOVE_NPC, "REMOVE_NPC", &C::RemoveNpc},
    {-46, "CLIENT_INPUT", &C::ClientInputDialog},
    {-45, "PLAYER_DIE", &C::PlayerDie},
    {-44, "CLAN", &C::ClanUpdate},
    {-43, "CLAN_JOIN", &C::ClanJoin},
    {-42, "LOCK_ACTION", &C::LockAction},
    {-40, "UPDATE_INT", &C::UpdateInt},
    {-39, "UPDATE_LONG", &C::UpdateLong},
    {-38, "TOP_LIST", &C::TopList},
    {-35, "BIG_MONSTER", &C::BigMonsterMsg},
    {-34, "EMPTY_34", &C::Empty34},
    {-33, "PLAYER_NAME", &C::PlayerName},
    {MessageName::UPDATE_CLAN_PART, "UPDATE_CLAN_PART", &C::UpdateClanPart},
    {-31, "OPEN_URL", &C::OpenUrl},
    {-30, "CALL_DRAGON", &C::CallDragon},
    {-29, "MINI_GAME", &C::MiniGame},
    {MessageName::SET_POSITION_PLAYER, "SET_POSITION_PLAYER", &C::SetPositionPlayer},
    {-27, "PANEL_GENERIC", &C::PanelGeneric},
    {-26, "DISCIPLE", &C::Disciple},
    {-25, "FUSION", &C::Fusion},
    {-24, "REWARD", &C::Reward},
    {-23, "MISSION", &C::Mission},
    {-22, "ICON", &C::Icon},
    {-21, "SHOW_MARK", &C::ShowMark},
    {-20, "SAVE_AREA", &C::SaveArea},
    {-18, "EFFECT_FLY", &C::EffectFlyMsg},
    {-17, "PET_MOVE", &C::PetMove},
    {-16, "PET", &C::Pet},
    {-15, "MONSTER_SET_HP", &C::MonsterSetHp},
};

// Maps a signed byte to 0..255 by its bit pattern: -116 becomes 140, -1 becomes 255, and 0 to 127
// stay as they are. Wider values lose their upper bits, so callers that care must check the range
// first.
constexpr size_t Slot(int command) { return static_cast<uint8_t>(static_cast<int8_t>(command)); }

// The table by command byte, built once.
const std::array<const Controller::Route*, 256>& Index() {
    // Initialisation of a local static runs once even when two threads arrive together, and the
    // second waits until the array is complete.
    static const auto index = [] {
        std::array<const Controller::Route*, 256> slots{};
        // Slots without a route stay null, which FindRoute passes on as "not found". If two routes
        // had the same command, the later one would silently replace the earlier. The pointers
        // remain valid because kRoutes lives as long as the program.
        for (const auto& route : kRoutes) slots[Slot(route.command)] = &route;
        return slots;
    }();
    return index;
}

// Which INFO_ME sub-commands outside both tables have been logged; both dispatching threads use it.
std::array<std::atomic<bool>, 256> gReportedUnknownSub{};

}  // namespace

Controller::Controller(ScreenManager* sm) : screenManager(sm) {}

Controller::~Controller() = default;

// The span views the static table itself, so it can be kept without copying.
std::span<const Controller::Route> Controller::Routes() { return kRoutes; }

const Controller::Route* Controller::FindRoute(int command) {
    // Without this check Slot would wrap a number outside the byte range onto another command: 140
    // would land in the slot of -116 and find REMOVE_PLAYER.
    if (command < -128 || command > 127) return nullptr;
    return Index()[Slot(command)];
}

// The handler gets a plain reference, so one that needs the message after it returns cannot rely
// on that reference to keep it alive. An empty pointer is ignored without a log line.
void Controller::OnMessage(const std::shared_ptr<Message>& msg) {
    if (!msg) return;
    const int command = msg->id;
    try {
        const Route* route = FindRoute(command);
        if (!route) {
            // Logged on every arrival, unlike the unknown INFO_ME sub-commands, which are logged
            // once each.
            engine::Log::Info("Controller: no handler for command " + std::to_string(command));
            return;
        }
        (this->*route->handler)(*msg);
    } catch (const std::exception& e) {
        // The exception ends here so that the caller can go on with the next message. Nothing is
        // rolled back: what the handler changed before it failed stays changed.
        engine::Log::Error("Controller: message " + std::to_string(command) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("Controller: message " + std::to_string(command) + " failed");
    }
}

void Controller::ResetForTests() {
    // Makes each unknown sub-command reportable again; the route index is constant and needs no
    // reset.
    for (auto& reported : gReportedUnknownSub) reported.store(false);
}

void Controller::LogUnknownInfoMeSub(int sub) {
    // exchange sets the mark and returns its old value in one step, so when two threads meet the
    // same sub-command only one of them logs it. A separate load and store could let both through.
    // Marks are kept per byte, so values that differ by 256 share one.
    if (gReportedUnknownSub[Slot(sub)].exchange(true)) return;
    engine::Log::Info("Controller: INFO_ME sub-command " + std::to_string(sub) + " is unknown, ignored");
}
