/*
 * Lays out a row of entries with an optional title box, scrolls it and routes keys and pointer to
 * it. StartAt works out the geometry once; after that Update eases cmx towards cmxTo, Paint shifts
 * the row by -cmx, and the pointer handlers add cmx back so that hits match what is drawn.
 * Painting, updating and input all stop while Frozen holds.
 */
#include "Displays/Menu.h"

#include <algorithm>
#include <cstdlib>

#include "Commands/CmdMenu.h"
#include "Commands/ScreenView.h"
#include "Dialogs/InfoDlg.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/Canvas.h"

namespace {

// While the game screen plays its summoning scene the menu is frozen.
bool Frozen() {
    const ScreenView* screens = ScreenView::Current();
    return screens && screens->IsPaintCombine();
}

int EntrySize(const std::shared_ptr<Image>& image, bool width) {
    if (!image) return Command::kMissingPictureSize;
    return width ? image->GetWidth() : image->GetHeight();
}

}  // namespace

int Menu::Count() const { return static_cast<int>(commands.size()); }

// Accepts an indexSelect of -1, so a confirm key with nothing selected does nothing.
std::shared_ptr<CmdMenu> Menu::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return commands[static_cast<size_t>(index)];
}

// Takes unshifted screen coordinates, since the strip stays in place while the entries move under
// it. All four edges count as inside.
bool Menu::InScroll(int px, int py) const {
    return xScroll <= px && px <= xScroll + wScroll && yScroll <= py && py <= yScroll + hScroll;
}

void Menu::StartAt(std::vector<std::shared_ptr<CmdMenu>> entries) {
    if (entries.empty()) return;
    StartAt(std::move(entries), u"", 0);
}

void Menu::StartAt(std::vector<std::shared_ptr<CmdMenu>> entries, const std::u16string& newTitle, int newIconId) {
    // Comes first because the size of imgMenu is read below.
    CmdMenu::LoadImages();
    // A null entry would have nothing to paint or perform.
    std::erase(entries, nullptr);
    commands = std::move(entries);
    title = newTitle;
    iconId = newIconId;
    // -1 means no entry is selected.
    indexSelect = Canvas::isPC ? 0 : -1;
    const int W = Canvas::w;
    const int H = Canvas::h;
    // A missing menu picture falls back to the size its entries already take.
    const int mw = EntrySize(CmdMenu::imgMenu, true);
    const int mh = EntrySize(CmdMenu::imgMenu, false);
    const int n = Count();
    // Ten pixels between entries and none after the last: three entries of 100 make 320.
    const int rw = n * mw + 10 * n - 10;
    // Centred if at least 20 pixels are left over, otherwise the row starts at 10 and can scroll.
    x = W - rw >= 20 ? (W - rw) / 2 : 10;
    y = H - mh - 20;
    for (int i = 0; i < n; ++i) {
        CmdMenu& entry = *commands[static_cast<size_t>(i)];
        entry.x = x + i * (entry.w + 10);
        entry.y = y;
    }
    xScroll = x;
    yScroll = y;
    wScroll = std::min(rw, W - 10);
    hScroll = mh;
    cmxTo = cmx = 0;
    // Scrolled to this limit, the row ends 10 pixels before the screen's edge: with rw 1500 and W
    // 1280 the limit is 240, and 10 + 1500 - 240 is 1270.
    cmxLim = std::max(0, rw - W + 20);
    const std::shared_ptr<MyFont>& font = MyFont::text_white;
    subTitle = font ? font->SplitFontArray(title, 860) : std::vector<std::u16string>{title};
    wPopup = 960;
    // A title of one line shrinks the box to its text plus 100, but not below 640; wrapped titles
    // keep the full 960.
    if (subTitle.size() == 1 && font) wPopup = std::max(640, font->GetWidth(title) + 100);
    const int fh = font ? font->GetHeight() : 0;
    const int k = static_cast<int>(subTitle.size());
    hPopup = k * fh + 10 * k + 40;
    const int tile = Canvas::imgPopups[0] ? Canvas::imgPopups[0]->GetWidth() : 0;
    // Rounds the height up to a multiple of the popup picture's width: 80 with a tile of 32
    // becomes 96. yPopup below depends on the final height.
    if (tile > 0 && hPopup % tile != 0) hPopup += tile - hPopup % tile;
    isPointerDownInScroll = false;
    isShow = true;
    xPopup = (W - wPopup) / 2;
    yPopup = y - hPopup - 10;
}

