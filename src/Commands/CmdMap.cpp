#include "Commands/CmdMap.h"

#include <utility>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/MapTemplate.h"
#include "Screens/Panel.h"

CmdMap::CmdMap() : CmdMap(nullptr, 0, {}) {}

CmdMap::CmdMap(IActionListener* listener, int action, std::any p) {
    Panel::DressListRow(*this, listener, action, std::move(p));
}

void CmdMap::Paint(MyGraphics& g) {
    Panel::PaintRowBackground(g, *this, Panel::ShopRowPictures());
    const int s = isClick ? 10 : 0;
    g.DrawImage(Panel::GenderPicture(3), x + s + 15, y + 15);
    const std::u16string name = mapTemplate ? mapTemplate->name : u"";
    const std::u16string planet = mapTemplate ? mapTemplate->GetPlanetName() : u"";
    const Panel* panel = dynamic_cast<const Panel*>(actionListener);
    const bool isLast = panel && panel->lastMapSpaceshipId == index;
    Panel::PaintTwoLines(g, *this, x + s + Image::getImageWidth(Panel::imgBgrItem) + 30,
                         isLast ? u"Chỗ cũ: " + name : name, u"Hành tinh: " + planet);
}
