/*
 * Builds a gift row on the achievement pictures and picks its button text from type, leaving the
 * layout to PanelRow.
 */
#include "Commands/CmdGift.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"

CmdGift::CmdGift() : CmdGift(nullptr, 0, {}) {}

CmdGift::CmdGift(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p), PanelRow::AchievementRowPictures());
}

std::u16string CmdGift::ButtonLabel(int kind) {
    switch (kind) {
        case 2: return u"Đã nhận";
        case 1: return u"Nhận";
        default: return u"Xem";
    }
}

void CmdGift::Paint(MyGraphics& g) {
    // The plate comes first because it yields the x at which the button's label is then drawn.
    const int bx = PanelRow::PaintTextPlate(g, *this, Utils::NumberToString(index) + u". " + name, description);
    PanelRow::PaintButtonLabel(g, *this, bx, ButtonLabel(type));
}
