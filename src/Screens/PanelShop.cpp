// The shop tab: the page of the current tab as a two-column grid of item rows, with the points
// left under it in a point shop. Pages come from the server; the tab index is checked against
// them wherever a page is taken.
#include "Commons/Utils.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Screens/Panel.h"

std::vector<std::shared_ptr<Item>>* Panel::ShopPage() {
    if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= itemsShop.size()) return nullptr;
    return &itemsShop[static_cast<size_t>(tabIndex)].second;
}

std::shared_ptr<Item> Panel::ShopItemAt(int row) {
    const auto* page = ShopPage();
    if (!page || row < 0 || static_cast<size_t>(row) >= page->size()) return nullptr;
    return (*page)[static_cast<size_t>(row)];
}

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
        row->_object = static_cast<int>(i);
        row->isShow = true;
        row->anchor = StaticObj::TOP_LEFT;
    }
    LayoutGrid(*page, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::PaintShop(MyGraphics& g) {
    BeginList(g);
    const auto* page = ShopPage();
    if (!page || page->empty()) {
        PaintEmptyList(g, u"Gian hàng trống");
        EndList(g);
        return;
    }
    for (const auto& row : *page)
        if (row) row->PaintShop(g);
    EndList(g);
    if (typeShop > 1 && MyFont::text_white)
        MyFont::text_white->DrawString(g, u"Điểm còn lại: " + Utils::GetMoneys(pointShop), xScroll + 20,
                                       yScroll + hScroll + 10, 0);
    PaintListScroll(g);
}

bool Panel::RowsShop(Pointer op, int px, int py) {
    const auto* page = ShopPage();
    return page && Offer(*page, op, px, py + cmy);
}
