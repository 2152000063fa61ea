/*
 * Keeps one partner's conversation and paints the button that stands for it.
 */
#include "Commands/CmdPlayerMessage.h"

#include <utility>

#include "Commands/CmdMessage.h"
#include "Commands/PanelRow.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/Canvas.h"

CmdPlayerMessage::CmdPlayerMessage(IActionListener* listener, int action, ShownPlayer partner)
    : player(std::move(partner)) {
    actionListener = listener;
    actionId = action;
    // The pictures are copied once, so PanelRow must have its own before this button is made; the
    // size comes from the plain one.
    image = PanelRow::imgBtnMini;
    imageFocus = PanelRow::imgBtnMiniFocus;
    imageClick = PanelRow::imgBtnMiniClick;
    w = Image::getImageWidth(image);
    h = Image::getImageHeight(image);
    isShow = true;
    anchor = StaticObj::TOP_LEFT;
}

void CmdPlayerMessage::AddMessage(std::shared_ptr<CmdMessage> message) {
    messages.push_back(std::move(message));
    // Trims from the front, where the oldest messages are: with 101 stored, the first one goes.
    if (messages.size() > kMaxMessages) messages.erase(messages.begin(), messages.end() - kMaxMessages);
}

void CmdPlayerMessage::Paint(MyGraphics& g) {
    g.DrawImage(isClick ? imageClick : (isFocus ? imageFocus : image), x, y);
    // The unread light blinks in a cycle of 30 ticks, shown on 0 to 14 and hidden on 15 to 29.
    // isNew starts true, and nothing in this class clears it.
    if (isNew && Canvas::gameTick % 30 <= 14)
        g.DrawImage(PanelRow::imgLight, x + w / 2, y + h / 2, StaticObj::VCENTER_HCENTER);
    const std::shared_ptr<MyFont>& font =
        isClick ? MyFont::text_small_white : (isFocus ? MyFont::text_mini_white : MyFont::text_mini_blue);
    if (font && player) font->DrawString(g, player.View()->ShownName(), x + w / 2, y + (h - font->GetHeight()) / 2, 2);
}
