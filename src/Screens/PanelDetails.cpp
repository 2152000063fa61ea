// The panel's detail pop-up contents: the buttons each kind of item view offers.
#include <algorithm>

#include "Commands/CmdMini.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Screens/Panel.h"

std::vector<std::shared_ptr<Command>> Panel::GetCmdActionItems(const std::shared_ptr<Item>& item, int action) {
    std::vector<std::shared_ptr<Command>> buttons;
    if (!item) return buttons;
    const auto add = [&](const std::u16string& caption, int id) {
        buttons.push_back(std::make_shared<CmdMini>(caption, this, id, item));
    };
    const ItemTemplate* t = item->template_.get();
    // The market is the one shop kind below 2 other than the ordinary shop.
    const bool market = typeShop != 0 && typeShop < 2;
    const bool ownSalesTab = tabIndex == static_cast<int>(tabs.size()) - 2;
    switch (action) {
        case VIEW_ITEM_BAG:
            if (t && t->isMaster) {
                add(u"Sử dụng", 6);
                if (item->quantity > 1) add(u"SD nhiều", 90);
            }
            if (t && t->isDisciple) add(u"SD cho đệ", 79);
            if (t && t->isPet) add(u"SD cho pet", 88);
            add(u"Cất rương", 9);
            break;
        case VIEW_ITEM_BODY: add(u"Tháo ra", 8); break;
        case VIEW_ITEM_BOX: add(u"Lấy ra", 10); break;
        case VIEW_ITEM_UPGRADE_BAG: add(u"Chọn", 25); break;
        case VIEW_ITEM_UPGRADE_TAB: add(u"Lấy ra", 22); break;
        case VIEW_ITEM_UPGRADE_LIST: add(u"Lấy ra", 24); break;
        case VIEW_TIEM_SHOP:
            if (!market)
                add(u"Mua", 29);
            else if (ownSalesTab)
                add(item->status != 0 ? u"Nhận xu" : u"Lấy về", 28);
            else
                add(u"Mua", 27);
            break;
        case VIEW_ITEM_SHOP_BAG:
            if (!isShowBag)
                add(u"Lấy ra", 10);
            else
                add(u"Bán", market ? 31 : 30);
            break;
        case VIEW_ITEM_TRADE_BAG: add(u"Chọn", 56); break;
        case VIEW_ITEM_TRADE: add(u"Lấy ra", 57); break;
        case VIEW_ITEM_TRADE_PLAYER:
        case VIEW_ITEM_VIEW_PLAYER: add(u"Đóng", 58); break;
        case VIEW_ITEM_DISCIPLE: add(u"Tháo ra", 78); break;
        case VIEW_TIEM_REWARD: add(u"Nhận", 80); break;
        case VIEW_ITEM_PET: add(u"Tháo ra", 89); break;
        default: break;
    }
    // Collected in reading order, shown rightmost first.
    std::reverse(buttons.begin(), buttons.end());
    return buttons;
}
