#include "Commands/CmdFlag.h"

#include <utility>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Screens/Panel.h"

CmdFlag::CmdFlag(IActionListener* listener, int action, std::any p) {
    Panel::DressListRow(*this, listener, action, std::move(p));
}

void CmdFlag::Paint(MyGraphics& g) {
    Panel::PaintRowBackground(g, *this, Panel::ShopRowPictures());
    Panel::PaintTwoLines(g, *this, x + (isClick ? 25 : 15), name, description);
}
