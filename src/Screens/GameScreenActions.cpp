// The game screen's actions: one row per action id of its HUD buttons, its menus and its dialogs.
// Each row reads the object its id comes with (by its handler's argument: an id, an index or a
// player) and does nothing when the control carries another kind; requests go through Service.
#include <memory>
#include <string>

#include "Commands/ActionTable.h"
#include "Commands/CmdBean.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commons/GameSettings.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Displays/Menu.h"
#include "Effects/EffectTime.h"
#include "Effects/EffectTimeTemplate.h"
#include "Engine/Platform.h"
#include "Entites/Player.h"
#include "InputCustoms/TextField.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/TabPanel.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Displays/Overlays.h"

namespace {
using S = GameScreen;

// The capsules that call the own spaceship, and the auto-play item with its running effect and
// the option that says it still has uses left.
constexpr int kCapsuleTemplates[] = {84, 85};
constexpr int kAutoItemTemplate = 92;
constexpr int kAutoEffectTemplate = 14;
constexpr int kAutoItemUsesOption = 24;

// The wait box, then a request whose answer hides it.
template <class Send>
void Waiting(Send send) {
    InfoDlg::ShowWait();
    send();
}

bool HasTemplate(const std::shared_ptr<Item>& item, int templateId) {
    return item && item->template_ && item->template_->id == templateId;
}

bool AutoEffectRuns(const Player& me) {
    for (const auto& effect : me.effects) {
        const auto timed = std::dynamic_pointer_cast<EffectTime>(effect);
        if (timed && timed->template_ && timed->template_->id == kAutoEffectTemplate) return true;
    }
    return false;
}

// The bag's auto-play item worth using: none while its effect already runs or once its uses are
// spent. The question names this item and a yes uses this same one.
std::shared_ptr<Item> AutoItemToUse() {
    const Player* me = Player::me.get();
    if (!me || AutoEffectRuns(*me)) return nullptr;
    for (const auto& item : me->itemsBag)
        if (HasTemplate(item, kAutoItemTemplate) && item->GetParam(kAutoItemUsesOption) >= 1) return item;
    return nullptr;
}

void AutoOn(S& s) {
    s.isAutoPlay = true;
    s.isAutoFindMob = true;
    InfoMe::addInfo(u"Đã bật auto", 1);
}

void ToggleAuto(S& s) {
    if (s.isAutoFindMob) {
        s.isAutoFindMob = false;
        s.auto_ = 0;
        s.isAutoPlay = false;
        InfoMe::addInfo(u"Đã tắt auto", 0);
        return;
    }
    if (const auto item = AutoItemToUse()) {
        const std::u16string name = item->template_->name;
        DisplayManager::instance().StartDialogYesNo(u"Bạn có muốn sử dụng " + name + u" không?",
                                                    std::make_shared<Command>(u"Có", &s, 43, 0),
                                                    std::make_shared<Command>(u"Không", &s, 43, 1));
        return;
    }
    AutoOn(s);
}

void AnswerAuto(S& s, int answer) {
    DisplayManager::instance().dialog->isShow = false;
    if (answer == 0)
        if (const auto item = AutoItemToUse()) Service::ItemAction(Service::ACTION_USE_ITEM, item->indexUI);
    AutoOn(s);
}

void UseCapsule() {
    const Player* me = Player::me.get();
    if (me)
        for (size_t i = 0; i < me->itemsBag.size(); ++i)
            for (int capsule : kCapsuleTemplates)
                if (HasTemplate(me->itemsBag[i], capsule)) {
                    Service::ItemAction(Service::ACTION_USE_ITEM, static_cast<int>(i));
                    return;
                }
    InfoMe::addInfo(u"Không tìm thấy Capsule trong túi đồ", 0);
}

void AskExit(S& s) {
    auto& display = DisplayManager::instance();
    display.dialog->SetInfo(u"Bạn có chắc chắn muốn thoát game không?", std::make_shared<Command>(u"Có", &s, 48, 0),
                            nullptr,
                            std::make_shared<Command>(u"Không", &display, DisplayManager::ACTION_CLOSE));
}

void OpenMapChat(S& s) {
    ChatTextField& chat = *s.chatTxtField;
    chat.name = u"Chat";
    chat.textField->name = u"chat";
    chat.textField->isFocus = true;
    chat.isShow = true;
}

void SelectKeySkill(S& s, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= s.keySkills.size()) return;
    const auto& key = s.keySkills[static_cast<size_t>(slot)];
    if (key && key->skill) s.DoSelectSkill(key->skill);
}

