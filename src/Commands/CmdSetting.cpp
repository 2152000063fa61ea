/*
 * Paints a settings row with its caption on the left and an on or off switch on the right. The six
 * switch pictures are shared by the class and loaded by the first row made, while the state is
 * handed in at each paint and not kept in the row.
 */
#include "Commands/CmdSetting.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/PictureCache.h"

CmdSetting::CmdSetting(IActionListener* listener, int action, ActionObject p, std::u16string text) {
    LoadImages();
    caption = std::move(text);
    PanelRow::DressListRow(*this, listener, action, std::move(p));
}

void CmdSetting::LoadImages() {
    if (imagesLoaded) return;
    // Set before loading, so a missing picture is not tried again for each new row.
    imagesLoaded = true;
    const std::string dir = "MainImages/Panels/";
    imgOn = PictureCache::Load(dir + "btn_on");
    imgOnFocus = PictureCache::Load(dir + "btn_on_focus");
    imgOnClick = PictureCache::Load(dir + "btn_on_click");
    imgOff = PictureCache::Load(dir + "btn_off");
    imgOffFocus = PictureCache::Load(dir + "btn_off_focus");
    imgOffClick = PictureCache::Load(dir + "btn_off_click");
}

void CmdSetting::ResetForTests() {
    imagesLoaded = false;
    imgOn = imgOnFocus = imgOnClick = imgOff = imgOffFocus = imgOffClick = nullptr;
}

void CmdSetting::Paint(MyGraphics& g, bool isOn) {
    PanelRow::PaintRowBackground(g, *this, PanelRow::ShopRowPictures());
    if (MyFont::text_white)
        MyFont::text_white->DrawString(g, caption, x + 15, y + (h - MyFont::text_white->GetHeight()) / 2, 0);
    // The plain picture of the current state fixes the switch's place, so a focus or click picture
    // of another size does not move its top left corner.
    const auto& plain = isOn ? imgOn : imgOff;
    // A press wins over focus, and both follow isOn.
    const auto& shown = isClick ? (isOn ? imgOnClick : imgOffClick) : isFocus ? (isOn ? imgOnFocus : imgOffFocus) : plain;
    g.DrawImage(shown, x + w - Image::getImageWidth(plain) - 15, y + (h - Image::getImageHeight(plain)) / 2);
}
