/*
 * Builds an achievement row from the shared PanelRow pictures and paints it in two parts: the text
 * plate, then the button beside it, placed by the x that the plate's painter returns.
 */
#include "Commands/CmdAchievement.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "Commons/Utils.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"

CmdAchievement::CmdAchievement() : CmdAchievement(nullptr, 0, {}) {}

CmdAchievement::CmdAchievement(IActionListener* listener, int action, ActionObject p) {
    PanelRow::DressListRow(*this, listener, action, std::move(p), PanelRow::AchievementRowPictures());
}

void CmdAchievement::Paint(MyGraphics& g) {
    using U = Utils;
    const int bx = PanelRow::PaintTextPlate(
        g, *this, U::NumberToString(index) + u". " + name,
        description + u" (" + U::NumberToString(param) + u"/" + U::NumberToString(maxParam) + u")");
    const std::shared_ptr<MyFont>& font = isClick ? MyFont::text_mini_white : MyFont::text_white;
    // A taken reward ends the paint here, so the diamond and its amount appear only while it is
    // still open.
    if (isReceive) {
        PanelRow::PaintButtonLabel(g, *this, bx, u"Đã nhận");
        return;
    }
    const int e = isClick ? 5 : 0;
    const int midY = y + h / 2;
    g.DrawImage(PanelRow::imgDiamond, bx + e + 15, midY, StaticObj::VCENTER_LEFT);
    // The amount starts 5 pixels after the diamond, which begins at 15. The font may be null, and
    // then only the picture is drawn.
    if (font)
        font->DrawString(g, U::NumberToString(diamond), bx + e + Image::getImageWidth(PanelRow::imgDiamond) + 20,
                         midY - font->GetHeight() / 2, 0);
}
