/*
 * Turns game actions into requests for the server. A public method checks its preconditions, then
 * gives Send a command number and a lambda that writes the fields; Send builds the message and
 * queues it on the shared session. The order and width of the writes in each lambda are the wire
 * format, so neither can change on this side alone. Facts about the game come through world, which
 * may be null just as session may, and each use allows for that.
 */
#include "Services/Service.h"

#include <exception>
#include <functional>
#include <stdexcept>

#include "Commons/Utils.h"
#include "Engine/Log.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Commons/Utf8.h"
#include "Networks/ServerConstants.h"
#include "Services/ServiceWorld.h"

std::shared_ptr<Session> Service::session;
std::shared_ptr<ServiceWorld> Service::world;
// In milliseconds; RequestChangeArea measures its pause from here, and 0 lets the first request
// through.
int64_t Service::lastTimeChangeZone = 0;

namespace {

// The notice line's type of a refusal.
constexpr int kErrorNotice = 0;

// The local copy keeps the world alive during the call; with no world the text is dropped.
void Notice(const std::u16string& text, int type) {
    if (auto world = Service::world) world->Notice(text, type);
}

enum class OnFailure { Log, Silent };

// Builds one request with the given fields and queues it; catches every failure. True once the
// request was handed to the session.
bool Send(int command, const std::function<void(MyWriter&)>& fields, OnFailure onFailure = OnFailure::Log) {
    try {
        auto message = std::make_shared<Message>(command);
        // fields may be null for a request that is a bare command number.
        if (fields) fields(*message->dos);
        Service::SendMessage(std::move(message));
        // SendMessage drops a message without a word when there is no session, so the result is
        // read from the pointer. True does not mean that the server has answered.
        return static_cast<bool>(Service::session);
    } catch (const std::exception& e) {
        // The command number only: request fields (a password, for one) never reach the log.
        if (onFailure == OnFailure::Log)
            engine::Log::Error("Service: request " + std::to_string(static_cast<int8_t>(command)) + " failed: " + e.what());
        return false;
    }
}

// Empty text sends nothing. before writes what must precede the text, such as the player id in
// chatPlayer.
void SendChat(int command, const std::u16string& text, const std::function<void(MyWriter&)>& before = nullptr) {
    if (text.empty()) return;
    Send(command, [&](MyWriter& w) {
        if (before) before(w);
        w.WriteUTF(Service::CutText(text, Service::CHAT_LIMIT));
    });
}

// A slot past the last the wire can name would reach the server as another slot, so a request
// naming one is refused with a notice.
bool SlotFits(int slot) {
    if (slot <= Service::LARGEST_SLOT) return true;
    Notice(u"Không thể thao tác với ô đồ này", kErrorNotice);
    return false;
}

// extra is the number of bytes that before writes, since the leading count covers them too.
// Upgrading an item with three indexes sends 4, the item's slot, then the three indexes.
bool SendIndexList(const std::vector<int>* indexes, const std::function<void(MyWriter&)>& before, int extra) {
    if (!indexes || indexes->empty()) return false;
    // All indexes are checked before a message is built, so one bad index refuses the whole list
    // with a single notice.
    for (int index : *indexes)
        if (!SlotFits(index)) return false;
    return Send(-37, [&](MyWriter& w) {
        w.writeByte(static_cast<int>(indexes->size()) + extra);
        if (before) before(w);
        for (int index : *indexes) w.writeByte(index);
    });
}

}  // namespace

void Service::Reset() {
    session.reset();
    world.reset();
    lastTimeChangeZone = 0;
}

void Service::SendMessage(std::shared_ptr<Message> message) {
    // The copy holds the session for the length of the call, even if the shared pointer is reset
    // meanwhile.
    if (auto target = session) target->SendMessage(std::move(message));
}

