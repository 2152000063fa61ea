#include "Commands/CmdPlayerInMap.h"

#include <utility>

#include "Commands/MapPlayers.h"
#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/StaticObj.h"

CmdPlayerInMap::CmdPlayerInMap(const ShownPlayer& player, int position, IActionListener* listener, int action,
                               ActionObject p, const MapPlayers* gameScreen)
    : playerId(player ? player.View()->ShownId() : 0), index(position), game(gameScreen) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

ShownPlayer CmdPlayerInMap::GetPlayer() const { return game ? game->FindShownPlayer(playerId) : nullptr; }

int CmdPlayerInMap::MarkIcon(const ShownCharacter& player) {
    return player.ShownTypePk() == 2 ? kIconPk : player.ShownFlagIcon();
}

void CmdPlayerInMap::Paint(MyGraphics& g) {
    const ShownPlayer found = GetPlayer();
    if (!found) {
        PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
        return;
    }
    const ShownCharacter& player = *found.View();
    const std::u16string first = Utils::NumberToString(index + 1) + u". " + player.ShownName() + u" (" +
                                 Utils::NumberToString(player.ShownLevel()) + u")";
    const std::u16string* clan = player.ShownClanName();
    const std::u16string second = u"Bang hội: " + (clan ? *clan : std::u16string(u"chưa có"));
    PanelRow::PaintPersonRow(g, *this, player.ShownGender(), first, true, second);
    const int icon = MarkIcon(player);
    if (icon != -1) GraphicManager::instance().Draw(g, icon, x + w - 40, y + h / 2, 0, StaticObj::VCENTER_HCENTER);
}
