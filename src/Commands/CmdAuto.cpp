/*
 * Keeps one static set of six switch pictures, loaded once and shared by the buttons, and paints
 * the one that matches the caller's on or off and the button's own state.
 */
#include "Commands/CmdAuto.h"

#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> CmdAuto::imgOn, CmdAuto::imgOnClick, CmdAuto::imgOnFocus, CmdAuto::imgOff,
    CmdAuto::imgOffClick, CmdAuto::imgOffFocus;

namespace {
bool autoImagesLoaded = false;
}

void CmdAuto::LoadImages() {
    // Later calls return at once, even if a picture failed to load the first time.
    if (autoImagesLoaded) return;
    autoImagesLoaded = true;
    const std::string dir = "MainImages/GameScrs/";
    imgOn = PictureCache::Load(dir + "img_auto_on");
    imgOnClick = PictureCache::Load(dir + "img_auto_on_click");
    imgOnFocus = PictureCache::Load(dir + "img_auto_on_focus");
    imgOff = PictureCache::Load(dir + "img_auto_off");
    imgOffClick = PictureCache::Load(dir + "img_auto_off_click");
    imgOffFocus = PictureCache::Load(dir + "img_auto_off_focus");
}

void CmdAuto::ResetForTests() {
    // The flag must be cleared along with the pictures; otherwise LoadImages would return early
    // and leave them null.
    autoImagesLoaded = false;
    imgOn = imgOnClick = imgOnFocus = imgOff = imgOffClick = imgOffFocus = nullptr;
}

CmdAuto::CmdAuto(IActionListener* listener, int action, ActionObject p)
    : Command((LoadImages(), imgOn), imgOnFocus, imgOnClick, listener, action, std::move(p)) {}

void CmdAuto::Paint(MyGraphics& g, bool isOn) {
    std::shared_ptr<Image> picture;
    // Pressed wins over hovered. The on state takes those two looks from the button's inherited
    // pictures, the off state from the static set.
    if (isOn)
        picture = isClick ? imageClick : (isFocus ? imageFocus : imgOn);
    else
        picture = isClick ? imgOffClick : (isFocus ? imgOffFocus : imgOff);
    g.DrawImage(picture, x, y, StaticObj::TOP_LEFT);
}
