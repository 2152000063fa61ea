// The bag and equipment tab: the bag or box as a scrolling grid of six columns with the coins and
// diamonds under it, and beside it the 20 worn-item cells around the standing character or the
// character sheet. Cells hold no copies: every paint binds each cell to its slot as it stands.
#include <algorithm>

#include "Commands/CmdBag.h"
#include "Commands/ItemPanel.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Commons/PlayerText.h"
#include "Models/TabInfo.h"
#include "Services/Service.h"

namespace {
// ShownList returns a reference, so it needs a lasting empty list to refer to while there is no
// player.
const std::vector<std::shared_ptr<Item>> kNoItems;

// The result refers to the player's own list, not a copy, so fetch it anew for each layout or
// paint instead of storing it.
const std::vector<std::shared_ptr<Item>>& ShownList(bool isShowBag) {
    if (!Player::me) return kNoItems;
    return isShowBag ? Player::me->itemsBag : Player::me->itemsBox;
}
}  // namespace

// The flags are matched to bag slots by position, and each call replaces the whole set.
void Panel::SetLightBag(std::vector<bool> flags) { isLightBag = std::move(flags); }

// Makes one cell for each slot of the shown list, empty slots included, so that a cell's index
// equals its slot. The cells get no item here; PaintBag binds it. The order counts: the grid is
// placed first, the buttons are placed from it, and cmdBox and cmdOutFit from the button set just
// before them.
void Panel::SetTabBag() {
    const int wc = Image::getImageWidth(imgBgrItem);
    const int hc = Image::getImageHeight(imgBgrItem);
    items.clear();
    const size_t slots = ShownList(isShowBag).size();
    for (size_t j = 0; j < slots; ++j)
        items.push_back(std::make_shared<ItemPanel>(this, PanelAction::BagCell, static_cast<int>(j)));

    xScroll = x + kListInset;
    wScroll = 6 * wc + 49;
    hScroll = 6 * hc + 49;
    // Measured up from the panel's bottom, to leave room for the coin frame. As hScroll is 6 * hc
    // + 49, the grid ends 43 plus the frame's height above the bottom edge.
    yScroll = y + h - 6 * hc - Image::getImageHeight(imgBorderCoin) - 92;
    PlaceCells(items, xScroll, yScroll);

    cmdBag->x = xScroll + kGap;
    cmdBag->y = yScroll - cmdBag->h - kGap;
    cmdBox->x = cmdBag->x + cmdBag->w + kGap;
    cmdBox->y = cmdBag->y;
    cmdInfoPlayer->x = x + w - cmdInfoPlayer->w - 42;
    cmdInfoPlayer->y = cmdBag->y;
    cmdOutFit->x = cmdInfoPlayer->x - cmdInfoPlayer->w - kGap;
    cmdOutFit->y = cmdBag->y;

    // Each layout returns the grid to its top, so switching between bag and box never keeps a
    // scroll offset from the other list.
    cmy = cmyTo = 0;
    // Rounds up to whole rows of six: 18 slots give 3 rows, 19 give 4, and none give 0.
    const int rows = static_cast<int>((slots + 5) / 6);
    cmyLim = ListLimit(rows * (hc + kGap), hScroll);

    const int x0 = x + w - 6 * wc - 77;
    const int y0 = yScroll + kGap;
    LayoutBody(PanelAction::BodyCell, x0, y0);
    // The picture stands between the two columns of the frame; its height follows the cell width.
    xPlayerBag = x0 + (6 * wc + 42) / 2;
    yPlayerBag = yScroll + 4 * wc + 25;
    // The character sheet starts at the same corner as the worn cells, because the two take turns
    // in that place according to isShowOutFit.
    xInfoPlayerBag = xScrollInfo = x0;
    yInfoPlayerBag = yScrollInfo = yScroll + kGap;
    wScrollInfo = Image::getImageWidth(imgBgrInfoPlayer);
    hScrollInfo = Image::getImageHeight(imgBgrInfoPlayer);
    cmyInfo = cmyInfoTo = cmyInfoLim = 0;
}

