/*
 * Paints a destination row and asks its own listener which destination was the last one, so the
 * row keeps no such mark itself.
 */
#include "Commands/CmdMap.h"

#include <utility>

#include "Commands/DestinationList.h"
#include "Commands/IActionListener.h"
#include "Commands/PanelRow.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/MapTemplate.h"

CmdMap::CmdMap() : CmdMap(nullptr, 0, {}) {}

CmdMap::CmdMap(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdMap::Paint(MyGraphics& g) {
    PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
    // Picture and text shift together by 10 pixels while the row is pressed.
    const int s = isClick ? 10 : 0;
    g.DrawImage(PanelRow::GenderPicture(3), x + s + 15, y + 15);
    const std::u16string name = mapTemplate ? mapTemplate->name : u"";
    const std::u16string planet = mapTemplate ? mapTemplate->GetPlanetName() : u"";
    // A null listener, or one that is no DestinationList, casts to null here, and the row is then
    // painted unmarked.
    const auto* list = dynamic_cast<const DestinationList*>(actionListener);
    const bool isLast = list && list->LastDestination() == index;
    PanelRow::PaintTwoLines(g, *this, x + s + Image::getImageWidth(PanelRow::imgBgrItem) + 30,
                            isLast ? u"Chỗ cũ: " + name : name, u"Hành tinh: " + planet);
}
