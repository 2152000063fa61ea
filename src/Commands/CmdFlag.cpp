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
    const auto& font = isClick ? MyFont::text_mini_white : MyFont::text_white;
    if (!font) return;
    const int lineH = font->GetHeight();
    const int textX = x + (isClick ? 25 : 15);
    const int top = y + (h - 2 * lineH - 5) / 2;
    font->DrawString(g, name, textX, top, 0);
    font->DrawString(g, description, textX, top + lineH + 5, 0);
}
