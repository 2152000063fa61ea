// The panel's actions: one row per action id, each naming the object it reads, the check it
// makes and the request it sends. Every object an action reads is checked when it is used: an
// item or a player is shared with the list it came from, and a boxed index must name an entry of
// the list as it stands now (a message may have replaced it since the control was made).
// The wait box is shown only for a request that was actually queued, since only an answer hides it.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "Commands/CmdAchievement.h"
#include "Commands/CmdClanMember.h"
#include "Commands/CmdFriend.h"
#include "Commands/CmdMenu.h"
#include "Commands/CmdMessage.h"
#include "Commands/CmdSkill.h"
#include "Commands/CmdTeam.h"
#include "Commands/CmdTeamMember.h"
#include "Commands/CmdTop.h"
#include "Commands/ItemPanel.h"
#include "Commons/PlayerText.h"
#include "Commons/Utils.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Displays/InfoMe.h"
#include "Displays/Menu.h"
#include "Entites/Player.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "InputCustoms/TextField.h"
#include "Items/Item.h"
#include "Models/Clan.h"
#include "Models/MovePoint.h"
#include "Sounds/SoundManager.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Models/Team.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Skills/Skill.h"
#include "Displays/Overlays.h"

namespace {
using Entries = std::vector<std::shared_ptr<CmdMenu>>;

void Notice(const std::u16string& text) { InfoMe::addInfo(text, 0); }

void OpenMenu(Entries entries) {
    if (Overlays::menu) Overlays::menu->StartAt(std::move(entries));
}

const int* BoxedInt(const std::any& p) { return std::any_cast<int>(&p); }

// The shared entries of a menu about a character.
std::shared_ptr<CmdMenu> ViewEntry(Panel& panel, int playerId) {
    return std::make_shared<CmdMenu>(u"Xem thông tin", &panel, 72, playerId);
}
std::shared_ptr<CmdMenu> MessageEntry(Panel& panel, const std::shared_ptr<Player>& player) {
    return std::make_shared<CmdMenu>(u"Nhắn tin\n" + player->name, &panel, 35, player);
}

// The wait box for a request, once it was queued.
void WaitIf(bool queued) {
    if (queued) InfoDlg::ShowWait();
}

void DigitsInput(Panel& panel, const std::array<std::u16string, 2>& input, int length) {
    panel.chatTxtField->StartChatNumber(input[0], input[1], length);
}
void TextInput(Panel& panel, const std::array<std::u16string, 2>& input, int length) {
    panel.chatTxtField->StartChat(input[0], input[1], length);
}

// A request about a character named by a boxed id.
template <class Send>
void WithPlayerId(const std::any& p, Send send) {
    if (const int* id = BoxedInt(p)) send(*id);
}

GameScreen* TheGameScreen(const Panel& panel) {
    return panel.screenManager ? panel.screenManager->gameScreen.get() : nullptr;
}
}  // namespace

