// The trade tab: the own offer on the left and the partner's on the right, each under its
// owner's gender picture and name and over its coin box, two bobbing arrows between them, and
// the one button that locks the own offer and then accepts the trade.
#include <algorithm>

#include "Commands/CmdMini.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "GraphicCustoms/Canvas.h"
#include "Commons/PlayerText.h"
#include "Models/TabInfo.h"
#include "Services/Service.h"

namespace {
// Runs a trade between the own character and a partner. SetTabTrade fixes the two list rectangles,
// PaintTrade gives every offered item its row, and RowsTrade tests the pointer against the places
// of the last paint. A hit ends in the action table, which opens a view, asks for a number or
// sends a request. Those actions never edit the item lists or coin amounts themselves: these
// change through AddTradeItem, RemoveTradeItem, SetTradeCoin and SetPartnerOffer. The lock flags
// decide what is painted and what the one trade button does.
constexpr int kMirror = 2;

// A row of an offer: the trade-row size, its place, its action and its index.
void PlaceTradeRow(Item& row, Panel* panel, int action, int index, int rowX, int rowY) {
    // The place is written into the item itself, so one Item object can stand in only one row at a
    // time.
    row.w = Image::getImageWidth(Panel::imgItemTrade);
    row.h = Image::getImageHeight(Panel::imgItemTrade);
    row.x = rowX;
    row.y = rowY;
    row.actionId = action;
    row.actionListener = panel;
    // The cell actions look the item up by this number, so it must be the position in the row's
    // own list, not the bag slot.
    row._object = index;
    row.isShow = true;
    row.anchor = StaticObj::TOP_LEFT;
}
}  // namespace

void Panel::OpenTrade(std::shared_ptr<Player> partner) {
    // Stored before the tab opens, since painting takes the partner's name and picture from here;
    // a null partner leaves both out.
    playerMenu = std::move(partner);
    Open(TabPanel::tabTrade->type);
}

void Panel::AddTradeItem(std::shared_ptr<Item> item) { itemsTrade.push_back(std::move(item)); }

void Panel::RemoveTradeItem(int indexUI) {
    for (auto it = itemsTrade.begin(); it != itemsTrade.end(); ++it) {
        // Null entries are passed over. Only the first match goes, and the return must follow the
        // erase at once because erasing makes the iterator invalid.
        if (*it && (*it)->indexUI == indexUI) {
            itemsTrade.erase(it);
            return;
        }
    }
}

void Panel::SetTradeCoin(int64_t coins) { coinTrade = coins; }

void Panel::LockTrade() { isLock = true; }

// The partner's offer comes as a whole and replaces the earlier one. It also counts as the
// partner's lock, without which the rows are neither painted nor open to the pointer.
void Panel::SetPartnerOffer(std::vector<std::shared_ptr<Item>> items, int64_t coins) {
    itemsPlayerTrade = std::move(items);
    coinPlayerTrade = coins;
    isPlayerLock = true;
}

void Panel::SetTabTrade() {
    // Both scroll limits start at 0; PaintTrade works them out again from the rows it draws.
    cmy = cmyTo = cmyLim = 0;
    cmyInfo = cmyInfoTo = cmyInfoLim = 0;
    xScroll = x + kListInset;
    yScroll = y + 90;
    wScroll = w / 2 - 70;
    // The 170 pixels left out are 90 above the list for picture and name, and 80 below it for the
    // coin box and button.
    hScroll = h - 170;
    xScrollInfo = x + w - w / 2 + kListInset;
    yScrollInfo = y + 90;
    wScrollInfo = w / 2 - 70;
    hScrollInfo = h - 170;
    cmdTrade->x = x + (w - cmdTrade->w) / 2;
    // This comes to y + 90 + (h - 170) + 20 = y + h - 60, so the button's top stands 60 above the
    // panel's bottom edge.
    cmdTrade->y = yScroll + hScroll + 20;
}