void Menu::Update() {
    if (Frozen()) return;
    // A drag may pull cmxTo past either end; the clamp brings it back once the drag is over.
    if (isPointerDownInScroll) {
        if (xPointerDown != pointerX) {
            cmxTo += xPointerDown - pointerX;
            // Moving the reference point along means each tick adds only the new movement: from
            // 500 to 480 adds 20 once.
            xPointerDown = pointerX;
        }
    } else {
        cmxTo = std::clamp(cmxTo, 0, std::max(0, cmxLim));
    }
    const int d = std::abs(cmxTo - cmx);
    if (d == 0) return;
    // Halves the distance each tick, with a step of 1 at the end, where 1 >> 1 would be 0 and cmx
    // would never arrive.
    const int step = d > 1 ? d >> 1 : 1;
    cmx += cmxTo > cmx ? step : -step;
}

void Menu::Paint(MyGraphics& g) {
    if (Frozen()) return;
    g.Reset();
    if (!title.empty()) {
        GraphicManager::instance().Draw(g, iconId, xPopup + 20, yPopup, 0, StaticObj::BOTTOM_LEFT);
        Canvas::PaintPopup(g, xPopup, yPopup, wPopup, hPopup);
        if (const std::shared_ptr<MyFont>& font = MyFont::text_white) {
            const int fh = font->GetHeight();
            for (size_t i = 0; i < subTitle.size(); ++i)
                font->DrawString(g, subTitle[i], Canvas::w / 2, yPopup + static_cast<int>(i) * (fh + 10) + 25, 2);
        }
    }
    g.Translate(-cmx, 0);
    for (int i = 0; i < Count(); ++i) commands[static_cast<size_t>(i)]->Paint(g, i == indexSelect);
    g.Reset();
}

void Menu::KeyPress(int keyCode) {
    if (Frozen()) return;
    const int n = Count();
    bool moved = false;
    switch (keyCode) {
        case MyKeyMap::TAB:
        case MyKeyMap::UP:
        case MyKeyMap::RIGHT:
            indexSelect = indexSelect + 1 >= n ? 0 : indexSelect + 1;
            moved = true;
            break;
        case MyKeyMap::DOWN:
        case MyKeyMap::LEFT:
            // Covers both the first entry and -1; either wraps to the last one.
            indexSelect = indexSelect <= 0 ? n - 1 : indexSelect - 1;
            moved = true;
            break;
        case MyKeyMap::RETURN:
        case MyKeyMap::KEYPAD_ENTER:
        case MyKeyMap::F1:
            if (std::shared_ptr<CmdMenu> entry = At(indexSelect)) {
                // Closed before the action runs, so that a menu opened by the action stays open.
                // The local pointer keeps the entry alive even if commands is replaced meanwhile.
                Close();
                entry->PerformAction();
            }
            break;
        case MyKeyMap::F2:
            Close();
            break;
        default:
            break;
    }
    // Puts the right end of the selected entry's slot, gap included, near the middle of the
    // screen: index 4 with w 200 and W 1280 gives 5 * 210 - 640 = 410. Index 0 gives -430, which
    // Update clamps to 0.
    if (moved && n > 0) cmxTo = (indexSelect + 1) * (commands[0]->w + 10) - Canvas::w / 2;
}

void Menu::PointerClicked(int px, int py) {
    if (Frozen()) return;
    if (InScroll(px, py)) isPointerDownInScroll = true;
    xPointerDown = px;
    for (int i = 0; i < Count(); ++i) {
        if (commands[static_cast<size_t>(i)]->PointerClicked(px + cmx, py)) {
            indexSelect = i;
            return;
        }
    }
}

void Menu::PointerMove(int px, int py) {
    if (Frozen()) return;
    pointerX = px;
    for (int i = 0; i < Count(); ++i) {
        if (commands[static_cast<size_t>(i)]->PointerMove(px + cmx, py)) {
            indexSelect = i;
            return;
        }
    }
}

void Menu::PointerReleased(int px, int py) {
    if (Frozen()) return;
    // A release that ends a drag counts even outside the strip, so dragging too far does not
    // dismiss the menu.
    if (InScroll(px, py) || isPointerDownInScroll) {
        // The entries stay alive while one performs, even if its action reopens the menu.
        const auto entries = commands;
        for (const std::shared_ptr<CmdMenu>& entry : entries) {
            if (entry->PointerReleased(px + cmx, py)) {
                Close();
                return;
            }
        }
        isPointerDownInScroll = false;
        return;
    }
    // Pressed and released outside the strip: the menu is dismissed.
    Close();
}

// Leaves commands and the layout as they are; only isShow marks the menu as closed.
void Menu::Close() {
    InfoDlg::Hide();
    isPointerDownInScroll = false;
    SoundMn::ButtonClose();
    isShow = false;
}