const std::map<int, Panel::Action>& Panel::Actions() {
    using P = Panel;
    using A = const std::any&;
    static const std::map<int, Action> actions = {
        // Frame and tabs.
        {1, [](P& s, A) { s.Close(); }},
        {2, [](P& s, A p) {
             size_t i = 0;
             if (!IndexIn(p, s.tabs.size(), i) || !s.tabs[i]) return;
             s.tabIndex = static_cast<int>(i);
             s.SetTab(s.tabs[i]->type);
         }},
        // Bag and equipment.
        {3, [](P& s, A p) { s.ActBagCell(p); }},
        {4, [](P& s, A p) {  // the four sub-tabs: bag, box, outfit, information
             const int* which = BoxedInt(p);
             if (!which) return;
             bool& flag = *which < 2 ? s.isShowBag : s.isShowOutFit;
             const bool wanted = *which == 0 || *which == 2;
             if (*which < 0 || *which > 3 || flag == wanted) return;
             flag = wanted;
             s.SetTab(0);
         }},
        {5, [](P& s, A p) { s.ActBodyCell(p); }},
        {6, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_USE_ITEM); }},
        {7, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_THROW_ITEM); }},
        {8, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_UNDRESS_ITEM); }},
        {9, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_PUT_IN_ITEM); }},
        {10, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_TYPE_PUT_OUT_ITEM); }},
        // Skills and potential.
        {11, [](P& s, A p) {
             size_t i = 0;
             if (!IndexIn(p, s.skills.size(), i)) return;
             s.indexSelect = static_cast<int>(i);
             if (s.skills[i] && s.skills[i]->skill) s.ViewSkill(s.skills[i]->skill);
         }},
        {12, [](P&, A p) {
             const auto skill = SkillOf(p);
             if (!skill || !skill->template_ || !Player::me) return;
             if (Player::me->pointSkill < 1) return Notice(u"Bạn còn thiếu 1 điểm");
             Service::upSkill(skill->template_->id, 1);
         }},
        {13, [](P& s, A) {
             s.tabInfo->Close();
             Entries entries;
             if (const GameScreen* game = TheGameScreen(s))
                 for (size_t slot = 1; slot <= game->keySkills.size(); ++slot)
                     entries.push_back(std::make_shared<CmdMenu>(u"Ô đánh " + Utils::GetMoneys(static_cast<int64_t>(slot)),
                                                                 &s, 14, static_cast<int>(slot)));
             OpenMenu(std::move(entries));
         }},
        {14, [](P& s, A p) {
             const int* slot = BoxedInt(p);
             const auto row = s.indexSelect >= 0 && s.indexSelect < static_cast<int>(s.skills.size())
                                  ? s.skills[static_cast<size_t>(s.indexSelect)]
                                  : nullptr;
             const auto skill = row ? row->skill : nullptr;
             if (slot && skill && skill->template_ && skill->template_->isProactive && skill->level > 0)
                 Service::SaveKeySkill(skill->template_->id, *slot);
             s.tabInfo->Close();
         }},
        {15, [](P& s, A) { s.tabInfo->Close(); }},
        {16, [](P& s, A p) {
             const int* index = BoxedInt(p);
             const auto owner = s.PotentialOwner();
             if (!index || *index < 0 || *index > 3 || !owner) return;
             s.indexSelect = *index;
             s.ViewPotential(owner, *index);
         }},
        {17, [](P& s, A p) { s.ActPotentialUp(p); }},
        {18, [](P& s, A) {
             s.tabInfo->Close();
             DigitsInput(s, PlayerText::input_point_potential, 4);
         }},
        // Upgrade.
        {19, [](P& s, A) {
             if (s.itemUpgrade->item) s.ViewItem(s.itemUpgrade->item, VIEW_ITEM_UPGRADE_TAB);
         }},
        {20, [](P& s, A) {
             if (s.itemNextUpgrade->item) s.ViewItem(s.itemNextUpgrade->item, VIEW_ITEM_UPGRADE_TAB);
         }},
        {21, [](P& s, A) { s.ActUpgrade(); }},
        {22, [](P& s, A) {
             s.tabInfo->Close();
             s.indexUpgrade = -1;
         }},
        {23, [](P& s, A p) {
             size_t i = 0;
             if (!IndexIn(p, s.itemsUpgrade.size(), i)) return;
             s.indexSelect = static_cast<int>(i);
             if (s.itemsUpgrade[i] && s.itemsUpgrade[i]->item) s.ViewItem(s.itemsUpgrade[i]->item, VIEW_ITEM_UPGRADE_LIST);
         }},
        {24, [](P& s, A p) {
             s.tabInfo->Close();
             const auto item = ItemOf(p);
             if (!item) return;
             auto& chosen = s.indexsUpgrade;
             if (const auto at = std::find(chosen.begin(), chosen.end(), item->indexUI); at != chosen.end()) chosen.erase(at);
         }},
        {25, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) s.ActChooseUpgrade(item);
         }},
        // Shop and market.
        {26, [](P& s, A p) {
             if (const int* row = BoxedInt(p))
                 if (const auto item = s.ShopItemAt(*row)) s.ViewItem(item, VIEW_TIEM_SHOP);
         }},
        {27, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) {
                 InfoDlg::ShowWait();
                 Service::ConsignmentAction(1, -1, item->id, -1, -1);
             }
         }},
        {28, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) {
                 InfoDlg::ShowWait();
                 Service::ConsignmentAction(2, -1, item->id, -1, -1);
             }
         }},
        {29, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) {
                 InfoDlg::ShowWait();
                 Service::BuyItem(s.tabIndex, item->id);
             }
         }},
        {30, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) WaitIf(Service::ItemAction(Service::ACTION_TYPE_SELL_ITEM, item->indexUI));
         }},
        {31, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) s.ActSellMarket(item);
         }},
        // Lists of places and people.
        {32, [](P& s, A p) {
             size_t i = 0;
             if (IndexIn(p, s.areas.size(), i)) Service::RequestChangeArea(static_cast<int>(i));
         }},
        {33, [](P& s, A p) {
             size_t i = 0;
             const auto row = RowAt<CmdFriend>(s.friends, p, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             const auto& who = row->player;
             OpenMenu({ViewEntry(s, who->id), MessageEntry(s, who),
                       std::make_shared<CmdMenu>(u"Dịch chuyển đến\n" + who->name, &s, 87, who->id),
                       std::make_shared<CmdMenu>(u"Xóa\n" + who->name, &s, 36, who)});
         }},
        {34, [](P& s, A p) {
             size_t i = 0;
             const auto row = RowAt<CmdFriend>(s.enemys, p, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             const auto& who = row->player;
             OpenMenu({ViewEntry(s, who->id), std::make_shared<CmdMenu>(u"Trả thù", &s, 82, who->id),
                       std::make_shared<CmdMenu>(u"Xóa", &s, 37, who)});
         }},
        {35, [](P& s, A p) {
             if (const auto who = PlayerOf(p)) s.OpenChat(who);
         }},
        {36, [](P&, A p) {
             if (const auto who = PlayerOf(p)) {
                 InfoDlg::ShowWait();
                 Service::FriendActions(2, who->id, u"");
             }
         }},
        {37, [](P&, A p) {
             if (const auto who = PlayerOf(p)) {
                 InfoDlg::ShowWait();
                 Service::EnemyActions(2, who->id);
             }
         }},
        {38, [](P& s, A p) {
             size_t i = 0;
             const auto row = RowAt<CmdTop>(s.tops, p, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             OpenMenu({ViewEntry(s, row->player->id), MessageEntry(s, row->player)});
         }},
        {39, [](P& s, A p) {
             size_t i = 0;
             if (!IndexIn(p, s.mapsSpaceship.size(), i)) return;
             s.indexSelect = static_cast<int>(i);
             WaitIf(Service::RequestMapSpaceship(static_cast<int>(i)));
             s.Close();
         }},
        {40, [](P& s, A p) {
             size_t i = 0;
             const auto row = RowAt<CmdAchievement>(s.achievements, p, i);
             if (!row) return;
             s.indexSelect = static_cast<int>(i);
             if (row->isReceive || row->param < row->maxParam) return;
             InfoDlg::ShowWait();
             Service::RequestAchievement(s.indexSelect);
             s.Close();
         }},
        // Team.
        {41, [](P& s, A p) {
             size_t i = 0;
             const auto row = RowAt<CmdTeam>(s.teams, p, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             OpenMenu({ViewEntry(s, row->player->id), MessageEntry(s, row->player),
                       std::make_shared<CmdMenu>(u"Xin vào\n" + row->player->name, &s, 44, s.indexSelect)});
         }},
        {42, [](P&, A) { InfoDlg::ShowWait(); Service::TeamAction(6, -1); }},
        {43, [](P&, A) { InfoDlg::ShowWait(); Service::TeamAction(0, -1); }},
        {44, [](P& s, A p) {
             size_t i = 0;
             const auto row = RowAt<CmdTeam>(s.teams, p, i);
             if (!row) return;
             s.indexSelect = static_cast<int>(i);
             Service::TeamAction(7, row->teamId);
         }},
        {45, [](P& s, A p) { s.ActTeamMember(p); }},
        {46, [](P&, A) { InfoDlg::ShowWait(); Service::TeamAction(2, -1); }},
        {47, [](P&, A) { InfoDlg::ShowWait(); Service::TeamAction(3, -1); }},
        {48, [](P&, A) { InfoDlg::ShowWait(); Service::TeamAction(8, -1); }},
        {49, [](P&, A p) {
             if (const auto who = PlayerOf(p)) {
                 InfoDlg::ShowWait();
                 Service::TeamAction(5, who->id);
             }
         }},
        {50, [](P&, A p) {
             if (const auto who = PlayerOf(p)) {
                 InfoDlg::ShowWait();
                 Service::TeamAction(4, who->id);
             }
         }},
        // Chat.
        {51, [](P& s, A) { s.SendChat(); }},
        {52, [](P& s, A p) {
             const auto who = PlayerOf(p);
             if (!who || (Player::me && who->id == Player::me->id) || who->name == u"Thông báo Server") return;
             OpenMenu({ViewEntry(s, who->id), MessageEntry(s, who)});
         }},
        {53, [](P& s, A p) { s.SelectPartner(p); }},
        // Trade.
        {54, [](P& s, A p) {
             size_t i = 0;
             if (IndexIn(p, s.itemsPlayerTrade.size(), i) && s.itemsPlayerTrade[i])
                 s.ViewItem(s.itemsPlayerTrade[i], VIEW_ITEM_TRADE_PLAYER);
         }},
        {55, [](P& s, A p) {
             size_t i = 0;
             if (IndexIn(p, s.itemsTrade.size(), i) && s.itemsTrade[i]) s.ViewItem(s.itemsTrade[i], VIEW_ITEM_TRADE);
         }},
        {56, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) s.ActOfferTrade(item);
         }},
        {57, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) Service::TradeAction(4, -1, item->indexUI, -1);
         }},
        {58, [](P& s, A) { s.tabInfo->Close(); }},
        {59, [](P& s, A) {
             Service::TradeAction(6, -1, -1, -1);
             if (s.isLock && s.isPlayerLock) s.isAccept = true;
         }},
        {60, [](P& s, A) { DigitsInput(s, PlayerText::input_coin_trade, 10); }},
        // Clan.
        {61, [](P& s, A) {
             // Both answers hide the question: it would otherwise block input for its whole time.
             auto& display = DisplayManager::instance();
             display.dialog->SetInfo(u"Bạn có chắc chắn muốn rời bang hội không?",
                                     std::make_shared<Command>(u"Có", &s, 65), nullptr,
                                     std::make_shared<Command>(u"Không", &display, DisplayManager::ACTION_CLOSE));
         }},
        {62, [](P& s, A) { OpenMenu({std::make_shared<CmdMenu>(u"Xu", &s, 66)}); }},
        {63, [](P& s, A) { TextInput(s, PlayerText::input_slogan, 50); }},
        {64, [](P& s, A) { TextInput(s, PlayerText::input_notification, 200); }},
        {65, [](P&, A) {
             DisplayManager::instance().dialog->Close();
             Service::ClanAction(8, -1, nullptr);
         }},
        {66, [](P& s, A) { DigitsInput(s, PlayerText::input_xu_clan, 9); }},
        {67, [](P& s, A) { DigitsInput(s, PlayerText::input_diamond_clan, 9); }},
        {68, [](P& s, A p) { s.ActClanMember(p); }},
        {69, [](P& s, A p) { WithPlayerId(p, [&](int id) { s.Close(); Service::ClanAction(7, id, nullptr); }); }},
        {70, [](P& s, A p) { WithPlayerId(p, [&](int id) { s.Close(); Service::ClanAction(5, id, nullptr); }); }},
        {71, [](P& s, A p) { WithPlayerId(p, [&](int id) { s.Close(); Service::ClanAction(6, id, nullptr); }); }},
        {72, [](P&, A p) { WithPlayerId(p, [](int id) { Service::RequestInfoPlayer(id); }); }},
        // Settings, flags and the rest.
        {73, [](P& s, A p) { s.ToggleSetting(p); }},
        {74, [](P& s, A p) {
             size_t r = 0;
             if (!IndexIn(p, s.cmdFlags.size(), r)) return;
             s.indexSelect = static_cast<int>(r);
             Service::changePk(r > 1 ? 1 : 0, static_cast<int>(r) - 1);
             s.Close();
         }},
        {75, [](P&, A p) { WithPlayerId(p, [](int id) { Service::MiniGame(1, id); }); }},
        {76, [](P& s, A p) { WithPlayerId(p, [&](int id) { s.Close(); Service::ClanAction(9, id, nullptr); }); }},
        {77, [](P& s, A p) {
             const int* which = BoxedInt(p);
             if (!which || *which < 0 || *which > 2) return;
             if (*which == 2) {
                 InfoDlg::ShowWait();
                 Service::DiscipleStatus();
                 return;
             }
             s.indexTabDisciple = *which;
             s.SetTab(TabPanel::tabDisciple->type);
         }},
        {78, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_TYPE_DISCIPLE_UNDRESS); }},
        {79, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_TYPE_DISCIPLE_WEAR); }},
        {80, [](P& s, A p) {
             s.tabInfo->Close();
             if (const auto item = ItemOf(p)) {
                 InfoDlg::ShowWait();
                 Service::Reward(item->indexUI);
             }
         }},
        {81, [](P& s, A p) {
             size_t i = 0;
             if (IndexIn(p, s.itemsReward.size(), i) && s.itemsReward[i]) s.ViewItem(s.itemsReward[i], VIEW_TIEM_REWARD);
         }},
        {82, [](P&, A p) { WithPlayerId(p, [](int id) { Service::EnemyActions(3, id); }); }},
        {83, [](P& s, A p) {
             size_t i = 0;
             if (!IndexIn(p, s.gifts.size(), i)) return;
             InfoDlg::ShowWait();
             Service::MissionAction(s.giftType, static_cast<int>(i));
         }},
        {84, [](P& s, A) { TextInput(s, PlayerText::input_add_friend, 10); }},
        {85, [](P& s, A p) { s.ActWalkTo(p); }},
        {86, [](P&, A p) { ToggleSettingFocus(p); }},
        {87, [](P&, A p) { WithPlayerId(p, [](int id) { Service::TeleportToPlayer(id); }); }},
        {88, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_TYPE_PET_WEAR); }},
        {89, [](P& s, A p) { s.SendItemAction(p, Service::ACTION_TYPE_PET_UNDRESS); }},
        {90, [](P& s, A) {
             s.tabInfo->Close();
             TextInput(s, PlayerText::input_quantity_use, 10);
         }},
    };
    return actions;
}

