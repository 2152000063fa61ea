/*
 * Derives an exit's trigger box and label box from one anchor point, then shows the label while a
 * given point is near. The constructor places both boxes, update sets isShow from the label box,
 * and paint draws nothing until an update has set it.
 */
#include "Models/Waypoint.h"

#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"

Waypoint::Waypoint(int px, int py, int kind, std::u16string label) : name(std::move(label)), type(kind) {
    minY = py - 150;
    maxY = py;
    switch (type) {
        case TYPE_LEFT:
            minX = px;
            maxX = px + 20;
            break;
        case TYPE_RIGHT:
            minX = px - 20;
            maxX = px;
            break;
        case TYPE_MIDDLE:
            minX = px - 100;
            maxX = px + 100;
            break;
        default:
            break;
    }
    w = 270;
    h = 60;
    y = py - 250;
    // 290 is the label width 270 plus a gap of 20. A left exit at px = 0 has maxX = 20, so its
    // label starts at 40.
    x = minX == 0 ? maxX + 20 : minX - 290;
    // Half of the width 270, so the label is centred on px.
    if (type == TYPE_MIDDLE) x = px - 135;
}

void Waypoint::update(int px, int py) {
    switch (type) {
        case TYPE_LEFT:
            isShow = px <= x + w + 200 && py >= y - 200;
            break;
        case TYPE_RIGHT:
            isShow = px >= x - 200 && py >= y - 200;
            break;
        case TYPE_MIDDLE:
            isShow = px >= x - 200 && px <= x + w + 200 && py >= y - 200;
            break;
        default:
            break;
    }
}

void Waypoint::paint(MyGraphics& g) const {
    if (!isShow) return;
    g.SetColor(0.0f, 0.0f, 0.0f, 0.5f);
    g.FillRect(x, y, w, h, 10);
    if (MyFont::text_white) MyFont::text_white->DrawString(g, name, x + w / 2, y + 16, 2);
}
