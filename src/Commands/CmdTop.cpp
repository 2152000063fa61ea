#include "Commands/CmdTop.h"

#include <utility>

#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "Screens/Panel.h"

CmdTop::CmdTop() : CmdTop(nullptr, 0, {}) {}

CmdTop::CmdTop(IActionListener* listener, int action, std::any p) {
    Panel::DressListRow(*this, listener, action, std::move(p));
}

void CmdTop::Paint(MyGraphics& g) {
    if (!player) {
        Panel::PaintRowBackground(g, *this, Panel::ShopRowPictures());
        return;
    }
    Panel::PaintPersonRow(g, *this, player->gender,
                          u"Top " + Utils::NumberToString(static_cast<int64_t>(topId) + 1) + u": " + player->name,
                          isOnline, description);
}
