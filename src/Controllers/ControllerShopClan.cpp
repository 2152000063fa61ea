// The shop, trade and clan family: the shop's pages, the steps of a trade, the own clan and the
// clans of other players on the map, the stranger-blocking state and the duel and remaining-time
// countdowns. Fields are read strictly in wire order; a failure ends the handler in the
// dispatcher's guard, with the panel left unopened.
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "Commands/CmdClanMember.h"
#include "Commons/Utils.h"
#include "Controllers/Controller.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/InfoMe.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Items/ItemManager.h"
#include "Models/Clan.h"
#include "Models/TabPanel.h"
#include "Networks/Message.h"
#include "Screens/GameScreen.h"
#include "Controllers/ControllerPanel.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"

namespace {

// Each handler here that needs the panel calls this before reading a field, so without a panel it
// fails with nothing applied. The exception ends the handler in the dispatcher.
Panel& ThePanel(ScreenManager* sm) {
    if (!sm || !sm->panel) throw std::runtime_error("no panel");
    return *sm->panel;
}

GameScreen& TheGameScreen(ScreenManager* sm) {
    if (!sm || !sm->gameScreen) throw std::runtime_error("no game screen");
    return *sm->gameScreen;
}

Player& Me() {
    if (!Player::me) throw std::runtime_error("no own character");
    return *Player::me;
}

// b n × {s option template id, i param}.
void ReadOptions(Message& msg, Item& item) {
    // The count is a signed byte, so zero or a negative value reads no option at all. Options are
    // appended, which is why the callers pass an item they have just made.
    for (int n = msg.ReadSByte(); n > 0; --n) {
        const int optionId = msg.ReadShort();
        const int param = msg.ReadInt();
        item.options.emplace_back(ItemManager::instance().GetItemOptionTemplate(optionId), param);
    }
}

// Builds one shop row. The wire layout depends on the kind of shop: only kind 1 carries seller,
// expiry text and status after the options. Reading them for another kind, or skipping them for
// kind 1, would shift every later row of the message.
std::shared_ptr<Item> ReadShopItem(Message& msg, int typeShop) {
    auto item = std::make_shared<Item>();
    item->id = msg.ReadInt();
    item->template_ = ItemManager::instance().GetItemTemplate(msg.ReadShort());
    item->typePrice = msg.ReadSByte();
    item->price = msg.ReadInt();
    item->quantity = msg.ReadInt();
    ReadOptions(msg, *item);
    if (typeShop == 1) {
        item->sellerName = msg.ReadUTF();
        item->expiryInfo = msg.ReadUTF();
        item->status = msg.ReadSByte();
    }
    return item;
}

// Each member is itself the command for its row in the panel, so index must be the member's
// position in the list being read.
std::shared_ptr<CmdClanMember> ReadClanMember(Message& msg, Panel& panel, int index) {
    auto member = std::make_shared<CmdClanMember>(&panel, PanelAction::ClanMemberRow, index);
    member->playerId = msg.ReadInt();
    member->roleId = msg.ReadSByte();
    member->name = msg.ReadUTF();
    member->gender = msg.ReadSByte();
    member->power = msg.ReadLong();
    member->point = msg.ReadInt();
    member->pointDay = msg.ReadInt();
    member->isOnline = msg.ReadBool();
    member->joinTime = msg.ReadUTF();
    return member;
}

// now + duration, or nothing when the end lies past what a time can hold.
bool EndTime(int64_t duration, int64_t& end) {
    // Both bounds are tested by subtracting from the limit, because adding first could already
    // overflow. With duration at the 64-bit maximum the first limit becomes 0, so any positive now
    // is refused. A negative duration is accepted and gives an end in the past; on false, end
    // keeps its old value.
    const int64_t now = Utils::CurrentTimeMillis();
    if ((duration > 0 && now > std::numeric_limits<int64_t>::max() - duration) ||
        (duration < 0 && now < std::numeric_limits<int64_t>::min() - duration))
        return false;
    end = now + duration;
    return true;
}
}  // namespace

