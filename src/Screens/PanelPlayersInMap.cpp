// The players-in-map tab: the other players of the map in the two-column grid, taken from the
// game screen each time the tab is set up. A row looks its player up again when painted.
#include "Commands/CmdPlayerInMap.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Models/MovePoint.h"

void Panel::SetTabPlayerInMap() {
    SetListRect();
    cmdPlayerInMaps.clear();
    const GameScreen* game = screenManager ? screenManager->gameScreen.get() : nullptr;
    if (game) {
        int index = 0;
        for (const auto& player : game->players)
            if (player)
                cmdPlayerInMaps.push_back(std::make_shared<CmdPlayerInMap>(
                    player, index++, this, PanelAction::PlayerInMapRow, player->id, game));
    }
    LayoutGrid(cmdPlayerInMaps, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::PaintPlayerInMap(MyGraphics& g) {
    BeginList(g);
    if (cmdPlayerInMaps.empty()) return PaintEmptyList(g, u"Hiện không có người chơi khác"), EndList(g);
    for (const auto& row : cmdPlayerInMaps)
        if (row) row->Paint(g);
    EndList(g);
    PaintListScroll(g);
}

// The players-in-map rows: walking to a player.
Panel::ActionRows Panel::PlayerInMapActions() {
    using P = Panel;
    return {
        {PanelAction::PlayerInMapRow, [](P& s, int id) { s.ActWalkTo(id); }},
    };
}

void Panel::ActWalkTo(int id) {
    GameScreen* game = TheGameScreen();
    if (!game || !Player::me) return;
    const std::shared_ptr<Player> target = game->FindPlayerInMap(id);
    if (!target) return;
    Close();
    Player::me->FocusManualTo(target);
    Player::me->currentMovePoint = std::make_shared<MovePoint>(target->x, target->y);
}
