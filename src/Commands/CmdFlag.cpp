/*
 * Paints a plain two-line row on the shop-row pictures through PanelRow's shared helpers.
 */
#include "Commands/CmdFlag.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"

CmdFlag::CmdFlag(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdFlag::Paint(MyGraphics& g) {
    PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
    // A pressed row moves its text 10 pixels right, from x + 15 to x + 25.
    PanelRow::PaintTwoLines(g, *this, x + (isClick ? 25 : 15), name, description);
}
