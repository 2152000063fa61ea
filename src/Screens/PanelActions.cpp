// The panel's actions: one row per action id. Every object an action reads is checked when it is
// used: an item is shared with the list it came from, and a boxed index must name an entry of the
// list as it stands now (a message may have replaced it since the control was made).
#include <map>

#include "Items/Item.h"
#include "Models/TabInfo.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Services/Service.h"

const std::map<int, Panel::Action>& Panel::Actions() {
    static const std::map<int, Action> actions = {
        {1, &Panel::ActClose},         // the close button
        {2, &Panel::ActTab},           // a tab button (boxed tab index)
        {6, &Panel::ActItemUse},       // pop-up "Sử dụng"
        {8, &Panel::ActItemUndress},   // pop-up "Tháo ra" of the own equipment
        {9, &Panel::ActItemToBox},     // pop-up "Cất rương"
        {10, &Panel::ActItemFromBox},  // pop-up "Lấy ra" of the box and of the bag while shopping
        {15, &Panel::ActClosePopup},   // skill pop-up "OK"
        {58, &Panel::ActClosePopup},   // pop-up "Đóng" of a partner's or a viewed player's item
    };
    return actions;
}

void Panel::Perform(int idAction, const std::any& p) {
    if (IsActionOfGoneDisciple(idAction)) return;
    const auto& actions = Actions();
    if (const auto found = actions.find(idAction); found != actions.end()) (this->*found->second)(p);
}

std::shared_ptr<Item> Panel::ItemOf(const std::any& p) {
    const auto* item = std::any_cast<std::shared_ptr<Item>>(&p);
    return item ? *item : nullptr;
}

bool Panel::IndexIn(const std::any& p, size_t size, size_t& index) {
    const int* boxed = std::any_cast<int>(&p);
    if (!boxed || *boxed < 0 || static_cast<size_t>(*boxed) >= size) return false;
    index = static_cast<size_t>(*boxed);
    return true;
}

void Panel::ActClose(const std::any&) { Close(); }

void Panel::ActTab(const std::any& p) {
    size_t index = 0;
    if (!IndexIn(p, tabs.size(), index) || !tabs[index]) return;
    tabIndex = static_cast<int>(index);
    SetTab(tabs[index]->type);
}

// An item pop-up button: the item's request, then the pop-up closes.
void Panel::SendItemAction(const std::any& p, int actionType) {
    const auto item = ItemOf(p);
    if (!item) return;
    Service::ItemAction(actionType, item->indexUI);
    tabInfo->Close();
}

void Panel::ActItemUse(const std::any& p) { SendItemAction(p, Service::ACTION_USE_ITEM); }
void Panel::ActItemUndress(const std::any& p) { SendItemAction(p, Service::ACTION_UNDRESS_ITEM); }
void Panel::ActItemToBox(const std::any& p) { SendItemAction(p, Service::ACTION_PUT_IN_ITEM); }
void Panel::ActItemFromBox(const std::any& p) { SendItemAction(p, Service::ACTION_TYPE_PUT_OUT_ITEM); }

void Panel::ActClosePopup(const std::any&) { tabInfo->Close(); }
