/*
 * Paints a ranking row through PanelRow, or its bare background while no player is set.
 */
#include "Commands/CmdTop.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"

CmdTop::CmdTop() : CmdTop(nullptr, 0, {}) {}

CmdTop::CmdTop(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdTop::Paint(MyGraphics& g) {
    if (!player) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    // topId counts from 0, so 0 reads "Top 1"; widening it before adding 1 keeps the largest int
    // from overflowing.
    PanelRow::PaintPersonRow(g, *this, player->gender,
                             u"Top " + Utils::NumberToString(static_cast<int64_t>(topId) + 1) + u": " + player->name,
                             isOnline, description);
}