void Panel::Perform(int idAction, const std::any& p) {
    if (IsActionOfGoneDisciple(idAction)) return;
    const auto& actions = Actions();
    if (const auto found = actions.find(idAction); found != actions.end()) found->second(*this, p);
}

std::shared_ptr<Item> Panel::ItemOf(const std::any& p) {
    const auto* item = std::any_cast<std::shared_ptr<Item>>(&p);
    return item ? *item : nullptr;
}

std::shared_ptr<Skill> Panel::SkillOf(const std::any& p) {
    const auto* skill = std::any_cast<std::shared_ptr<Skill>>(&p);
    return skill ? *skill : nullptr;
}

std::shared_ptr<Player> Panel::PlayerOf(const std::any& p) {
    const auto* player = std::any_cast<std::shared_ptr<Player>>(&p);
    return player ? *player : nullptr;
}

bool Panel::IndexIn(const std::any& p, size_t size, size_t& index) {
    const int* boxed = std::any_cast<int>(&p);
    if (!boxed || *boxed < 0 || static_cast<size_t>(*boxed) >= size) return false;
    index = static_cast<size_t>(*boxed);
    return true;
}

std::shared_ptr<Player> Panel::PotentialOwner() const {
    return type == TabPanel::tabSkill->type ? Player::me : Player::disciple;
}

