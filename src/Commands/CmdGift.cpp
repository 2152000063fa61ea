#include "Commands/CmdGift.h"

#include <utility>

#include "Commons/Utils.h"
#include "Screens/Panel.h"

CmdGift::CmdGift() : CmdGift(nullptr, 0, {}) {}

CmdGift::CmdGift(IActionListener* listener, int action, std::any p) {
    Panel::DressListRow(*this, listener, action, std::move(p), Panel::AchievementRowPictures());
}

std::u16string CmdGift::ButtonLabel(int kind) {
    switch (kind) {
        case 2: return u"Đã nhận";
        case 1: return u"Nhận";
        default: return u"Xem";
    }
}

void CmdGift::Paint(MyGraphics& g) {
    const int bx = Panel::PaintTextPlate(g, *this, Utils::NumberToString(index) + u". " + name, description);
    Panel::PaintButtonLabel(g, *this, bx, ButtonLabel(type));
}
