/*
 * Keeps a single box in class-level state with two looks: a locked wait, painted by the current
 * ScreenView, and an information box drawn here. Show sets the countdown, each Update takes one
 * off, and reaching zero hides the box and lifts the lock.
 */
#include "Dialogs/InfoDlg.h"

#include "Commands/ScreenView.h"
#include "Commons/PlayerText.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"

bool InfoDlg::isShow = false;
std::u16string InfoDlg::title;
std::optional<std::u16string> InfoDlg::subtitle;
int InfoDlg::delay = 0;
bool InfoDlg::isLock = false;
int InfoDlg::x = 0;
int InfoDlg::y = 15;
int InfoDlg::w = 300;
int InfoDlg::h = 100;

void InfoDlg::Reset(int screenWidth) {
    Hide();
    w = 300;
    h = 100;
    x = (screenWidth - 300) / 2;
    y = 15;
}

void InfoDlg::Show(const std::optional<std::u16string>& newTitle, const std::optional<std::u16string>& newSubtitle,
                   int newDelay) {
    // No title means no change, so a box already shown stays; an empty title does open one.
    if (!newTitle) return;
    isShow = true;
    title = *newTitle;
    subtitle = newSubtitle;
    delay = newDelay;
}

void InfoDlg::ShowWait() {
    Show(PlayerText::PLEASEWAIT, std::nullopt, 1000);
    // Show does not touch the lock, so it is set here. It lasts until Hide is called, at the
    // latest by the 1000th Update if nothing restarts the count.
    isLock = true;
}

void InfoDlg::Hide() {
    title.clear();
    subtitle.reset();
    isLock = false;
    delay = 0;
    isShow = false;
}

bool InfoDlg::IsLock() { return isShow && isLock; }

void InfoDlg::Update() {
    // A delay of zero or less is not counted down, so such a box stays until Hide or another Show.
    if (delay > 0) {
        --delay;
        if (delay == 0) Hide();
    }
}

void InfoDlg::Paint(MyGraphics& g) {
    if (!isShow) return;
    if (isLock) {
        if (delay > 4990) return;
        if (ScreenView* screens = ScreenView::Current()) screens->PaintLoading(g);
        return;
    }
    g.SetColor(0, 0.5f);
    g.FillRect(x, y, w, h, 16);
    MyFont* font = MyFont::text_big_white.get();
    if (!font) return;
    const int fh = font->GetHeight();
    if (subtitle) {
        // Centres two lines as a block: with h 100 and a font height of 30, top is y + 20, the
        // title is drawn at y + 22 and the subtitle at y + 50.
        const int top = y + (h - 2 * fh) / 2;
        font->DrawString(g, title, x + w / 2, top + 2, 2);
        font->DrawString(g, *subtitle, x + w / 2, top + fh, 2);
    } else {
        font->DrawString(g, title, x + w / 2, y + (h - fh) / 2, 2);
    }
}
