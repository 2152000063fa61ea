/*
 * Draws the current animation frame beside the rider, mirroring the horizontal offset with the
 * direction; icon -1 draws nothing.
 */
#include "Frames/MountTemplate.h"

#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/StaticObj.h"

void MountTemplate::Paint(MyGraphics& g, int x, int y, int dir) const {
    const int icon = CurrentIcon();
    if (icon == -1) return;
    GraphicManager::instance().Draw(g, icon, x + dir * dx, y + dy, dir == 1 ? 0 : 2, StaticObj::TOP_CENTER);
}
