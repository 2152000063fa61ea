#include "Commands/CmdTeamMember.h"

#include <utility>

#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "Screens/Panel.h"

CmdTeamMember::CmdTeamMember() { Panel::DressRow(*this, Panel::ShopRowPictures()); }

CmdTeamMember::CmdTeamMember(std::shared_ptr<Player> member) : CmdTeamMember() { player = std::move(member); }

CmdTeamMember::CmdTeamMember(IActionListener* listener, int action, std::any p) : CmdTeamMember() {
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
}

void CmdTeamMember::Paint(MyGraphics& g) {
    Panel::PaintTeamRow(g, *this, player.get(), player ? player->name : u"", false, description);
}
