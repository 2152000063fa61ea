#include "Commands/CmdTop.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"

CmdTop::CmdTop() : CmdTop(nullptr, 0, {}) {}

CmdTop::CmdTop(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdTop::Paint(MyGraphics& g) {
    if (!player) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    const ShownCharacter& who = *player.View();
    PanelRow::PaintPersonRow(g, *this, who.ShownGender(),
                             u"Top " + Utils::NumberToString(static_cast<int64_t>(topId) + 1) + u": " + who.ShownName(),
                             isOnline, description);
}
