/*
 * Paints a team member's row through PanelRow, taking the name from the player at each paint.
 */
#include "Commands/CmdTeamMember.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"

CmdTeamMember::CmdTeamMember() { PanelRow::DressRow(*this, PanelRow::ShopRowPictures()); }

CmdTeamMember::CmdTeamMember(std::shared_ptr<Player> member) : CmdTeamMember() { player = std::move(member); }

CmdTeamMember::CmdTeamMember(IActionListener* listener, int action, ActionObject p) : CmdTeamMember() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
}

void CmdTeamMember::Paint(MyGraphics& g) {
    // The fixed false keeps the first line out of the green font. Without a player the empty name
    // is not drawn.
    PanelRow::PaintTeamRow(g, *this, player.get(), player ? player->name : u"", false, description);
}
