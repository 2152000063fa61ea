#include "Commands/CmdTeam.h"

#include <utility>

#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "Screens/Panel.h"

CmdTeam::CmdTeam() { Panel::DressRow(*this, Panel::ShopRowPictures()); }

CmdTeam::CmdTeam(IActionListener* listener, int action, std::any p) : CmdTeam() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
}

void CmdTeam::Paint(MyGraphics& g) { Panel::PaintTeamRow(g, *this, player.get(), name, isOnline, description); }
