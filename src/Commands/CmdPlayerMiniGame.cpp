/*
 * Paints a mini-game host as a person row, or only the background while no host is set.
 */
#include "Commands/CmdPlayerMiniGame.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"

CmdPlayerMiniGame::CmdPlayerMiniGame() : CmdPlayerMiniGame(nullptr, 0, {}) {}

CmdPlayerMiniGame::CmdPlayerMiniGame(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdPlayerMiniGame::Paint(MyGraphics& g) {
    if (!player) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    // The id is widened to 64 bits before 1 is added, so the largest int cannot overflow; id 0
    // shows as "1: " and the name.
    PanelRow::PaintPersonRow(g, *this, player->gender,
                             Utils::NumberToString(static_cast<int64_t>(id) + 1) + u": " + player->name, isOnline,
                             description);
}
