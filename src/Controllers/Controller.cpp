#include "Controllers/Controller.h"

#include <array>
#include <exception>
#include <string>

#include "Commons/MessageName.h"
#include "Engine/Log.h"
#include "Networks/Message.h"

std::atomic<bool> Controller::isStopReadMessage{false};

namespace {

using C = Controller;

// Every command the server sends. A reader finds here where any command goes; a command whose
// handler belongs to a later family points at NotHandledYet until that family is written.
constexpr Controller::Route kRoutes[] = {
    {MessageName::VERSION_SOURCE, "VERSION_SOURCE", &C::VersionSource},
    {MessageName::DIALOG_OK, "DIALOG_OK", &C::NotHandledYet},
    {MessageName::UPDATE_DATA, "UPDATE_DATA", &C::UpdateData},
    {MessageName::START_CREATE_PLAYER_SCREEN, "START_CREATE_PLAYER_SCREEN", &C::StartCreatePlayerScreen},
    {MessageName::MAP_INFO, "MAP_INFO", &C::NotHandledYet},
    {MessageName::ADD_MONSTER, "ADD_MONSTER", &C::NotHandledYet},
    {MessageName::REMOVE_MONSTER, "REMOVE_MONSTER", &C::NotHandledYet},
    {MessageName::INFO_PLAYER, "INFO_PLAYER", &C::NotHandledYet},
    {-116, "REMOVE_PLAYER", &C::NotHandledYet},
    {-114, "PLAYER_MOVE", &C::NotHandledYet},
    {-112, "CHAT_MAP", &C::NotHandledYet},
    {-111, "CHAT_GLOBAL", &C::NotHandledYet},
    {-109, "INFO_ME", &C::MessageInfoPlayer},
    {-107, "PLAYER_ATTACK", &C::NotHandledYet},
    {-106, "MONSTER_HP", &C::NotHandledYet},
    {-105, "MONSTER_REVIVE", &C::NotHandledYet},
    {-104, "MONSTER_HIT", &C::NotHandledYet},
    {-101, "MONSTER_ATTACK", &C::NotHandledYet},
    {-100, "MONSTER_DIE", &C::NotHandledYet},
    {-99, "MONSTER_EFFECT", &C::NotHandledYet},
    {-98, "ME_DIE", &C::NotHandledYet},
    {-96, "REVIVE", &C::NotHandledYet},
    {-95, "PLAYER_HP", &C::NotHandledYet},
    {-94, "PLAYER_EFFECT_TIME", &C::NotHandledYet},
    {-93, "NPC_MENU", &C::NotHandledYet},
    {MessageName::NPC_CHAT, "NPC_CHAT", &C::NotHandledYet},
    {-87, "INFO_ME_TEXT", &C::NotHandledYet},
    {-85, "AREA_LIST", &C::NotHandledYet},
    {-83, "PLAYER_LOOK", &C::NotHandledYet},
    {-82, "SHOP", &C::Shop},
    {MessageName::ADD_ITEM_MAP, "ADD_ITEM_MAP", &C::NotHandledYet},
    {MessageName::REMOVE_ITEM_MAP, "REMOVE_ITEM_MAP", &C::NotHandledYet},
    {-79, "PICK_ITEM", &C::NotHandledYet},
    {-77, "OTHER_PICK_ITEM", &C::NotHandledYet},
    {-73, "SPACESHIP_LEAVE", &C::NotHandledYet},
    {-70, "MONSTER_SKILL", &C::NotHandledYet},
    {-69, "PLAYER_INJURE", &C::NotHandledYet},
    {-68, "PLAYER_HIT_BY", &C::NotHandledYet},
    {-67, "CHARGE_END", &C::NotHandledYet},
    {-66, "SOLO", &C::NotHandledYet},
    {-65, "TYPE_PK", &C::NotHandledYet},
    {-64, "TYPE_FLAG", &C::NotHandledYet},
    {-63, "CHAT_CLAN", &C::NotHandledYet},
    {-62, "CHAT_TEAM", &C::NotHandledYet},
    {-61, "CHAT_PRIVATE", &C::NotHandledYet},
    {-60, "PLAYER_LEVEL", &C::NotHandledYet},
    {-57, "NOTIFICATIONS", &C::NotHandledYet},
    {-55, "TRADE", &C::Trade},
    {-54, "PLAYER_INFO", &C::NotHandledYet},
    {-53, "CHAT_SERVER", &C::NotHandledYet},
    {-52, "DIALOG_YES_NO", &C::NotHandledYet},
    {-51, "ITEM_SPIN", &C::NotHandledYet},
    {-50, "VIEW_PLAYER", &C::ViewPlayer},
    {MessageName::ADD_NPC, "ADD_NPC", &C::NotHandledYet},
    {MessageName::REMOVE_NPC, "REMOVE_NPC", &C::NotHandledYet},
    {-46, "CLIENT_INPUT", &C::NotHandledYet},
    {-45, "PLAYER_DIE", &C::NotHandledYet},
    {-44, "CLAN", &C::ClanUpdate},
    {-43, "CLAN_JOIN", &C::ClanJoin},
    {-42, "LOCK_ACTION", &C::LockAction},
    {-40, "UPDATE_INT", &C::UpdateInt},
    {-39, "UPDATE_LONG", &C::UpdateLong},
    {-38, "TOP_LIST", &C::NotHandledYet},
    {-35, "BIG_MONSTER", &C::NotHandledYet},
    {-34, "EMPTY_34", &C::NotHandledYet},
    {-33, "PLAYER_NAME", &C::NotHandledYet},
    {MessageName::UPDATE_CLAN_PART, "UPDATE_CLAN_PART", &C::NotHandledYet},
    {-31, "OPEN_URL", &C::NotHandledYet},
    {-30, "CALL_DRAGON", &C::NotHandledYet},
    {-29, "MINI_GAME", &C::NotHandledYet},
    {MessageName::SET_POSITION_PLAYER, "SET_POSITION_PLAYER", &C::NotHandledYet},
    {-27, "PANEL_GENERIC", &C::NotHandledYet},
    {-26, "DISCIPLE", &C::Disciple},
    {-25, "FUSION", &C::NotHandledYet},
    {-24, "REWARD", &C::NotHandledYet},
    {-23, "MISSION", &C::NotHandledYet},
    {-22, "ICON", &C::Icon},
    {-21, "SHOW_MARK", &C::NotHandledYet},
    {-20, "SAVE_AREA", &C::NotHandledYet},
    {-18, "EFFECT_FLY", &C::NotHandledYet},
    {-17, "PET_MOVE", &C::NotHandledYet},
    {-16, "PET", &C::Pet},
    {-15, "MONSTER_SET_HP", &C::NotHandledYet},
};

constexpr size_t Slot(int command) { return static_cast<uint8_t>(static_cast<int8_t>(command)); }

// The table by command byte, built once.
const std::array<const Controller::Route*, 256>& Index() {
    static const auto index = [] {
        std::array<const Controller::Route*, 256> slots{};
        for (const auto& route : kRoutes) slots[Slot(route.command)] = &route;
        return slots;
    }();
    return index;
}

// Which commands have logged that they are not handled yet; both dispatching threads use it.
std::array<std::atomic<bool>, 256> gReportedNotHandled{};

}  // namespace

Controller::Controller(ScreenManager* sm) : screenManager(sm) {}

Controller::~Controller() = default;

std::span<const Controller::Route> Controller::Routes() { return kRoutes; }

const Controller::Route* Controller::FindRoute(int command) {
    if (command < -128 || command > 127) return nullptr;
    return Index()[Slot(command)];
}

void Controller::OnMessage(const std::shared_ptr<Message>& msg) {
    if (!msg) return;
    const int command = msg->id;
    try {
        const Route* route = FindRoute(command);
        if (!route) {
            engine::Log::Info("Controller: no handler for command " + std::to_string(command));
            return;
        }
        (this->*route->handler)(*msg);
    } catch (const std::exception& e) {
        engine::Log::Error("Controller: message " + std::to_string(command) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("Controller: message " + std::to_string(command) + " failed");
    }
}

void Controller::ResetForTests() {
    for (auto& reported : gReportedNotHandled) reported.store(false);
}

void Controller::NotHandledYet(Message& msg) {
    const Route* route = FindRoute(msg.id);
    if (gReportedNotHandled[Slot(msg.id)].exchange(true)) return;
    engine::Log::Info("Controller: message " + std::to_string(msg.id) + " " + (route ? route->name : "") +
                      " is not handled yet");
}
