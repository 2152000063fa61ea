/*
 * Draws a medal's current icon at the given point plus its offset, or nothing without an icon.
 */
#include "Frames/Medal.h"

#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

void Medal::Paint(MyGraphics& g, int x, int y) const {
    const int icon = CurrentIcon();
    if (icon == -1) return;
    GraphicManager::instance().Draw(g, icon, x + dx, y + dy, 0, StaticObj::BOTTOM_HCENTER);
}
