// The friend and enemy tabs: rows of characters in the two-column grid; the friend tab has one
// button under its list that asks for a name to add.
#include "Commands/CmdFriend.h"
#include "Commands/CmdMini.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/Panel.h"

namespace {
template <class Row>
void PaintRows(MyGraphics& g, const std::vector<std::shared_ptr<Row>>& rows) {
    for (const auto& row : rows)
        if (row) row->Paint(g);
}
}  // namespace

void Panel::InitCmdFriend() { cmdFriends = {std::make_shared<CmdMini>(u"Thêm bạn", this, PanelAction::FriendAdd)}; }

void Panel::SetTabFriend() {
    SetListRect();
    InitCmdFriend();
    hScroll -= cmdFriends.front()->h + 10;
    LayoutGrid(friends, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabEnemy() {
    SetListRect();
    LayoutGrid(enemys, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::PaintFriend(MyGraphics& g) {
    PlaceBottomButtons(cmdFriends);
    for (const auto& button : cmdFriends)
        if (button) button->Paint(g);
    BeginList(g);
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
