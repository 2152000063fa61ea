/*
 * Builds menu entries on three pictures shared by the whole class, then wraps and centres the
 * caption anew at each paint.
 */
#include "Commands/CmdMenu.h"

#include <utility>
#include <vector>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> CmdMenu::imgMenu;
std::shared_ptr<Image> CmdMenu::imgMenuClick;
std::shared_ptr<Image> CmdMenu::imgMenuFocus;
bool CmdMenu::imagesLoaded = false;

void CmdMenu::LoadImages() {
    if (imagesLoaded) return;
    // Set before the loads, so they are attempted once only; a picture that fails to load is not
    // asked for again until ResetForTests clears the flag.
    imagesLoaded = true;
    imgMenu = PictureCache::Load("MainImages/GameCanvas/Menus/img_menu");
    imgMenuClick = PictureCache::Load("MainImages/GameCanvas/Menus/img_menu_click");
    imgMenuFocus = PictureCache::Load("MainImages/GameCanvas/Menus/img_menu_focus");
}

void CmdMenu::ResetForTests() {
    imagesLoaded = false;
    imgMenu = imgMenuClick = imgMenuFocus = nullptr;
}

CmdMenu::CmdMenu(const std::u16string& caption, IActionListener* listener, int action, ActionObject p) {
    // Must run before the pictures are copied below, or the first entry made would hold null ones.
    LoadImages();
    image = imgMenu;
    imageFocus = imgMenuFocus;
    imageClick = imgMenuClick;
    this->caption = caption;
    actionListener = listener;
    actionId = action;
    _object = std::move(p);
    SizeFromImage();
    isShow = true;
    anchor = StaticObj::TOP_LEFT;
}

void CmdMenu::Paint(MyGraphics& g, bool isSelect) {
    const std::shared_ptr<MyFont>& font = isClick ? MyFont::text_mini_white : MyFont::text_white;
    g.DrawImage(isClick ? imageClick : (isSelect ? imageFocus : image), x, y);
    if (!font || !MyFont::text_white) return;
    // Wrapping is measured with text_white even while pressed, so the line breaks do not jump when
    // the font changes; 20 pixels stay free on each side.
    const std::vector<std::u16string> lines = MyFont::text_white->SplitFontArray(caption, w - 40);
    if (lines.empty()) return;
    const int n = static_cast<int>(lines.size());
    const int lh = font->GetHeight();
    // Centres the block; the + 10 takes back the gap after the last line. With h = 100, two lines
    // and lh = 20, top is y + 25, the lines start at 25 and 55 and end at 75.
    int top = y + (h - n * (lh + 10) + 10) / 2;
    for (const std::u16string& line : lines) {
        font->DrawString(g, line, x + w / 2, top, 2);
        top += lh + 10;
    }
}