// Looks through all the tabs the panel holds, not just the selected one, so the bag is darkened
// beside an upgrade tab, or beside a shop tab while typeShop is 1.
bool Panel::IsDarkenBag() const {
    for (const auto& tab : tabs) {
        if (!tab) continue;
        if ((tab->type == TabPanel::tabShop->type && typeShop == 1) || tab->type == TabPanel::tabUpgrade->type)
            return true;
    }
    return false;
}

void Panel::PaintBag(MyGraphics& g) {
    cmdBag->Paint(g, isShowBag);
    cmdBox->Paint(g, !isShowBag);
    cmdInfoPlayer->Paint(g, !isShowOutFit);
    cmdOutFit->Paint(g, isShowOutFit);

    BeginList(g);
    const auto& list = ShownList(isShowBag);
    // The box is never darkened, since the flags describe bag slots only.
    const bool darken = isShowBag && IsDarkenBag();
    // The server may have shrunk the list since the cells were made: only slots that exist paint.
    const size_t shown = std::min(items.size(), list.size());
    for (size_t i = 0; i < shown; ++i) {
        ItemPanel* cell = items[i].get();
        if (!cell) continue;
        // ActBagCell later reads the item bound here, so a press opens what was last painted in
        // the cell.
        cell->item = list[i];
        cell->Paint(g);
        if (!isShowBag) continue;
        if (static_cast<int>(i) == indexSelect) g.DrawImage(imgSelectItem, cell->x - 5, cell->y - 5);
        // A slot the server sent no flag for counts as unlit.
        const bool lit = i < isLightBag.size() && isLightBag[i];
        // Only occupied slots are darkened. With three flags sent, an item in slot 5 counts as
        // unlit and is covered, while an empty slot 5 stays as it is.
        if (darken && list[i] && !lit) {
            // Drawn after the cell so that it covers the item and the selection mark, reaching 4
            // beyond the cell on each side.
            g.SetColor(0x000000, 0.9f);
            g.FillRect(cell->x - 4, cell->y - 4, cell->w + 8, cell->h + 8, 8);
        }
    }
    EndList(g);

    const int boxY = yScroll + hScroll + kGap;
    const int borderW = Image::getImageWidth(imgBorderCoin);
    const int borderH = Image::getImageHeight(imgBorderCoin);
    const std::shared_ptr<MyFont>& font = MyFont::text_mini_white;
    const int textY = boxY + (borderH - (font ? font->GetHeight() : 0)) / 2;
    g.DrawImage(imgBorderCoin, xScroll + kGap, boxY);
    g.DrawImage(imgCoin, xScroll + 14, boxY + (borderH - Image::getImageHeight(imgCoin)) / 2);
    // Without a player both amounts show as 0, and the right half is skipped further down.
    const int64_t xu = Player::me ? Player::me->xu : 0;
    const int diamond = Player::me ? Player::me->diamond : 0;
    if (font) font->DrawString(g, MoneyText(xu), xScroll + borderW, textY, 1);

    // The diamond frame is anchored by its top right corner, to line up with the right edge of the
    // character sheet's frame.
    const int right = xScrollInfo + wScrollInfo;
    g.DrawImage(imgBorderCoin, right, boxY, StaticObj::TOP_RIGHT);
    g.DrawImage(imgDiamond, right - borderW + kGap, boxY + (borderH - Image::getImageHeight(imgDiamond)) / 2);
    if (font) font->DrawString(g, Utils::GetMoneys(diamond), right - kGap, textY, 1);

    PaintListScroll(g);
    g.Reset();

    if (!Player::me) return;
    if (isShowOutFit) {
        PaintBody(g, Player::me->itemsBody);
        PaintStanding(g, *Player::me, Player::me->frameTick);
    } else {
        PaintSheet(g, SheetLines(*Player::me));
    }
}

// Offers the pointer to the four buttons, then the grid, then the worn cells, and stops at the
// first that takes it. Grid cells keep their unscrolled positions, so cmy is added: scrolled by
// 120, a pointer at 300 is tested at 420.
bool Panel::RowsBag(Pointer op, int px, int py) {
    if (OfferOne(cmdBag.get(), op, px, py) || OfferOne(cmdBox.get(), op, px, py) ||
        OfferOne(cmdOutFit.get(), op, px, py) || OfferOne(cmdInfoPlayer.get(), op, px, py))
        return true;
    // Only a press that began inside the grid may take a cell.
    if ((op != Pointer::Press || isPointerDownInScroll) && Offer(items, op, px, py + cmy)) return true;
    // The worn cells don't scroll with the grid, so they get the plain py.
    return Offer(itemsBody, op, px, py);
}

