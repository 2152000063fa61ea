/*
 * Sets up a captioned button and paints it by the caller's isSelect, which decides both picture
 * and caption font; hovering changes only the unselected picture.
 */
#include "Commands/CmdBag.h"

#include <utility>

#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"

CmdBag::CmdBag(const std::u16string& caption, std::shared_ptr<Image> image, std::shared_ptr<Image> imageFocus,
               std::shared_ptr<Image> imageClick, IActionListener* listener, int action, ActionObject p)
    : Command(std::move(image), std::move(imageFocus), std::move(imageClick), listener, action, std::move(p)) {
    this->caption = caption;
    isShow = true;
}

void CmdBag::Paint(MyGraphics& g, bool isSelect) {
    g.DrawImage(isSelect ? imageClick : (isFocus ? imageFocus : image), x, y);
    const std::shared_ptr<MyFont>& font = isSelect ? MyFont::text_mini_white : MyFont::text_mini_blue;
    // Centred both ways: with h 40 and a font 20 high, the text starts at y + 10.
    if (font) font->DrawString(g, caption, x + w / 2, y + (h - font->GetHeight()) / 2, 2);
}
