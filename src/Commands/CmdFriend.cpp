#include "Commands/CmdFriend.h"

#include <utility>

#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Screens/Panel.h"

CmdFriend::CmdFriend(IActionListener* listener, int action, std::any p) {
    Panel::DressListRow(*this, listener, action, std::move(p));
}

void CmdFriend::Paint(MyGraphics& g) {
    if (!player) {
        Panel::PaintRowBackground(g, *this, Panel::ShopRowPictures());
        return;
    }
    const std::u16string second = u"Lv" + Utils::NumberToString(Player::GetLevel(player->power)) + u": " +
                                  Utils::FormatNumber(player->power) + u" sm";
    Panel::PaintPersonRow(g, *this, player->gender, player->name, isOnline, second);
}