// count is in UTF-16 units, not characters. With count 5 and a surrogate pair at units 4 and 5
// (from zero), the cut falls before the pair and keeps 5; with the pair at 3 and 4 it also keeps
// 5; at 4 and 5 nothing is split.
std::u16string Service::CutText(std::u16string_view text, size_t count) {
    if (text.size() <= count) return std::u16string(text);
    size_t cut = count;
    if (cut > 0 && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep the pair whole
    return std::u16string(text.substr(0, cut));
}

void Service::UpdateData(int index) {
    Send(-125, [&](MyWriter& w) { w.writeByte(index); }, OnFailure::Silent);
}

void Service::RequestIcon(int iconId) {
    Send(-22, [&](MyWriter& w) { w.WriteShort(iconId); }, OnFailure::Silent);
}

void Service::Login(const std::u16string& user, const std::u16string& password) {
    // Done before the request is queued, so no reply to it can meet the former character.
    if (auto w = world) w->NewOwnCharacter();  // the account's character arrives afresh
    Send(-124, [&](MyWriter& w) {
        w.WriteUTF(Utf8::Decode(ServerConstants::VERSION));
        w.WriteUTF(user);
        w.WriteUTF(password);
        w.writeByte(ServerConstants::LOGIN_VERSION);
    });
}

void Service::CreatePlayer(const std::u16string& name, int gender) {
    Send(-122, [&](MyWriter& w) {
        w.WriteUTF(name);
        w.writeByte(gender);
    });
}

void Service::Register(const std::u16string& email, const std::u16string& user, const std::u16string& password) {
    Send(-118, [&](MyWriter& w) {
        w.WriteUTF(email);
        w.WriteUTF(user);
        w.WriteUTF(password);
    }, OnFailure::Silent);
}

void Service::FinishLoadMap() { Send(-115, nullptr); }
void Service::RequestChangeMap() { Send(-113, nullptr); }
void Service::chat(const std::u16string& text) { SendChat(-112, text); }

void Service::chatPlayer(int playerId, const std::u16string& text) {
    SendChat(-110, text, [&](MyWriter& w) { w.WriteInt(playerId); });
}

void Service::ChatGlobal(const std::u16string& text) { SendChat(-111, text); }

// Same fields as the other overload but another command, -61 instead of -110. The argument order
// alone decides which is called.
void Service::chatPlayer(const std::u16string& text, int playerId) {
    SendChat(-61, text, [&](MyWriter& w) { w.WriteInt(playerId); });
}

void Service::SelectSkill(int) {}
void Service::returnFormDie() { Send(-97, nullptr); }
void Service::liveFormDie() { Send(-96, nullptr); }
void Service::OpenMenu(int templateId) { Send(-93, [&](MyWriter& w) { w.writeByte(templateId); }); }

void Service::ConfirmMenu(int templateId, int selection) {
    Send(-92, [&](MyWriter& w) {
        w.writeByte(templateId);
        w.writeByte(selection);
    }, OnFailure::Silent);
}

void Service::UpPotentialDisciple(int index, int points) {
    // The first byte of command -26 names a sub-action: 3 here, followed by index and points, and
    // 7 with nothing after it in DiscipleStatus.
    Send(-26, [&](MyWriter& w) {
        w.writeByte(3);
        w.writeByte(index);
        w.WriteShort(points);
    });
}

void Service::DiscipleStatus() { Send(-26, [](MyWriter& w) { w.writeByte(7); }); }

// False covers both a refused slot, which shows a notice, and a request that could not be handed
// over, which does not.
bool Service::ItemAction(int type, int index) {
    if (!SlotFits(index)) return false;
    return Send(-88, [&](MyWriter& w) {
        w.writeByte(type);
        w.writeByte(index);
    });
}

void Service::Reward(int index) { Send(-24, [&](MyWriter& w) { w.writeByte(index); }); }

void Service::SaveKeySkill(int templateId, int keyIndex) {
    Send(-86, [&](MyWriter& w) {
        w.writeByte(templateId);
        w.writeByte(keyIndex);
    });
}

void Service::PickItem(int itemMapId) {
    Send(-79, [&](MyWriter& w) { w.WriteInt(itemMapId); }, OnFailure::Silent);
}

void Service::BuyItem(int tabIndex, int itemId) {
    Send(-78, [&](MyWriter& w) {
        w.writeByte(tabIndex);
        w.WriteInt(itemId);
    });
}

void Service::sellItem(int index) { Send(-76, [&](MyWriter& w) { w.writeByte(index); }); }

void Service::FriendActions(int type, int playerId, const std::u16string& name) {
    Send(-75, [&](MyWriter& w) {
        w.writeByte(type);
        // Leaves only the lambda: type 0 is still sent, as a single byte. Type 3 names the player
        // by text, the others by id.
        if (type == 0) return;
        if (type == 3)
            w.WriteUTF(name);
        else
            w.WriteInt(playerId);
    }, OnFailure::Silent);
}

void Service::EnemyActions(int type, int playerId) {
    Send(-74, [&](MyWriter& w) {
        w.writeByte(type);
        if (type != 0) w.WriteInt(playerId);
    });
}

void Service::TeamAction(int type, int playerId) {
    Send(-71, [&](MyWriter& w) {
        w.writeByte(type);
        // Only these four types carry a player id; any other is the type byte alone.
        if (type == 0 || type == 4 || type == 5 || type == 7) w.WriteInt(playerId);
    });
}

void Service::soloActions(int playerId) { Send(-66, [&](MyWriter& w) { w.WriteInt(playerId); }); }

void Service::changePk(int type, int index) {
    Send(-64, [&](MyWriter& w) {
        w.writeByte(type);
        w.writeByte(index);
    });
}

namespace {
// Early tutorial steps may not raise potential or skills yet; true when the request may go.
bool PassesTutorialRule(int stepLimit) {
    const auto world = Service::world;
    const auto task = world ? world->OwnTask() : std::nullopt;
    // Without a world or a known task the request is refused with no notice.
    if (!task) return false;
    // Task 1 is open from step stepLimit on. UpPotential passes 2, so step 1 is refused and step 2
    // goes through; upSkill passes 1 and already goes through at step 1. From task 2 on the step
    // no longer matters.
    if (task->id <= 0 || (task->id == 1 && task->index < stepLimit)) {
        Notice(u"Chưa đủ cấp độ để nâng cấp!", 0);
        return false;
    }
    return true;
}
}  // namespace

void Service::UpPotential(int index, int points) {
    if (!PassesTutorialRule(2)) return;
    Send(-90, [&](MyWriter& w) {
        w.writeByte(index);
        w.WriteShort(points);
    });
}

void Service::upSkill(int templateId, int) {
    if (!PassesTutorialRule(1)) return;
    Send(-89, [&](MyWriter& w) { w.writeByte(templateId); });
}

void Service::ChatClan(const std::u16string& text) {
    // Outside a clan the text is dropped without a notice; ChatTeam does the same outside a team.
    if (auto w = world; w && w->InClan()) SendChat(-63, text);
}

void Service::ChatTeam(const std::u16string& text) {
    if (auto w = world; w && w->InTeam()) SendChat(-62, text);
}

void Service::RequestChangeArea(int areaId) {
    const auto w = world;
    if (w && areaId == w->AreaId()) {
        Notice(u"Bạn đang ở khu vực này", 0);
        return;
    }
    const int64_t now = Utils::CurrentTimeMillis();
    // Dropped silently within half a second of the last request: after one at 1000, a request at
    // 1400 is ignored and one at 1500 goes out.
    if (now - lastTimeChangeZone < 500) return;
    if (w) w->ShowWait();
    // Set before Send, so an attempt that fails starts the pause as well.
    lastTimeChangeZone = now;
    Send(-84, [&](MyWriter& w) { w.writeByte(areaId); });
}

bool Service::RequestMapSpaceship(int selection) {
    if (auto w = world; w && w->OwnSpent()) {
        Notice(u"Không thể thực hiện khi đang kiệt sức", 0);
        return false;
    }
    return Send(-59, [&](MyWriter& w) { w.writeByte(selection); });
}

bool Service::Upgrade(const std::shared_ptr<Item>& item, const std::vector<int>* indexes) {
    const auto w = world;
    // An empty list is turned away here, before the item's slot is looked up.
    if (!item || !w || !indexes || indexes->empty()) return false;
    const int slot = w->SlotOf(*item);
    if (!SlotFits(slot)) return false;
    // The slot goes between the count and the indexes; the 1 adds it to the count.
    return SendIndexList(indexes, [&](MyWriter& out) { out.writeByte(slot); }, 1);
}

void Service::TradeAction(int type, int playerId, int index, int64_t quantity) {
    // Only type 5 is compared with the player's coins. If the amount is unknown, coins stays empty
    // and the check is skipped.
    const auto coins = type == 5 && world ? world->OwnCoins() : std::nullopt;
    if (coins && *coins < quantity) {
        Notice(u"Bạn không đủ xu để giao dịch.", 0);
        return;
    }
    // Types 3 and 4 are the ones that write index as a slot; the others ignore it, so it is not
    // checked for them.
    if ((type == 3 || type == 4) && !SlotFits(index)) return;
    Send(-55, [&](MyWriter& w) {
        w.writeByte(type);
        switch (type) {
            case 0: w.WriteInt(playerId); break;
            case 3:
                w.writeByte(index);
                // The quantity takes 32 bits here but 64 under type 5.
                w.WriteInt(static_cast<int32_t>(quantity));
                break;
            case 4: w.writeByte(index); break;
            case 5: w.WriteLong(quantity); break;
            default: break;
        }
    });
}

// The bare list uses the same command as the item form, with no slot and a count of the indexes
// alone.
bool Service::Upgrade(const std::vector<int>* indexes) { return SendIndexList(indexes, nullptr, 0); }
bool Service::StoneUpgrade(const std::vector<int>* indexes) { return SendIndexList(indexes, nullptr, 0); }

void Service::RequestInfoPlayer(int playerId) { Send(-50, [&](MyWriter& w) { w.WriteInt(playerId); }); }
void Service::RequestAchievement(int index) { Send(-49, [&](MyWriter& w) { w.writeByte(index); }); }

void Service::ClientInput(const std::vector<std::u16string>& fields) {
    Send(-46, [&](MyWriter& w) {
        // The texts go out in list order with no count ahead of them.
        for (const auto& text : fields) w.WriteUTF(text);
    });
}

void Service::LockAction() { Send(-42, nullptr, OnFailure::Silent); }
void Service::SetShowMark() { Send(-21, nullptr, OnFailure::Silent); }
void Service::SaveArea() { Send(-20, nullptr, OnFailure::Silent); }

void Service::ClanAction(int type, int value, const std::u16string* content) {
    Send(-44, [&](MyWriter& w) {
        switch (type) {
            case 0: case 1: case 2: case 5: case 6: case 7: case 9:
                w.writeByte(type);
                w.WriteInt(value);
                break;
            case -1: case 8:
                w.writeByte(type);
                break;
            case 3: case 4:
                // Thrown inside the lambda, so Send catches and logs it before the message is
                // queued: nothing reaches the session.
                if (!content) throw std::invalid_argument("clan text absent");
                w.writeByte(type);
                w.WriteUTF(CutText(*content, type == 3 ? CLAN_SLOGAN_LIMIT : CLAN_NOTICE_LIMIT));
                break;
            default:
                break;
        }
    });
}

void Service::ConsignmentAction(int type, int index, int id, int price, int quantity) {
    if (type == 0 && !SlotFits(index)) return;
    Send(-41, [&](MyWriter& w) {
        w.writeByte(type);
        if (type == 1 || type == 2) {
            w.WriteInt(id);
        } else if (type == 0) {
            w.writeByte(index);
            // Quantity goes before price, the reverse of the parameter order.
            w.WriteInt(quantity);
            w.WriteInt(price);
        }
    });
}

void Service::MiniGame(int action, int playerId) {
    Send(-29, [&](MyWriter& w) {
        w.writeByte(action);
        // -1 stands for no player and leaves the id out.
        if (playerId != -1) w.WriteInt(playerId);
    });
}

void Service::MissionAction(int action, int index) {
    Send(-23, [&](MyWriter& w) {
        w.writeByte(action);
        // Action -1 goes out without an index.
        if (action != -1) w.writeByte(index);
    });
}

void Service::TeleportToPlayer(int playerId) { Send(-19, [&](MyWriter& w) { w.WriteInt(playerId); }); }

void Service::PlayerMove() {
    const auto w = world;
    // The flag is tested before TakeMoveToReport, so no position is taken while reading is
    // stopped.
    if (!w || Session::isStopReadMessage) return;
    const auto position = w->TakeMoveToReport();
    if (!position) return;
    Send(-114, [&](MyWriter& out) {
        out.WriteShort(position->x);
        out.WriteShort(position->y);
    });
}

void Service::Attack(const std::shared_ptr<Entity>& target) {
    const auto world = Service::world;
    if (!world) return;  // no own character to attack with
    Send(-108, [&](MyWriter& w) {
        if (!target) {
            // With no target the message is this single byte, with no id after it.
            w.writeByte(-1);
            return;
        }
        const ServiceWorld::Target named = world->TargetOf(*target);
        // Here 0 means a player and 1 anything else, while UseSkill writes 1 for a monster and 0
        // for anything else.
        w.writeByte(named.isPlayer ? 0 : 1);
        w.WriteInt(named.id);
    });
}

void Service::UseSkill(const std::shared_ptr<Skill>& skill, const std::shared_ptr<Entity>& target) {
    Send(
        -72,
        [&](MyWriter& w) {
            const auto world = Service::world;
            const std::optional<int> id = skill && world ? world->SkillId(*skill) : std::nullopt;
            // A missing skill, world or id ends the request unsent and, being silent, unlogged.
            // Past this line world is known to be set.
            if (!id) throw std::invalid_argument("no skill");
            w.writeByte(*id);
            // A skill that acts alone goes out as its id only, even when a target is given.
            if (target && !world->SelectedSkillActsAlone()) {
                const ServiceWorld::Target named = world->TargetOf(*target);
                w.writeByte(named.isMonster ? 1 : 0);
                w.WriteInt(named.id);
            }
        },
        OnFailure::Silent);
}
