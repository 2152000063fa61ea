/*
 * Dresses the panel's rows with pictures and paints their shared layouts. Dressing sets a row's
 * size, which the painters then use to place text and buttons. Person and team rows go through
 * PaintRowBackground, whose returned shift moves their content while the row is pressed; the
 * two-line and plate painters show a press by font or button picture instead. The painters leave
 * the row unchanged and skip the text when a font is missing.
 */
#include "Commands/PanelRow.h"

#include <utility>

#include "Commands/Command.h"
#include "Entites/Player.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Commons/Utils.h"

std::shared_ptr<Image> PanelRow::GenderPicture(int gender) {
    // The gender comes from the server; one the panel has no picture for shows none.
    if (gender < 0 || gender >= static_cast<int>(imgGender.size())) return nullptr;
    return imgGender[static_cast<size_t>(gender)];
}

// The size comes from the plain picture alone, so the click box is the same in each state.
void PanelRow::DressRow(Command& row, const RowPictures& pictures) {
    row.image = pictures.normal;
    row.imageFocus = pictures.focus;
    row.imageClick = pictures.click;
    row.w = Image::getImageWidth(row.image);
    row.h = Image::getImageHeight(row.image);
}

// A press wins over focus. The background itself stays put; the returned 5 is for the content
// drawn on it.
int PanelRow::PaintRowBackground(MyGraphics& g, const Command& row, const RowPictures& pictures) {
    g.DrawImage(row.isClick ? pictures.click : (row.isFocus ? pictures.focus : pictures.normal), row.x, row.y);
    return row.isClick ? 5 : 0;
}

void PanelRow::PaintPersonRow(MyGraphics& g, const Command& row, int gender, const std::u16string& first, bool isGreen,
                              const std::u16string& second) {
    PaintPersonRow(g, row, ShopRowPictures(), row.x + 90, gender, first, isGreen, second);
}

void PanelRow::PaintPersonRow(MyGraphics& g, const Command& row, const RowPictures& pictures, int textX, int gender,
                              const std::u16string& first, bool isGreen, const std::u16string& second) {
    const int shift = PaintRowBackground(g, row, pictures);
    const bool pressed = row.isClick;
    const std::shared_ptr<MyFont>& plain = pressed ? MyFont::text_mini_white : MyFont::text_white;
    const std::shared_ptr<MyFont>& green = pressed ? MyFont::text_mini_green : MyFont::text_green;
    g.DrawImage(GenderPicture(gender), row.x + shift + 15, row.y + 15);
    // Both fonts are required even though the first line uses only one of them; the background and
    // gender picture are already drawn by now.
    if (!plain || !green) return;
    const int lineH = plain->GetHeight();
    // Centres two lines with a gap of 5 between them: with a row 90 high and lines of 20, the
    // first starts at 22 and the second at 47.
    const int top = row.y + (row.h - 2 * lineH - 5) / 2;
    (isGreen ? green : plain)->DrawString(g, first, textX + shift, top, 0);
    plain->DrawString(g, second, textX + shift, top + lineH + 5, 0);
}

void PanelRow::DressListRow(Command& row, IActionListener* listener, int action, ActionObject p,
                            const RowPictures& pictures) {
    row.actionListener = listener;
    row.actionId = action;
    row._object = std::move(p);
    row.isShow = true;
    // The painters treat row.x and row.y as the corner, so the click test has to measure from
    // there too.
    row.anchor = StaticObj::TOP_LEFT;
    DressRow(row, pictures);
}

// Paints no background and adds no press shift; a caller that wants them paints the background
// first and passes a textX already shifted.
void PanelRow::PaintTwoLines(MyGraphics& g, const Command& row, int textX, const std::u16string& first,
                             const std::u16string& second) {
    const std::shared_ptr<MyFont>& font = row.isClick ? MyFont::text_mini_white : MyFont::text_white;
    if (!font) return;
    const int lineH = font->GetHeight();
    const int top = row.y + (row.h - 2 * lineH - 5) / 2;
    font->DrawString(g, first, textX, top, 0);
    font->DrawString(g, second, textX, top + lineH + 5, 0);
}

int PanelRow::PaintTextPlate(MyGraphics& g, const Command& row, const std::u16string& first,
                             const std::u16string& second) {
    g.DrawImage(imgBgrAchivement, row.x, row.y);
    if (const std::shared_ptr<MyFont>& white = MyFont::text_white) {
        const int lineH = white->GetHeight();
        const int top = row.y + (row.h - 2 * lineH - 5) / 2;
        white->DrawString(g, first, row.x + 15, top, 0);
        white->DrawString(g, second, row.x + 15, top + lineH + 5, 0);
    }
    // Measured from the plain button picture, so the edge does not move between states. A row 400
    // wide at x 0 with a button 80 wide gives 305.
    const int bx = row.x + row.w - Image::getImageWidth(imgBtnSmall) - 15;
    const std::shared_ptr<Image>& button =
        row.isClick ? imgBtnSmallClick : (row.isFocus ? imgBtnSmallFocus : imgBtnSmall);
    g.DrawImage(button, bx, row.y + (row.h - Image::getImageHeight(button)) / 2);
    return bx;
}

// bx is the edge PaintTextPlate returns; both use the plain button's width, so the label's centre
// matches the button's.
void PanelRow::PaintButtonLabel(MyGraphics& g, const Command& row, int bx, const std::u16string& label) {
    const std::shared_ptr<MyFont>& font = row.isClick ? MyFont::text_mini_white : MyFont::text_white;
    if (font)
        font->DrawString(g, label, bx + Image::getImageWidth(imgBtnSmall) / 2,
                         row.y + row.h / 2 - font->GetHeight() / 2, 2);
}

// The level is computed from the player's power, so the text needs a player even though the name
// is passed in separately.
void PanelRow::PaintTeamRow(MyGraphics& g, const Command& row, const Player* player, const std::u16string& name,
                            bool isOnline, const std::u16string& second) {
    if (!player) {
        PaintRowBackground(g, row, ShopRowPictures());
        return;
    }
    PaintPersonRow(g, row, player->gender,
                   name + u" (lv" + Utils::NumberToString(Player::GetLevel(player->power)) + u")", isOnline, second);
}
