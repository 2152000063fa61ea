/*
 * Paints an item cell as background, item and pressed mark, on PanelRow's shared pictures. The
 * cell takes its size from the background once, in the constructor, so pictures loaded later do
 * not resize it.
 */
#include "Commands/ItemPanel.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Items/Item.h"

ItemPanel::ItemPanel() {
    w = Image::getImageWidth(PanelRow::imgBgrItem);
    h = Image::getImageHeight(PanelRow::imgBgrItem);
}

ItemPanel::ItemPanel(IActionListener* listener, int action, ActionObject p) : ItemPanel() {
    actionId = action;
    actionListener = listener;
    _object = std::move(p);
    isShow = true;
}

void ItemPanel::Paint(MyGraphics& g) {
    g.DrawImage(PanelRow::imgBgrItem, x, y);
    if (item) item->Paint(g, x, y, w, h);
    // Drawn last and 5 pixels up and left, so it lies over the item.
    if (isClick) g.DrawImage(PanelRow::imgSelectItem, x - 5, y - 5);
}

void ItemPanel::Paint(MyGraphics& g, const std::u16string&) { Paint(g); }
