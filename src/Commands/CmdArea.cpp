/*
 * Builds an area row through PanelRow and paints it from back to front: background, square,
 * number, then the two text lines.
 */
#include "Commands/CmdArea.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"

CmdArea::CmdArea() : CmdArea(nullptr, 0, {}) {}

CmdArea::CmdArea(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdArea::Paint(MyGraphics& g) {
    PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
    // A pressed row moves its square, number and texts 10 pixels right, while the background stays
    // in place.
    const int s = isClick ? 10 : 0;
    if (isColorRed) {
        // A full area shows a red square in place of the item frame.
        g.SetColor(0xF65944);
        g.FillRect(x + s + 15, y + 15, 55, 55, 6);
    } else {
        g.DrawImage(PanelRow::imgBgrItem, x + s + 15, y + 15);
    }
    // The square spans 15 to 70 from the row's edge, so 43 is about its middle, where the number
    // is centred.
    if (MyFont::text_big_white)
        MyFont::text_big_white->DrawString(g, Utils::NumberToString(areaId), x + s + 43, y + 25, 2);
    PanelRow::PaintTwoLines(g, *this, x + s + Image::getImageWidth(PanelRow::imgBgrItem) + 30,
                            u"Dân số: " + Utils::NumberToString(numPlayer) + u"/" + Utils::NumberToString(maxPlayer),
                            u"Tổ đội: " + Utils::NumberToString(numTeam));
}