// Collects pages in locals that both lambdas capture by reference, so the hand-over sees whatever
// the read had finished when it threw. The panel gets one call either way, marked whole or cut
// short.
void Controller::Shop(Message& msg) {
    Panel& panel = ThePanel(screenManager);
    // A message broken off keeps the pages read whole, under the kind if it was read.
    int typeShop = panel.TypeShop();
    // Holds finished pages only. If the second of three pages breaks off, the panel is handed just
    // the first.
    Panel::ShopPages pages;
    std::optional<int> pointShop;
    panel_msg::ReadList(
        [&] {
            typeShop = msg.ReadSByte();
            // A zero or negative page count skips the loop, and the shop is handed over with no
            // pages.
            for (int n = msg.ReadSByte(), page = 0; page < n; ++page) {
                std::u16string name = msg.ReadUTF();
                // Names must be unique within a message. A repeat throws before its rows are read,
                // so the pages before it are still handed over as cut short.
                for (const auto& existing : pages)
                    if (existing.first == name)
                        throw std::runtime_error("shop page named twice: " + Utf8::Encode(name));
                std::vector<std::shared_ptr<Item>> items;
                for (int k = msg.ReadShort(); k > 0; --k) items.push_back(ReadShopItem(msg, typeShop));
                pages.emplace_back(std::move(name), std::move(items));
            }
            // Kinds above 1 end with one more number. For the others, or when the message breaks
            // off earlier, pointShop stays empty rather than zero.
            if (typeShop > 1) pointShop = msg.ReadInt();
        },
        [&](Panel::Handed how) { panel.OpenShop(typeShop, std::move(pages), pointShop, how); });
}

// The first byte picks the step: 1 opens the trade, 2 and 9 close it with different notices, and 3
// to 7 change what the open trade shows. An unknown step is ignored.
void Controller::Trade(Message& msg) {
    Panel& panel = ThePanel(screenManager);
    switch (msg.ReadSByte()) {
        case 1: {
            const auto partner = TheGameScreen(screenManager).FindPlayerInMap(msg.ReadInt());
            // A partner who is not on this map opens nothing, and the focus stays where it was.
            if (!partner) return;
            Me().FocusManualTo(partner);
            panel.OpenTrade(partner);
            return;
        }
        case 2:
            panel.Close();
            InfoMe::addInfo(u"Giao dịch bị hủy bỏ", InfoMe::TYPE_ERROR);
            return;
        case 3: {
            const int index = msg.ReadSByte();
            auto& bag = Me().itemsBag;
            // The slot comes as a signed byte and must be checked for below zero before the cast,
            // which would turn -1 into a huge index.
            if (index < 0 || static_cast<size_t>(index) >= bag.size())
                throw std::out_of_range("trade offer of bag slot " + std::to_string(index));
            const auto& item = bag[static_cast<size_t>(index)];
            if (!item) return;
            // The offered quantity may differ from the stack in the bag, so it is set on a clone:
            // offering 5 out of 20 must not write 5 into the bag's own item.
            auto offered = item->Clone();
            offered->quantity = msg.ReadInt();
            panel.AddTradeItem(std::move(offered));
            return;
        }
        case 4: panel.RemoveTradeItem(msg.ReadSByte()); return;
        case 5: panel.SetTradeCoin(msg.ReadLong()); return;
        case 6: panel.LockTrade(); return;
        case 7: {
            // Read whole before it replaces the partner's offer.
            std::vector<std::shared_ptr<Item>> offer;
            for (int n = msg.ReadSByte(), i = 0; i < n; ++i) {
                auto item = std::make_shared<Item>();
                item->template_ = ItemManager::instance().GetItemTemplate(msg.ReadShort());
                item->quantity = msg.ReadInt();
                ReadOptions(msg, *item);
                // The position in the offer becomes the item's slot, counted from 0.
                item->indexUI = i;
                offer.push_back(std::move(item));
            }
            // The coins are the last field, so a message cut anywhere throws before
            // SetPartnerOffer runs. An offer with no items is still handed over and clears the
            // earlier one.
            const int64_t coins = msg.ReadLong();
            panel.SetPartnerOffer(std::move(offer), coins);
            return;
        }
        case 8:
            if (!panel.IsPlayerLock()) InfoMe::addInfo(u"Vui lòng chờ đối phương đồng ý", InfoMe::TYPE_RECIVE_ITEM);
            return;
        case 9:
            panel.Close();
            InfoMe::addInfo(u"Giao dịch thành công", InfoMe::TYPE_RECIVE_ITEM);
            return;
        default: return;
    }
}