// The bag's actions: its cells, sub-tabs and equipment cells, and the item pop-up's requests.
Panel::ActionRows Panel::BagActions() {
    using P = Panel;
    return {
        {PanelAction::BagCell, [](P& s, int index) { s.ActBagCell(index); }},
        {PanelAction::BagSubTab,
         [](P& s, int which) {  // the four sub-tabs: bag, box, outfit, information
             // Values 0 and 1 set isShowBag, 2 and 3 set isShowOutFit, and the even one of each
             // pair means true: 1 shows the box, 2 the outfit.
             bool& flag = which < 2 ? s.isShowBag : s.isShowOutFit;
             const bool wanted = which == 0 || which == 2;
             // Choosing the sub-tab already shown does nothing, which keeps the scroll position.
             // An unknown value stops here too, before the flag is written.
             if (which < 0 || which > 3 || flag == wanted) return;
             flag = wanted;
             // The bag and the box may differ in size, so the cells are made again for the list
             // now shown.
             s.SetTab(PanelType::Inventory);
         }},
        {PanelAction::BodyCell, [](P& s, int index) { s.ActBodyCell(index); }},
        {PanelAction::UseItem, [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_USE_ITEM); }},
        {PanelAction::ThrowItem, [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_THROW_ITEM); }},
        {PanelAction::UndressItem, [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_UNDRESS_ITEM); }},
        {PanelAction::PutInBox, [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_PUT_IN_ITEM); }},
        {PanelAction::TakeOutOfBox,
         [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_TYPE_PUT_OUT_ITEM); }},
        {PanelAction::UseMany,
         [](P& s) {
             s.tabInfo->Close();
             s.TextInput(PlayerText::input_quantity_use, 10);
         }},
    };
}

// The selection moves even to an empty slot, but the pop-up needs an item.
void Panel::ActBagCell(int index) {
    size_t i = 0;
    if (!IndexIn(index, items.size(), i)) return;
    indexSelect = static_cast<int>(i);
    const std::shared_ptr<Item> item = items[i] ? items[i]->item : nullptr;
    if (!item) return;
    bool shop = false;
    for (const auto& tab : tabs)
        if (tab && tab->type == PanelType::Shop) shop = true;
    // The first match wins, so the open tabs outrank the bag or box choice: with a shop tab
    // present, an item picked from the box is still viewed as VIEW_ITEM_SHOP_BAG. isShowBag
    // decides only when none of those tabs is there.
    const int kind = shop                              ? VIEW_ITEM_SHOP_BAG
                     : HasTab(TabPanel::tabUpgrade)    ? VIEW_ITEM_UPGRADE_BAG
                     : HasTab(TabPanel::tabTrade)      ? VIEW_ITEM_TRADE_BAG
                     : HasTab(TabPanel::tabViewPlayer) ? VIEW_ITEM_VIEW_PLAYER
                     : isShowBag                       ? VIEW_ITEM_BAG
                                                       : VIEW_ITEM_BOX;
    ViewItem(item, kind);
}

// Leaves indexSelect alone, so the bag's highlight stays where it was when a worn item is viewed.
void Panel::ActBodyCell(int index) {
    size_t i = 0;
    if (!IndexIn(index, itemsBody.size(), i) || !itemsBody[i] || !itemsBody[i]->item) return;
    // The same worn cells serve several tabs, so the kind follows the context: a view-player tab
    // comes first, then the panel's current type, and otherwise the item counts as the player's
    // own.
    const int kind = HasTab(TabPanel::tabViewPlayer)       ? VIEW_ITEM_VIEW_PLAYER
                     : type == TabPanel::tabDisciple->type ? VIEW_ITEM_DISCIPLE
                     : type == TabPanel::tabPet->type      ? VIEW_ITEM_PET
                                                           : VIEW_ITEM_BODY;
    ViewItem(itemsBody[i]->item, kind);
}
