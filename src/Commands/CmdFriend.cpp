/*
 * Paints a character's name over its level and power, reading both from the shared Player at paint
 * time, so changes to it show without rebuilding the row.
 */
#include "Commands/CmdFriend.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"

CmdFriend::CmdFriend(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdFriend::Paint(MyGraphics& g) {
    // A default-made or unfilled row has no player; it keeps its background and stops before the
    // reads below.
    if (!player) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    const std::u16string second = u"Lv" + Utils::NumberToString(Player::GetLevel(player->power)) + u": " +
                                  Utils::FormatNumber(player->power) + u" sm";
    PanelRow::PaintPersonRow(g, *this, player->gender, player->name, isOnline, second);
}