// Sub-command 0 replaces the whole clan or removes it; 1, 3 and 4 change one field of the present
// clan. Without a clan those three leave their value unread and do nothing.
void Controller::ClanUpdate(Message& msg) {
    Panel& panel = ThePanel(screenManager);
    Player& me = Me();
    switch (msg.ReadSByte()) {
        case 0: {
            InfoDlg::Hide();
            const int id = msg.ReadInt();
            // An id of -1 means no clan, and no other field is read after it.
            if (id == -1) {
                me.clan.reset();
                panel.OnClanReplaced();
                return;
            }
            // The new clan is filled apart from the current one, so a message that breaks off
            // among these fields or the members leaves me.clan as it was.
            auto clan = std::make_shared<::Clan>();
            clan->id = id;
            clan->name = msg.ReadUTF();
            clan->slogan = msg.ReadUTF();
            clan->coin = msg.ReadLong();
            clan->notification = msg.ReadUTF();
            clan->level = msg.ReadSByte();
            clan->exp = msg.ReadLong();
            clan->maxMember = msg.ReadShort();
            clan->maxExp = msg.ReadLong();
            clan->createTime = msg.ReadUTF();
            clan->roleId = msg.ReadSByte();
            for (int n = msg.ReadSByte(), i = 0; i < n; ++i) clan->members.push_back(ReadClanMember(msg, panel, i));
            // The clan must be in place before the panel is told, since OnClanReplaced is given no
            // clan of its own.
            me.clan = std::move(clan);
            panel.OnClanReplaced();
            if (msg.ReadBool()) {
                panel.SetType(TabPanel::tabClanInfo->type);
                panel.Show();
            }
            return;
        }
        case 1:
            if (me.clan) me.clan->coin = msg.ReadLong();
            return;
        case 3:
            if (me.clan) me.clan->slogan = msg.ReadUTF();
            return;
        case 4:
            if (me.clan) me.clan->notification = msg.ReadUTF();
            return;
        default: return;
    }
}

// Gives a player on the map a new clan object with only its id and name set, or takes the clan
// away on -1. The name is read before the assignment, so a cut message keeps the old clan.
void Controller::ClanJoin(Message& msg) {
    const auto player = TheGameScreen(screenManager).FindPlayerInMap(msg.ReadInt());
    if (!player) return;
    const int clanId = msg.ReadInt();
    if (clanId == -1) {
        player->clan.reset();
        return;
    }
    auto clan = std::make_shared<::Clan>();
    clan->id = clanId;
    clan->name = msg.ReadUTF();
    player->clan = std::move(clan);
}

void Controller::LockAction(Message& msg) {
    // Hidden before the read, so the dialog goes away even when the flag is missing.
    InfoDlg::Hide();
    TheGameScreen(screenManager).isLockAction = msg.ReadBool();
}

void Controller::UpdateInt(Message& msg) {
    GameScreen& screen = TheGameScreen(screenManager);
    const int seconds = msg.ReadInt();
    screen.timeSolo = seconds;
    // Widened to 64 bits before the multiplication: 3,000,000 seconds are 3,000,000,000
    // milliseconds, more than a 32-bit int holds.
    if (!EndTime(static_cast<int64_t>(seconds) * 1000, screen.timeEndSolo))
        engine::Log::Error("Controller: duel time out of range: " + std::to_string(seconds));
}

// Like UpdateInt, but the value is already in milliseconds and needs no scaling. It can be any
// 64-bit number, so the range check in EndTime matters here.
void Controller::UpdateLong(Message& msg) {
    GameScreen& screen = TheGameScreen(screenManager);
    const int64_t millis = msg.ReadLong();
    screen.TimeRemaining = millis;
    if (!EndTime(millis, screen.TimeEndRemaining))
        engine::Log::Error("Controller: remaining time out of range: " + std::to_string(millis));
}
