/*
 * Paints a team row through PanelRow, with the name from the row's own field and the level worked
 * out from the player.
 */
#include "Commands/CmdTeam.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"

CmdTeam::CmdTeam() { PanelRow::DressRow(*this, PanelRow::ShopRowPictures()); }

CmdTeam::CmdTeam(IActionListener* listener, int action, ActionObject p) : CmdTeam() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
}

void CmdTeam::Paint(MyGraphics& g) { PanelRow::PaintTeamRow(g, *this, player.get(), name, isOnline, description); }
