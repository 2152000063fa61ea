/*
 * Paints a stat button with its icon on the left and two lines of text beside it.
 */
#include "Commands/CmdPotential.h"

#include <utility>

#include "Commands/PanelRow.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"

// The focus picture serves for the pressed state as well.
CmdPotential::CmdPotential(IActionListener* listener, int action, ActionObject p)
    : Command(PanelRow::imgBgrPotential, PanelRow::imgBgrPotentialFocus, PanelRow::imgBgrPotentialFocus, listener,
              action, std::move(p)) {}

void CmdPotential::Paint(MyGraphics& g) {
    g.DrawImage(isClick ? imageClick : (isFocus ? imageFocus : image), x, y);
    g.DrawImage(icon, x + 10, y + 10);
    const std::shared_ptr<MyFont>& font = MyFont::text_white;
    if (!font) return;
    const int lineH = font->GetHeight();
    // Centres two lines with a gap of 5: with h = 90 and lineH = 20 they start at 22 and 47.
    const int top = y + (h - 2 * lineH - 5) / 2;
    font->DrawString(g, caption, x + 80, top, 0);
    font->DrawString(g, description, x + 80, top + lineH + 5, 0);
}
