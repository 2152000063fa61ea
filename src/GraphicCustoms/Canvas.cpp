/*
 * Tiles a rectangle with nine frame pieces, picking each by its row and column.
 */
#include "GraphicCustoms/Canvas.h"

#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"

void Canvas::PaintPopup(MyGraphics& g, int x, int y, int width, int height) {
    if (!imgPopups[0]) return;
    const int s = imgPopups[0]->GetWidth();
    if (s <= 0) return;
    // Division drops the remainder: with 24-pixel pieces a 100 × 60 box gets 4 columns and 2 rows,
    // covering 96 × 48. The piece's width is also the vertical step.
    const int rows = height / s;
    const int columns = width / s;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            int index;
            if (i == 0) {
                index = j == 0 ? 1 : (j == columns - 1 ? 3 : 2);
            } else if (i == rows - 1) {
                index = j == 0 ? 6 : (j == columns - 1 ? 8 : 7);
            } else {
                index = j == 0 ? 5 : (j == columns - 1 ? 4 : 0);
            }
            g.DrawImage(imgPopups[index], x + s * j, y + s * i, MyGraphics::LEFT | MyGraphics::TOP);
        }
    }
}