// An item pop-up button: the item's request, then the pop-up closes.
void Panel::SendItemAction(const std::any& p, int actionType) {
    const auto item = ItemOf(p);
    if (!item) return;
    Service::ItemAction(actionType, item->indexUI);
    tabInfo->Close();
}

void Panel::ActBagCell(const std::any& p) {
    size_t i = 0;
    if (!IndexIn(p, items.size(), i)) return;
    indexSelect = static_cast<int>(i);
    const std::shared_ptr<Item> item = items[i] ? items[i]->item : nullptr;
    if (!item) return;
    bool shop = false;
    for (const auto& tab : tabs)
        if (tab && tab->type == 3) shop = true;
    const int kind = shop                              ? VIEW_ITEM_SHOP_BAG
                     : HasTab(TabPanel::tabUpgrade)    ? VIEW_ITEM_UPGRADE_BAG
                     : HasTab(TabPanel::tabTrade)      ? VIEW_ITEM_TRADE_BAG
                     : HasTab(TabPanel::tabViewPlayer) ? VIEW_ITEM_VIEW_PLAYER
                     : isShowBag                       ? VIEW_ITEM_BAG
                                                       : VIEW_ITEM_BOX;
    ViewItem(item, kind);
}

void Panel::ActBodyCell(const std::any& p) {
    size_t i = 0;
    if (!IndexIn(p, itemsBody.size(), i) || !itemsBody[i] || !itemsBody[i]->item) return;
    const int kind = HasTab(TabPanel::tabViewPlayer)      ? VIEW_ITEM_VIEW_PLAYER
                     : type == TabPanel::tabDisciple->type ? VIEW_ITEM_DISCIPLE
                     : type == TabPanel::tabPet->type      ? VIEW_ITEM_PET
                                                           : VIEW_ITEM_BODY;
    ViewItem(itemsBody[i]->item, kind);
}

