#include "Commands/CmdFriend.h"

#include <utility>

#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Screens/Panel.h"

CmdFriend::CmdFriend(IActionListener* listener, int action, std::any p) {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
    image = Panel::imgItemShop;
    imageFocus = Panel::imgItemShopFocus;
    imageClick = Panel::imgItemShopClick;
    w = Image::getImageWidth(image);
    h = Image::getImageHeight(image);
    anchor = StaticObj::TOP_LEFT;
}

void CmdFriend::Paint(MyGraphics& g) {
    if (!player) {
        g.DrawImage(isClick ? Panel::imgItemShopClick : (isFocus ? Panel::imgItemShopFocus : Panel::imgItemShop), x, y);
        return;
    }
    const std::u16string second = u"Lv" + Utils::NumberToString(Player::GetLevel(player->power)) + u": " +
                                  Utils::FormatNumber(player->power) + u" sm";
    Panel::PaintPersonRow(g, *this, player->gender, player->name, isOnline, second);
}