void Panel::PaintTrade(MyGraphics& g) {
    const std::shared_ptr<MyFont>& white = MyFont::text_white;
    const std::shared_ptr<MyFont>& mini = MyFont::text_mini_white;
    const int hm = mini ? mini->GetHeight() : 0;
    const int bw = Image::getImageWidth(imgBorderCoin);
    const int bh = Image::getImageHeight(imgBorderCoin);
    const int coinH = Image::getImageHeight(imgCoin);
    const int rowH = Image::getImageHeight(imgItemTrade);

    // Own side.
    const auto mine = Player::me ? GenderPicture(Player::me->gender) : nullptr;
    g.DrawImage(mine, xScroll, yScroll - Image::getImageHeight(mine) - 10);
    if (white && Player::me)
        white->DrawString(g, Player::me->name, xScroll + Image::getImageWidth(mine) + 10, yScroll - 40, 0);
    g.SetColor(0x000000, 0.5f);
    g.FillRect(xScroll, yScroll, wScroll, hScroll, 8);
    // Centres the coin in its box: with a box 40 high and a coin 24 high it starts 8 below the
    // box's top.
    const int coinY = yScroll + hScroll + (bh - coinH) / 2 + kGap;
    const int textY = yScroll + hScroll + (bh - hm) / 2 + kGap;
    g.DrawImage(imgBorderCoin, xScroll, yScroll + hScroll + kGap);
    g.DrawImage(imgCoin, xScroll + kGap, coinY);
    if (mini) mini->DrawString(g, MoneyText(coinTrade), xScroll + bw - kGap, textY, 1);
    cmdAddCoin->isShow = !isLock;
    if (!isLock) {
        // The button follows the width of the coin box picture, so it is placed here, before it is
        // painted.
        cmdAddCoin->x = xScroll + bw + kGap;
        cmdAddCoin->y = yScroll + hScroll + kGap;
        cmdAddCoin->Paint(g);
    }

    // Partner side, mirrored.
    const int right = xScrollInfo + wScrollInfo;
    const auto theirs = playerMenu ? GenderPicture(playerMenu->gender) : nullptr;
    // With the top-right anchor the x given is the picture's right edge, so this side is built
    // leftwards from the list's right border.
    g.DrawImage(right, yScrollInfo - Image::getImageHeight(theirs) - 10, theirs, kMirror, StaticObj::TOP_RIGHT);
    if (white && playerMenu)
        white->DrawString(g, playerMenu->name, right - Image::getImageWidth(theirs) - 10, yScrollInfo - 40, 1);
    g.SetColor(0x000000, 0.5f);
    g.FillRect(xScrollInfo, yScrollInfo, wScrollInfo, hScrollInfo, 8);
    g.DrawImage(imgBorderCoin, right, yScrollInfo + hScrollInfo + kGap, StaticObj::TOP_RIGHT);
    // The coin alone is not mirrored: right - bw is the box's left edge, so the coin sits at the
    // left inside the box, as on the own side.
    g.DrawImage(imgCoin, right - bw + kGap, yScrollInfo + hScrollInfo + (bh - coinH) / 2 + kGap);
    // The own side's textY fits here only because SetTabTrade gives both lists the same top and
    // height; if they ever differ, this side needs its own.
    if (mini) mini->DrawString(g, MoneyText(coinPlayerTrade), right - kGap, textY, 1);

    // The arrows stand 4 pixels nearer the middle for half of every 30 ticks.
    const int spread = Canvas::gameTick % 30 < 15 ? 13 : 17;
    g.DrawImage(x + w / 2 + spread, y + h / 2, imgHintWay, 0, StaticObj::VCENTER_HCENTER);
    g.DrawImage(x + w / 2 - spread, y + h / 2, imgHintWay, kMirror, StaticObj::VCENTER_HCENTER);

    BeginList(g);
    if (itemsTrade.empty()) {
        if (mini)
            mini->DrawString(g, isLock ? u"Danh sách trống" : u"Bạn chưa chọn vật phẩm nào", xScroll + 15,
                             yScroll + 15, 0);
    } else {
        for (size_t i = 0; i < itemsTrade.size(); ++i) {
            // A null entry is skipped but keeps its space, because a row's place comes from its
            // index and not from the number of rows drawn.
            if (!itemsTrade[i]) continue;
            PlaceTradeRow(*itemsTrade[i], this, PanelAction::TradeOwnCell, static_cast<int>(i), xScroll,
                          yScroll + kGap + static_cast<int>(i) * (rowH + kGap));
            itemsTrade[i]->PaintTrade(g);
        }
        cmyLim = ListLimit(static_cast<int>(itemsTrade.size()) * (rowH + kGap), hScroll);
    }
    EndList(g);
    // The limit is the part that does not fit, so adding the visible height gives the full content
    // height for the bar.
    if (cmyLim > 0) PaintScroll(g, xScroll + wScroll + 5, yScroll + 10, 1, hScroll - 20, cmyLim + hScroll, hScroll, cmy);

    g.SetClip(xScrollInfo, yScrollInfo, wScrollInfo, hScrollInfo);
    // Rows keep unscrolled places and the drawing is shifted instead. The Reset further down must
    // come before the scroll bar, or the bar would be shifted and clipped too.
    g.Translate(0, -cmyInfo);
    if (isPlayerLock) {
        for (size_t i = 0; i < itemsPlayerTrade.size(); ++i) {
            if (!itemsPlayerTrade[i]) continue;
            PlaceTradeRow(*itemsPlayerTrade[i], this, PanelAction::TradePlayerCell, static_cast<int>(i), xScrollInfo,
                          yScrollInfo + static_cast<int>(i) * rowH);
            itemsPlayerTrade[i]->PaintTrade(g);
        }
        // These rows stand without a gap, and the limit uses the same step. With 12 rows of 60 in
        // a list 400 high it is 720 - 400 = 320.
        cmyInfoLim = std::max(0, static_cast<int>(itemsPlayerTrade.size()) * rowH - hScrollInfo);
    } else if (mini) {
        mini->DrawString(g, u"Đối phương chưa khóa giao dịch", xScrollInfo + 15, yScrollInfo + 15, 0);
    }
    g.Reset();
    if (cmyInfoLim > 0)
        PaintScroll(g, right + 5, yScrollInfo + 10, 1, hScrollInfo - 20, cmyInfoLim + hScrollInfo, hScrollInfo, cmyInfo);

    // Locking first, accepting once both sides are locked, nothing more once accepted.
    cmdTrade->isShow = !isLock || (isPlayerLock && !isAccept);
    // The caption turns as soon as the own side is locked, but the button stays hidden until the
    // partner has locked too.
    cmdTrade->caption = isLock ? u"Đồng ý" : u"Khóa";
    cmdTrade->Paint(g);
}