void Panel::ActPotentialUp(const std::any& p) {
    const int* index = std::any_cast<int>(&p);
    const std::shared_ptr<Player> owner = PotentialOwner();
    // The disciple may have left while its tab or pop-up was open.
    if (!index || *index < 0 || *index > 3 || !owner) return;
    const int64_t costs[] = {owner->potentialUpDamage, owner->potentialUpHp, owner->potentialUpMp,
                             owner->potentialUpConstitution};
    const int64_t cost = costs[*index];
    if (owner->potential < cost) return Notice(u"Bạn còn thiếu " + Utils::GetMoneys(cost - owner->potential) + u" tiềm năng");
    if (owner == Player::me)
        Service::UpPotential(*index, 1);
    else
        Service::UpPotentialDisciple(*index, 1);
}

void Panel::ActUpgrade() {
    switch (typeUpgrade) {
        case 2:
            WaitIf(Service::Upgrade(&indexsUpgrade));
            break;
        case 1:
            if (indexsUpgrade.empty()) return Notice(u"Vui lòng chọn đá cường hóa");
            WaitIf(Service::StoneUpgrade(&indexsUpgrade));
            break;
        case 0: {
            const std::shared_ptr<Item> item = itemUpgrade->item;
            if (!item) return Notice(u"Vui lòng chọn vật phẩm");
            if (indexsUpgrade.empty()) return Notice(u"Vui lòng chọn đá nâng cấp");
            if (!item->template_ || item->template_->type > Item::TYPE_RADAR) return Notice(u"Vui lòng chọn vật phẩm");
            WaitIf(Service::Upgrade(item, &indexsUpgrade));
            break;
        }
        default: break;
    }
}

