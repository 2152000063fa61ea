/*
 * Sets up a small button from the shared mini pictures and paints the picture and caption that fit
 * its state.
 */
#include "Commands/CmdMini.h"

#include <utility>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"

CmdMini::CmdMini(const std::u16string& caption, IActionListener* listener, int action, ActionObject p) {
    // Comes first because the three picture pointers are copied right after it.
    LoadImages();
    image = imgButtonMini;
    imageFocus = imgButtonMiniFocus;
    imageClick = imgButtonMiniClicked;
    this->caption = caption;
    actionId = action;
    actionListener = listener;
    _object = std::move(p);
    // Without a picture the button still gets a size, so its caption can be placed.
    if (image) {
        w = image->w;
        h = image->h;
    } else {
        w = kMissingWidth;
        h = kMissingHeight;
    }
    isShow = true;
}

void CmdMini::Paint(MyGraphics& g) {
    if (!isShow) return;
    // A press wins over focus when both are set.
    const std::shared_ptr<Image>& picture = isClick ? imageClick : (isFocus ? imageFocus : image);
    // With an anchor other than these two no picture is drawn, only the caption.
    if (anchor == StaticObj::TOP_LEFT)
        g.DrawImage(picture, x, y);
    else if (anchor == StaticObj::VCENTER_HCENTER)
        g.DrawImage(picture, x, y, StaticObj::VCENTER_HCENTER);
    // The caption's font follows the state; the idle caption is placed by the blue mini font's
    // height, as the focused one is by its own.
    const std::shared_ptr<MyFont>& font = isClick ? MyFont::text_small_white : MyFont::text_mini_white;
    const std::shared_ptr<MyFont>& measure = (isClick || isFocus) ? font : MyFont::text_mini_blue;
    // An idle caption needs both fonts: it is drawn in the white one but not shown if the blue one
    // is missing.
    if (!font || !measure) return;
    font->DrawString(g, caption, x + w / 2, y + (h - measure->GetHeight()) / 2, 2);
}
