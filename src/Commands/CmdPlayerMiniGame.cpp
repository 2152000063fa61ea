#include "Commands/CmdPlayerMiniGame.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"

CmdPlayerMiniGame::CmdPlayerMiniGame() : CmdPlayerMiniGame(nullptr, 0, {}) {}

CmdPlayerMiniGame::CmdPlayerMiniGame(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdPlayerMiniGame::Paint(MyGraphics& g) {
    if (!player) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    const ShownCharacter& host = *player.View();
    PanelRow::PaintPersonRow(g, *this, host.ShownGender(),
                             Utils::NumberToString(static_cast<int64_t>(id) + 1) + u": " + host.ShownName(), isOnline,
                             description);
}