void Panel::ActChooseUpgrade(const std::shared_ptr<Item>& item) {
    const int itemType = item->template_ ? item->template_->type : -1;
    switch (typeUpgrade) {
        case 2: break;
        case 1:
            if (itemType != 18) return Notice(u"Chỉ được chọn Đá cường hóa");
            break;
        case 0:
            if (itemType >= 0 && itemType <= Item::TYPE_RADAR) {
                indexUpgrade = item->indexUI;
                return;
            }
            break;
        default: return;
    }
    if (std::find(indexsUpgrade.begin(), indexsUpgrade.end(), item->indexUI) != indexsUpgrade.end())
        return Notice(u"Vật phẩm đã được chọn");
    // The choice is held to the cells the tab shows.
    const int limit = UpgradeChoiceLimit();
    if (indexsUpgrade.size() >= static_cast<size_t>(limit))
        return Notice(u"Chỉ được chọn tối đa " + Utils::GetMoneys(limit) + u" vật phẩm");
    indexsUpgrade.push_back(item->indexUI);
}

void Panel::ActOfferTrade(const std::shared_ptr<Item>& item) {
    if (itemsTrade.size() >= 12) return Notice(u"Chỉ được giao dịch tối đa 12 vật phẩm");
    for (const auto& offered : itemsTrade)
        if (offered && offered->indexUI == item->indexUI) return Notice(u"Vật phẩm đã được chọn");
    indexSelect = item->indexUI;
    if (item->quantity < 2)
        Service::TradeAction(3, -1, item->indexUI, 1);
    else
        DigitsInput(*this, PlayerText::input_quantity_trade, 9);
}

