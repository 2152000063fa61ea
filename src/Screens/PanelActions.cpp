// The panel's actions: what the families share (the frame's own rows, the helpers every family's
// rows use, the checks of an action's object) and Actions(), which joins the families' tables.
// Each family's rows name the object they read (by their handler's argument), the check they make
// and the request they send. Every object an action reads is checked when it is used: an item or
// a player is shared with the list it came from, and an index must name an entry of the list as
// it stands now (a message may have replaced it since the control was made).
#include <algorithm>
#include <array>
#include <string>

#include "Commands/CmdMenu.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/InfoMe.h"
#include "Displays/Menu.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Displays/Overlays.h"

void Panel::Notice(const std::u16string& text) { InfoMe::addInfo(text, 0); }

void Panel::OpenMenu(Entries entries) {
    if (Overlays::menu) Overlays::menu->StartAt(std::move(entries));
}

std::shared_ptr<CmdMenu> Panel::ViewEntry(int playerId) {
    return std::make_shared<CmdMenu>(u"Xem thông tin", this, PanelAction::ViewPlayer, playerId);
}
std::shared_ptr<CmdMenu> Panel::MessageEntry(const std::shared_ptr<Player>& player) {
    return std::make_shared<CmdMenu>(u"Nhắn tin\n" + player->name, this, PanelAction::MessagePlayer, player);
}

// Only the server's answer hides the wait box, so it shows only for a request that was queued.
void Panel::WaitIf(bool queued) {
    if (queued) InfoDlg::ShowWait();
}

void Panel::DigitsInput(const std::array<std::u16string, 2>& input, int length) {
    chatTxtField->StartChatNumber(input[0], input[1], length);
}
void Panel::TextInput(const std::array<std::u16string, 2>& input, int length) {
    chatTxtField->StartChat(input[0], input[1], length);
}

GameScreen* Panel::TheGameScreen() const { return screenManager ? screenManager->gameScreen.get() : nullptr; }

// The frame's actions: closing, the tabs, the pop-up's "Đóng" and the "Xem thông tin" entry every
// menu about a character carries.
Panel::ActionRows Panel::FrameActions() {
    using P = Panel;
    return {
        {PanelAction::Close, [](P& s) { s.Close(); }},
        {PanelAction::SelectTab,
         [](P& s, int tab) {
             size_t i = 0;
             if (!IndexIn(tab, s.tabs.size(), i) || !s.tabs[i]) return;
             s.tabIndex = static_cast<int>(i);
             s.SetTab(s.tabs[i]->type);
         }},
        {PanelAction::DetailsClose, [](P& s) { s.tabInfo->Close(); }},
        {PanelAction::ViewPlayer, [](P&, int id) { Service::RequestInfoPlayer(id); }},
    };
}

const ActionTable<Panel>& Panel::Actions() {
    static const ActionTable<Panel> actions(
        "Panel", {FrameActions(), BagActions(), SkillActions(), UpgradeActions(), ShopActions(), AreaActions(),
                  FriendActions(), TeamActions(), ChatActions(), TradeActions(), ClanActions(), SettingActions(),
                  NotifyActions(), DiscipleActions(), PetActions(), PlayerInMapActions()});
    return actions;
}

void Panel::Perform(int idAction, const ActionObject& p) {
    if (IsActionOfGoneDisciple(idAction)) return;
    Actions().Run(*this, idAction, p);
}

bool Panel::IndexIn(int at, size_t size, size_t& index) {
    if (at < 0 || static_cast<size_t>(at) >= size) return false;
    index = static_cast<size_t>(at);
    return true;
}

std::shared_ptr<Player> Panel::PotentialOwner() const {
    return type == TabPanel::tabSkill->type ? Player::me : Player::disciple;
}

// An item pop-up button: the item's request, then the pop-up closes.
void Panel::SendItemAction(ItemArg item, int actionType) {
    if (!item) return;
    Service::ItemAction(actionType, item->indexUI);
    tabInfo->Close();
}
