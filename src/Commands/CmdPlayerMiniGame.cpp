#include "Commands/CmdPlayerMiniGame.h"

#include <utility>

#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "Screens/Panel.h"

CmdPlayerMiniGame::CmdPlayerMiniGame() : CmdPlayerMiniGame(nullptr, 0, {}) {}

CmdPlayerMiniGame::CmdPlayerMiniGame(IActionListener* listener, int action, std::any p) {
    Panel::DressListRow(*this, listener, action, std::move(p));
}

void CmdPlayerMiniGame::Paint(MyGraphics& g) {
    if (!player) {
        Panel::PaintRowBackground(g, *this, Panel::ShopRowPictures());
        return;
    }
    Panel::PaintPersonRow(g, *this, player->gender,
                          Utils::NumberToString(static_cast<int64_t>(id) + 1) + u": " + player->name, isOnline,
                          description);
}