void Panel::ActSellMarket(const std::shared_ptr<Item>& item) {
    std::vector<std::shared_ptr<TextField>> fields = {std::make_shared<TextField>(u"Giá bán (xu)", TextField::TYPE_NUMBER)};
    if (item->quantity > 1) fields.push_back(std::make_shared<TextField>(u"Số lượng", TextField::TYPE_NUMBER));
    clientInput->Show(PlayerText::name_sell_market, fields);
}

void Panel::ActTeamMember(const std::any& p) {
    const std::shared_ptr<Team> team = Player::me ? Player::me->team : nullptr;
    size_t i = 0;
    if (!team || !IndexIn(p, team->members.size(), i)) return;
    indexSelect = static_cast<int>(i);
    const auto& row = team->members[i];
    const auto& leader = team->members.front();
    if (!row || !row->player) return;
    const auto& who = row->player;
    const bool meLeads = leader && leader->player && leader->player->id == Player::me->id;
    if (meLeads) {
        if (i == 0) return;
        OpenMenu({ViewEntry(*this, who->id), MessageEntry(*this, who),
                  std::make_shared<CmdMenu>(u"Nhường chức", this, 49, who),
                  std::make_shared<CmdMenu>(u"Khai trừ", this, 50, who)});
    } else if (who->id != Player::me->id) {
        OpenMenu({ViewEntry(*this, who->id), MessageEntry(*this, who)});
    }
}

void Panel::ActClanMember(const std::any& p) {
    const std::shared_ptr<Clan> clan = Player::me ? Player::me->clan : nullptr;
    size_t i = 0;
    if (!clan || !IndexIn(p, clan->members.size(), i)) return;
    indexSelect = static_cast<int>(i);
    const auto& row = clan->members[i];
    const auto& leader = clan->members.front();
    if (!row) return;
    auto who = std::make_shared<Player>();
    who->id = row->playerId;
    who->name = row->name;
    who->gender = row->gender;
    Entries entries = {ViewEntry(*this, row->playerId), MessageEntry(*this, who)};
    const bool meLeads = leader && leader->playerId == Player::me->id;
    if (meLeads) {
        if (i == 0) return;
        if (row->roleId == 1) entries.push_back(std::make_shared<CmdMenu>(u"Bãi nhiệm", this, 71, row->playerId));
        if (row->roleId == 2) entries.push_back(std::make_shared<CmdMenu>(u"Phong phó bang", this, 70, row->playerId));
        entries.push_back(std::make_shared<CmdMenu>(u"Nhường chức", this, 76, row->playerId));
        entries.push_back(std::make_shared<CmdMenu>(u"Khai trừ", this, 69, row->playerId));
    }
    OpenMenu(std::move(entries));
}

void Panel::ActWalkTo(const std::any& p) {
    const int* id = std::any_cast<int>(&p);
    GameScreen* game = TheGameScreen(*this);
    if (!id || !game || !Player::me) return;
    const std::shared_ptr<Player> target = game->FindPlayerInMap(*id);
    if (!target) return;
    Close();
    Player::me->FocusManualTo(target);
    Player::me->currentMovePoint = std::make_shared<MovePoint>(target->x, target->y);
}