// Adding the scroll turns a screen position into a row position: a row placed at 200 and scrolled
// by 50 is seen at 150, and 150 + 50 finds it again. The first taker ends the search, so rows come
// before buttons.
bool Panel::RowsTrade(Pointer op, int px, int py) {
    // The partner's rows scroll with the second rectangle and show only once the partner locked.
    return Offer(itemsTrade, op, px, py + cmy) || (isPlayerLock && Offer(itemsPlayerTrade, op, px, py + cmyInfo)) ||
           OfferOne(cmdAddCoin.get(), op, px, py) || OfferOne(cmdTrade.get(), op, px, py);
}

// The trade tab's actions: the offers' cells, the pop-up's choices, the lock and the coin.
Panel::ActionRows Panel::TradeActions() {
    using P = Panel;
    return {
        {PanelAction::TradePlayerCell,
         [](P& s, int index) {
             size_t i = 0;
             // The index dates from the last paint and the list may have become shorter since, so
             // it is checked before use.
             if (IndexIn(index, s.itemsPlayerTrade.size(), i) && s.itemsPlayerTrade[i])
                 s.ViewItem(s.itemsPlayerTrade[i], VIEW_ITEM_TRADE_PLAYER);
         }},
        {PanelAction::TradeOwnCell,
         [](P& s, int index) {
             size_t i = 0;
             if (IndexIn(index, s.itemsTrade.size(), i) && s.itemsTrade[i])
                 s.ViewItem(s.itemsTrade[i], VIEW_ITEM_TRADE);
         }},
        {PanelAction::TradeOffer,
         [](P& s, ItemArg item) {
             // The pop-up closes before the offer is tried, since that can bring up a notice or
             // the quantity input.
             s.tabInfo->Close();
             if (item) s.ActOfferTrade(item);
         }},
        {PanelAction::TradeTakeOut,
         [](P& s, ItemArg item) {
             s.tabInfo->Close();
             if (item) Service::TradeAction(4, -1, item->indexUI, -1);
         }},
        {PanelAction::TradeLock,
         [](P& s) {
             // The same request serves for locking and accepting. The first press leaves isLock to
             // LockTrade; only a press with both sides locked sets isAccept, which hides the
             // button.
             Service::TradeAction(6, -1, -1, -1);
             if (s.isLock && s.isPlayerLock) s.isAccept = true;
         }},
        {PanelAction::TradeAddCoin, [](P& s) { s.DigitsInput(PlayerText::input_coin_trade, 10); }},
    };
}

void Panel::ActOfferTrade(const std::shared_ptr<Item>& item) {
    if (itemsTrade.size() >= 12) return Notice(u"Chỉ được giao dịch tối đa 12 vật phẩm");
    // The bag slot identifies an offer, so a stack cannot be offered twice in parts.
    for (const auto& offered : itemsTrade)
        if (offered && offered->indexUI == item->indexUI) return Notice(u"Vật phẩm đã được chọn");
    // The answer to the quantity input sends this slot, so it must be set before the input opens.
    indexSelect = item->indexUI;
    if (item->quantity < 2)
        Service::TradeAction(3, -1, item->indexUI, 1);
    else
        DigitsInput(PlayerText::input_quantity_trade, 9);
}
