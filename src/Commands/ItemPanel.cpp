#include "Commands/ItemPanel.h"

#include <utility>

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Items/Item.h"
#include "Screens/Panel.h"

ItemPanel::ItemPanel() {
    w = Image::getImageWidth(Panel::imgBgrItem);
    h = Image::getImageHeight(Panel::imgBgrItem);
}

ItemPanel::ItemPanel(IActionListener* listener, int action, std::any p) : ItemPanel() {
    actionId = action;
    actionListener = listener;
    _object = std::move(p);
    isShow = true;
}

void ItemPanel::Paint(MyGraphics& g) {
    g.DrawImage(Panel::imgBgrItem, x, y);
    if (item) item->Paint(g, x, y, w, h);
    if (isClick) g.DrawImage(Panel::imgSelectItem, x - 5, y - 5);
}

void ItemPanel::Paint(MyGraphics& g, const std::u16string&) { Paint(g); }