void OpenChatWith(PlayerArg player) {
    ScreenManager* manager = ScreenManager::instance;
    if (player && manager && manager->panel) manager->panel->OpenChat(player);
}

const ActionTable<S>& Actions() {
    static const ActionTable<S> actions("GameScreen", {{
        // Death.
        {1, [](S& s) {
             s.cmdDie->isShow = false;
             s.ShowMenuDead();
         }},
        {2, [](S& s) { s.cmdDie->isShow = true; }},
        {3, [](S&) { Service::returnFormDie(); }},
        {4, [](S&) { Service::liveFormDie(); }},
        // The NPC menu's row comes back with the NPC's template id; the row is the menu's choice.
        {5, [](S&, int npc) {
             if (Overlays::menu) Service::ConfirmMenu(npc, Overlays::menu->indexSelect);
         }},
        // Panel tabs and menus.
        {6, [](S&) { S::OpenPanelOn(TabPanel::tabInventory); }},
        {7, [](S& s) { s.ShowMenuOther(); }},
        {8, [](S& s) { s.ShowMenuOption(); }},
        {9, [](S&) { S::OpenPanelOn(TabPanel::tabChatGlobal); }},
        {10, [](S& s) { s.Logout(); }},
        {11, [](S&) { S::OpenPanelOn(TabPanel::tabTask); }},
        {12, [](S&) { Waiting([] { Service::ClanAction(-1, -1, nullptr); }); }},
        {13, [](S&) { S::OpenPanelOn(TabPanel::tabTeam); }},
        {14, [](S&) { Waiting([] { Service::FriendActions(Service::FRIEND_ACTION_SHOW, -1, u""); }); }},
        {15, [](S&) { Waiting([] { Service::EnemyActions(Service::ENEMY_ACTION_SHOW, -1); }); }},
        {16, [](S&) { S::OpenPanelOn(TabPanel::tabFlag); }},
        {17, [](S&) { Service::OpenMenu(3); }},
        {18, [](S& s) { OpenMapChat(s); }},
        {19, [](S& s) { s.ShowMenu(); }},
        // Fighting.
        {20, [](S&) {
             if (Player::me) Player::me->FindNextFocusByKey();
         }},
        {21, [](S& s) { s.DoUseBean(); }},
        {23, [](S& s) {
             if (Player::me && !Player::me->IsDead()) s.ActionEnter();
         }},
        // The focused player's menu and its rows.
        {24, [](S& s) { s.ShowMenuPlayer(); }},
        {25, [](S&, int id) { Service::RequestInfoPlayer(id); }},
        {26, [](S&, int id) { Service::TeamAction(0, id); }},
        {27, [](S&, PlayerArg who) { OpenChatWith(who); }},
        {28, [](S&, int id) { Service::TradeAction(0, id, -1, -1); }},
        {29, [](S&, int id) { Service::soloActions(id); }},
        {31, [](S&, int id) { Service::FriendActions(Service::FRIEND_ACTION_ADD, id, u""); }},
        {32, [](S&, int flag) { Service::changePk(flag > 1 ? 1 : 0, flag - 1); }},
        {34, [](S&, int id) { Service::ClanAction(0, id, nullptr); }},
        {35, [](S&) { S::OpenPanelOn(TabPanel::tabSetting); }},
        {36, [](S&) { engine::Platform::OpenUrl(GameSettings::LinkTopUp()); }},
        // HUD buttons.
        {37, [](S& s, int slot) { SelectKeySkill(s, slot); }},
        {38, [](S&) { Waiting([] { Service::OpenMenu(3); }); }},
        {39, [](S&) { Waiting([] { Service::MissionAction(-1, -1); }); }},
        {40, [](S&) { Service::OpenMenu(-1); }},
        {41, [](S&) { UseCapsule(); }},
        {42, [](S& s) { ToggleAuto(s); }},
        {43, [](S& s, int answer) { AnswerAuto(s, answer); }},
        {44, [](S&) { S::OpenPanelOn(TabPanel::tabInventory); }},
        {45, [](S&) { Waiting([] { Service::ClanAction(-1, -1, nullptr); }); }},
        {46, [](S&) { S::OpenPanelOn(TabPanel::tabChatGlobal); }},
        {47, [](S& s) { s.ShowMenuOption(); }},
        // The logout button asks first; the question's "Có" comes back here with 0.
        {48, [](S& s, int which) {
             if (which == -1) return AskExit(s);
             s.Logout();
         }},
        {49, [](S&) { S::OpenPanelOn(TabPanel::tabTask); }},
    }});
    return actions;
}
}  // namespace

void GameScreen::Perform(int idAction, const ActionObject& p) {
    Actions().Run(*this, idAction, p);
}
