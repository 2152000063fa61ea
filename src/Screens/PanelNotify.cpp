// The notification, mini-game, reward and gift tabs: the server's notices as wrapped text, and
// three list tabs of server rows (hosts and rewards in a two-column grid, gifts in one column).
#include <algorithm>

#include "Commands/CmdGift.h"
#include "Commands/CmdPlayerMiniGame.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/Item.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Dialogs/InfoDlg.h"
#include "Models/TabInfo.h"
#include "Services/Service.h"

// Feeds four tabs from lists handed to the Show methods, which store the new list before calling
// Open so that the tab is never opened on the old one. The SetTab methods place the rows, and the
// Paint methods draw them within the list's clip. NotifyActions answers taps: it finds a row again
// by its index, or uses the id or item the action carries, and sends the request through Service.
void Panel::ShowNotifications(std::vector<std::u16string> lines, Handed how) {
    notifications = std::move(lines);
    Open(PanelType::Notification, how);
}

void Panel::ShowMiniGames(std::vector<std::shared_ptr<CmdPlayerMiniGame>> rows, Handed how) {
    cmdPlayerMiniGames = std::move(rows);
    Open(TabPanel::tabMiniGame->type, how);
}

void Panel::ShowRewards(std::vector<std::shared_ptr<Item>> items, Handed how) {
    itemsReward = std::move(items);
    Open(TabPanel::tabReward->type, how);
}

void Panel::ShowGifts(int kind, std::vector<std::shared_ptr<CmdGift>> rows, Handed how) {
    // Kept beside the rows because a tap on a gift sends this kind back together with the row's
    // index.
    giftType = kind;
    gifts = std::move(rows);
    Open(TabPanel::tabGift->type, how);
}

// The limit stays 0 until the first paint, which wraps the text and so learns its height.
void Panel::SetTabNotification() { SetListRect(); }

void Panel::SetTabMiniGame() {
    SetListRect();
    LayoutGrid(cmdPlayerMiniGames, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabReward() {
    SetListRect();
    for (size_t i = 0; i < itemsReward.size(); ++i) {
        Item* row = itemsReward[i].get();
        // An empty entry is skipped without shifting the others, so _object still equals the
        // position in itemsReward that RewardCell looks up.
        if (!row) continue;
        row->actionListener = this;
        row->actionId = PanelAction::RewardCell;
        row->_object = static_cast<int>(i);
        row->isShow = true;
        row->anchor = StaticObj::TOP_LEFT;
    }
    LayoutGrid(itemsReward, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabGift() {
    SetListRect();
    LayoutColumn(gifts, Image::getImageWidth(imgBgrAchivement), Image::getImageHeight(imgBgrAchivement));
}

void Panel::PaintNotification(MyGraphics& g) {
    const std::shared_ptr<MyFont>& white = MyFont::text_white;
    if (!white) return;
    BeginList(g);
    const int lineH = white->GetHeight();
    // Starts one line early because the loop adds a line before drawing. With 16-pixel lines it
    // goes from -6 to 10, 26 and 42.
    int a = 10 - lineH;
    for (const auto& notice : notifications)
        for (const auto& line : white->SplitFontArray(notice, wScroll - 20)) {
            a += lineH;
            white->DrawString(g, line, xScroll + 10, yScroll + a, 0);
        }
    // Three such lines in a view of 50 give 42 + 16 - 50 + 8 = 16. With no notices the result is 0
    // in any view of at least 18.
    cmyLim = std::max(0, a + lineH - hScroll + 8);
    EndList(g);
    PaintListScrollWide(g);
}

void Panel::PaintMiniGame(MyGraphics& g) { PaintRowList(g, cmdPlayerMiniGames, u"Danh sách trống"); }

void Panel::PaintReward(MyGraphics& g) {
    BeginList(g);
    if (itemsReward.empty()) {
        PaintEmptyList(g, u"Danh sách quà tặng trống");
        // The empty path has to end the list as well, or the clip and shift would stay set for
        // later drawing.
        return EndList(g);
    }
    for (const auto& row : itemsReward)
        if (row) row->PaintReward(g);
    EndList(g);
    PaintListScroll(g);
}

void Panel::PaintGift(MyGraphics& g) { PaintRowList(g, gifts, u"Danh sách trống"); }

// The rows of the mini-game, reward and mission lists.
Panel::ActionRows Panel::NotifyActions() {
    using P = Panel;
    return {
        {PanelAction::MiniGameRow, [](P&, int id) { Service::MiniGame(1, id); }},
        {PanelAction::RewardReceive,
         [](P& s, ItemArg item) {
             // The detail overlay closes even when no item came with the action; only the request
             // depends on the item.
             s.tabInfo->Close();
             if (item) {
                 InfoDlg::ShowWait();
                 Service::Reward(item->indexUI);
             }
         }},
        {PanelAction::RewardCell,
         [](P& s, int index) {
             size_t i = 0;
             if (IndexIn(index, s.itemsReward.size(), i) && s.itemsReward[i])
                 s.ViewItem(s.itemsReward[i], VIEW_TIEM_REWARD);
         }},
        {PanelAction::GiftRow,
         [](P& s, int index) {
             size_t i = 0;
             // Only the index is sent, so the row itself is not read or tested for null.
             if (!IndexIn(index, s.gifts.size(), i)) return;
             InfoDlg::ShowWait();
             Service::MissionAction(s.giftType, static_cast<int>(i));
         }},
    };
}
