/*
 * Turns a member's stored fields into the two text lines of a row and leaves the drawing to
 * PanelRow.
 */
#include "Commands/CmdClanMember.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"

// The other constructor delegates here, so both kinds of row get the same pictures and size.
CmdClanMember::CmdClanMember() { PanelRow::DressRow(*this, PanelRow::ClanRowPictures()); }

CmdClanMember::CmdClanMember(IActionListener* listener, int action, ActionObject p) : CmdClanMember() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
}

std::u16string CmdClanMember::RolePrefix(int role) {
    switch (role) {
        case 0: return u"Bang chủ: ";
        case 1: return u"Bang phó: ";
        // roleId starts at 2, so a row whose role was not filled in shows no prefix.
        default: return u"";
    }
}

void CmdClanMember::Paint(MyGraphics& g) {
    // The width of gender picture 0 places the text whatever the member's gender, so the names
    // line up down the list.
    const int textX = x + Image::getImageWidth(PanelRow::GenderPicture(0)) + 30;
    const std::u16string first = RolePrefix(roleId) + name + u" - Lv" + Utils::NumberToString(Player::GetLevel(power)) +
                                 u": " + Utils::FormatNumber(power) + u" sm";
    const std::u16string second = u"Thành tích: " + Utils::NumberToString(point) + u" (ngày: " +
                                  Utils::NumberToString(pointDay) + u")";
    PanelRow::PaintPersonRow(g, *this, PanelRow::ClanRowPictures(), textX, gender, first, isOnline, second);
}
