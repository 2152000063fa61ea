#include "Commands/CmdClanMember.h"

#include <utility>

#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "Screens/Panel.h"

CmdClanMember::CmdClanMember() { Panel::DressRow(*this, Panel::ClanRowPictures()); }

CmdClanMember::CmdClanMember(IActionListener* listener, int action, std::any p) : CmdClanMember() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
}

std::u16string CmdClanMember::RolePrefix(int role) {
    switch (role) {
        case 0: return u"Bang chủ: ";
        case 1: return u"Bang phó: ";
        default: return u"";
    }
}

void CmdClanMember::Paint(MyGraphics& g) {
    const int textX = x + Image::getImageWidth(Panel::GenderPicture(0)) + 30;
    const std::u16string first = RolePrefix(roleId) + name + u" - Lv" + Utils::NumberToString(Player::GetLevel(power)) +
                                 u": " + Utils::FormatNumber(power) + u" sm";
    const std::u16string second = u"Thành tích: " + Utils::NumberToString(point) + u" (ngày: " +
                                  Utils::NumberToString(pointDay) + u")";
    Panel::PaintPersonRow(g, *this, Panel::ClanRowPictures(),
                          textX, gender, first, isOnline, second);
}
