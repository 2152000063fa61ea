// The shop tab: the page of the current tab as a two-column grid of item rows, with the points
// left under it in a point shop. Pages come from the server; the tab index is checked against
// them wherever a page is taken.
#include "Commons/Utils.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Commons/PlayerText.h"
#include "Dialogs/ClientInput.h"
#include "Dialogs/InfoDlg.h"
#include "InputCustoms/TextField.h"
#include "Models/TabInfo.h"
#include "Services/Service.h"

// Holds the pages and shows the one tabIndex points at, while presses come back as a position that
// is looked up again. OpenShop stores the pages before opening the tab, SetTabShop wires each item
// to the panel and lays the grid out, and painting and input then go through ShopPage. The
// returned pointer looks into itemsShop, so it must not be kept across a change of the pages; null
// means the tab index has no page.
std::vector<std::shared_ptr<Item>>* Panel::ShopPage() {
    if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= itemsShop.size()) return nullptr;
    return &itemsShop[static_cast<size_t>(tabIndex)].second;
}

// Returns a shared pointer of its own, so the item outlives a later replacement of the pages. Null
// stands for no page, a row out of range or an empty cell.
std::shared_ptr<Item> Panel::ShopItemAt(int row) {
    const auto* page = ShopPage();
    if (!page || row < 0 || static_cast<size_t>(row) >= page->size()) return nullptr;
    return (*page)[static_cast<size_t>(row)];
}

void Panel::OpenShop(int kind, ShopPages pages, std::optional<int> points, Handed how) {
    typeShop = kind;
    itemsShop = std::move(pages);
    // Without a value the earlier points stay as they were, so a caller can replace the pages
    // alone.
    if (points) pointShop = *points;
    Open(TabPanel::tabShop->type, how);
}

void Panel::SetPointShop(int points) { pointShop = points; }

void Panel::SetTabShop() {
    SetListRect();
    // A point shop keeps room for its points line.
    if (typeShop > 1) hScroll = h - 100;
    const auto* page = ShopPage();
    if (!page) return;
    for (size_t i = 0; i < page->size(); ++i) {
        Item* row = (*page)[i].get();
        if (!row) continue;
        row->actionListener = this;
        row->actionId = PanelAction::ShopCell;
        // The cell carries its position in the page, counting null items, which is what ShopItemAt
        // expects when the press arrives.
        row->_object = static_cast<int>(i);
        row->isShow = true;
        row->anchor = StaticObj::TOP_LEFT;
    }
    LayoutGrid(*page, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::PaintShop(MyGraphics& g) {
    BeginList(g);
    const auto* page = ShopPage();
    // An empty page ends here, so neither the points line nor the scroll bar is painted.
    if (!page || page->empty()) {
        PaintEmptyList(g, u"Gian hàng trống");
        EndList(g);
        return;
    }
    for (const auto& row : *page)
        if (row) row->PaintShop(g);
    EndList(g);
    // Drawn after EndList and 10 below the list's lower edge, in the room SetTabShop left by
    // setting hScroll to h - 100. Both places test typeShop > 1 and must change together.
    if (typeShop > 1 && MyFont::text_white)
        MyFont::text_white->DrawString(g, u"Điểm còn lại: " + Utils::GetMoneys(pointShop), xScroll + 20,
                                       yScroll + hScroll + 10, 0);
    PaintListScroll(g);
}

bool Panel::RowsShop(Pointer op, int px, int py) {
    const auto* page = ShopPage();
    // Adding cmy turns a screen position into a list position: at py 120 with the list scrolled by
    // 50, the cells are tested at 170.
    return page && Offer(*page, op, px, py + cmy);
}

// The shop's and the market's actions: the cells and the pop-up's buying and selling.
Panel::ActionRows Panel::ShopActions() {
    using P = Panel;
    return {
        {PanelAction::ShopCell,
         [](P& s, int index) {
             if (const auto item = s.ShopItemAt(index)) s.ViewItem(item, VIEW_TIEM_SHOP);
         }},
        {PanelAction::MarketBuy,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item) {
                 InfoDlg::ShowWait();
                 Service::ConsignmentAction(1, -1, item->id, -1, -1);
             }
         }},
        {PanelAction::MarketCollect,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item) {
                 InfoDlg::ShowWait();
                 Service::ConsignmentAction(2, -1, item->id, -1, -1);
             }
         }},
        {PanelAction::ShopBuy,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item) {
                 InfoDlg::ShowWait();
                 // The server is told the tab as well as the item, and tabIndex is read at the
                 // moment of the press.
                 Service::BuyItem(s.tabIndex, item->id);
             }
         }},
        {PanelAction::ShopSell,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item)
                 WaitIf(Service::ItemAction(Service::ACTION_TYPE_SELL_ITEM, item->indexUI));
         }},
        {PanelAction::MarketSell,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item) s.ActSellMarket(item);
         }},
    };
}

void Panel::ActSellMarket(const std::shared_ptr<Item>& item) {
    std::vector<std::shared_ptr<TextField>> fields = {
        std::make_shared<TextField>(u"Giá bán (xu)", TextField::TYPE_NUMBER)};
    // A single item asks only for the price; a stack of 5 also asks how many. The price field
    // comes first in both cases.
    if (item->quantity > 1) fields.push_back(std::make_shared<TextField>(u"Số lượng", TextField::TYPE_NUMBER));
    clientInput->Show(PlayerText::name_sell_market, fields);
}
