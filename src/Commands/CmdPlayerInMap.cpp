/*
 * Identifies a player by id and asks the map for it at paint time, then draws the row and, over
 * it, the player's mark.
 */
#include "Commands/CmdPlayerInMap.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Models/MapScene.h"
#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/Clan.h"

// A null player is stored as id 0, and the lookup then goes by that id.
CmdPlayerInMap::CmdPlayerInMap(const std::shared_ptr<Player>& player, int position, IActionListener* listener,
                               int action, ActionObject p, const MapScene* gameScreen)
    : playerId(player ? player->id : 0), index(position), game(gameScreen) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

std::shared_ptr<Player> CmdPlayerInMap::GetPlayer() const { return game ? game->FindPlayerInMap(playerId) : nullptr; }

int CmdPlayerInMap::MarkIcon(const Player& player) {
    // Checked before the flag, so PK state 2 hides a flag the player also carries.
    if (player.typePk == 2) return kIconPk;
    // Flags count from 1 and the table from 0: flag 3 reads imgsFlag[2], and flag 0 has no mark.
    const int slot = player.typeFlag - 1;
    if (player.typeFlag >= 1 && slot < static_cast<int>(Player::imgsFlag.size())) return Player::imgsFlag[slot];
    return -1;
}

void CmdPlayerInMap::Paint(MyGraphics& g) {
    // The local pointer holds the player for the whole paint, and one lookup serves both the texts
    // and the mark.
    const std::shared_ptr<Player> player = GetPlayer();
    if (!player) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    const std::u16string first = Utils::NumberToString(index + 1) + u". " + player->name + u" (" +
                                 Utils::NumberToString(player->level) + u")";
    const std::u16string second = u"Bang hội: " + (player->clan ? player->clan->name : std::u16string(u"chưa có"));
    // Online is passed as true because the player has just been found on the map.
    PanelRow::PaintPersonRow(g, *this, player->gender, first, true, second);
    const int icon = MarkIcon(*player);
    // Drawn after the row so that its background does not cover the mark.
    if (icon != -1) GraphicManager::instance().Draw(g, icon, x + w - 40, y + h / 2, 0, StaticObj::VCENTER_HCENTER);
}
