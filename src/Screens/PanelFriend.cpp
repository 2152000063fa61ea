// The friend and enemy tabs: rows of characters in the two-column grid; the friend tab has one
// button under its list that asks for a name to add.
#include "Commands/CmdFriend.h"
#include "Commands/CmdMini.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Commands/CmdMenu.h"
#include "Commons/PlayerText.h"
#include "Dialogs/InfoDlg.h"
#include "Entites/Player.h"
#include "Services/Service.h"

namespace {
// Keeps two lists of character rows, friends and enemys, and shows each in its own tab. The Show
// and Remove methods change a list and then call Open for its type, the SetTab methods place the
// rows in a grid, and the Paint methods draw them shifted by the scroll offset. FriendActions ties
// row taps to menus, and the menu entries to requests sent through Service. A row knows itself
// only by its index, so a change to a list has to keep those indices in step.
template <class Row>
void PaintRows(MyGraphics& g, const std::vector<std::shared_ptr<Row>>& rows) {
    for (const auto& row : rows)
        if (row) row->Paint(g);
}
}  // namespace

void Panel::ShowFriends(std::vector<std::shared_ptr<CmdFriend>> rows, Handed how) {
    friends = std::move(rows);
    Open(TabPanel::tabFriend->type, how);
}

void Panel::ShowEnemies(std::vector<std::shared_ptr<CmdFriend>> rows, Handed how) {
    enemys = std::move(rows);
    Open(TabPanel::tabEnemy->type, how);
}

// Open runs whether or not a row matched, so the call brings the friend tab up either way.
void Panel::RemoveFriend(int playerId) {
    RemovePerson(friends, playerId);
    Open(TabPanel::tabFriend->type);
}

void Panel::RemoveEnemy(int playerId) {
    RemovePerson(enemys, playerId);
    Open(TabPanel::tabEnemy->type);
}

// Removes the first row with this player id, then numbers the rest again. Removing row 1 of 0, 1,
// 2, 3 leaves rows holding 0, 2, 3; without the second loop a tap on the old row 2 would act on
// its neighbour.
void Panel::RemovePerson(std::vector<std::shared_ptr<CmdFriend>>& list, int playerId) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        const auto& row = *it;
        if (row && row->player && row->player->id == playerId) {
            // The erase invalidates both the iterator and the row reference, so the loop has to
            // stop here.
            list.erase(it);
            break;
        }
    }
    // A row's object is its index in the list, which its action reads back.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->_object = static_cast<int>(i);
}

void Panel::InitCmdFriend() { cmdFriends = {std::make_shared<CmdMini>(u"Thêm bạn", this, PanelAction::FriendAdd)}; }

void Panel::SetTabFriend() {
    SetListRect();
    InitCmdFriend();
    // The order matters: SetListRect gives the full height, InitCmdFriend makes the button whose
    // height is read here, and the grid is laid out last. A 40-pixel button shortens the list by
    // 50.
    hScroll -= cmdFriends.front()->h + 10;
    LayoutGrid(friends, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabEnemy() {
    SetListRect();
    LayoutGrid(enemys, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::PaintFriend(MyGraphics& g) {
    // The button is placed and drawn before BeginList, so the list's clip and scroll shift do not
    // touch it.
    PlaceBottomButtons(cmdFriends);
    for (const auto& button : cmdFriends)
        if (button) button->Paint(g);
    BeginList(g);
    // The comma runs both calls, so the clip is reset on the empty path too; the scroll bar is
    // skipped.
    if (friends.empty()) return PaintEmptyList(g, u"Hiện không có bạn bè nào"), EndList(g);
    PaintRows(g, friends);
    EndList(g);
    PaintListScroll(g);
}

void Panel::PaintEnemy(MyGraphics& g) {
    BeginList(g);
    if (enemys.empty()) return PaintEmptyList(g, u"Hiện không có kẻ thù nào"), EndList(g);
    PaintRows(g, enemys);
    EndList(g);
    PaintListScroll(g);
}

// The friend and enemy tabs' actions: the rows, their menus and the add button.
Panel::ActionRows Panel::FriendActions() {
    using P = Panel;
    return {
        {PanelAction::FriendRow,
         [](P& s, int index) {
             size_t i = 0;
             const auto row = RowAt<CmdFriend>(s.friends, index, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             const auto& who = row->player;
             // What an entry carries has to fit the parameter of its action's handler below: an id
             // for TeleportToFriend, the player itself for FriendRemove.
             OpenMenu({s.ViewEntry(who->id), s.MessageEntry(who),
                       std::make_shared<CmdMenu>(u"Dịch chuyển đến\n" + who->name, &s, PanelAction::TeleportToFriend,
                                                 who->id),
                       std::make_shared<CmdMenu>(u"Xóa\n" + who->name, &s, PanelAction::FriendRemove, who)});
         }},
        {PanelAction::EnemyRow,
         [](P& s, int index) {
             size_t i = 0;
             const auto row = RowAt<CmdFriend>(s.enemys, index, i);
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             const auto& who = row->player;
             OpenMenu({s.ViewEntry(who->id),
                       std::make_shared<CmdMenu>(u"Trả thù", &s, PanelAction::EnemyRevenge, who->id),
                       std::make_shared<CmdMenu>(u"Xóa", &s, PanelAction::EnemyRemove, who)});
         }},
        {PanelAction::FriendRemove,
         [](P&, PlayerArg who) {
             if (who) {
                 InfoDlg::ShowWait();
                 // Only the request goes out here; the row stays in the list until RemoveFriend is
                 // called.
                 Service::FriendActions(2, who->id, u"");
             }
         }},
        {PanelAction::EnemyRemove,
         [](P&, PlayerArg who) {
             if (who) {
                 InfoDlg::ShowWait();
                 Service::EnemyActions(2, who->id);
             }
         }},
        {PanelAction::EnemyRevenge, [](P&, int id) { Service::EnemyActions(3, id); }},
        {PanelAction::FriendAdd, [](P& s) { s.TextInput(PlayerText::input_add_friend, 10); }},
        {PanelAction::TeleportToFriend,
         [](P&, int id) { Service::TeleportToPlayer(id); }},
    };
}
