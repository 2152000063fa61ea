/*
 * Runs a message box that SetInfo fills, lays out and starts, Update times out, and Paint draws
 * with the seconds left. Closing merely hides it: the text and buttons stay stored until the next
 * SetInfo. The key and pointer handlers do not look at isShow, so the caller must check it before
 * offering them input.
 */
#include "Dialogs/Dialog.h"

#include <algorithm>

#include "Commands/Command.h"
#include "Commands/ScreenView.h"
#include "Commons/Utils.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

namespace {
// Zero without a font, so the layout still works before fonts are loaded.
int LineHeight() { return MyFont::text_white ? MyFont::text_white->GetHeight() : 0; }
}  // namespace

Dialog::Dialog() : imgBgr(PictureCache::Load("MainImages/Displays/Dialogs/img_bgr_dialog")) {}

void Dialog::SetInfo(const std::u16string& text, std::shared_ptr<Command> left, std::shared_ptr<Command> center,
                     std::shared_ptr<Command> right) {
    SoundMn::OpenDialog();
    const int W = Canvas::w;
    const int H = Canvas::h;
    const int fh = LineHeight();
    w = kWidth;
    // Without a font nothing can be measured, so the text stays one unwrapped line.
    info = MyFont::text_white ? MyFont::text_white->SplitFontArray(text, kTextWidth)
                              : std::vector<std::u16string>{text};
    cmdLeft = std::move(left);
    cmdCenter = std::move(center);
    cmdRight = std::move(right);
    // Short messages get the height of four lines: at a line height of 30, one line gives 4 * 30 +
    // 60 = 180, and six lines give 240.
    const int n = std::max(4, static_cast<int>(info.size()));
    h = n * fh + 60;
    y = H - h - 30;
    x = W / 2 - kWidth / 2;
    if (cmdLeft) cmdLeft->x = W / 2 - cmdLeft->w - 20;
    if (cmdRight) cmdRight->x = W / 2 + 20;
    if (cmdCenter) cmdCenter->x = W / 2 - cmdCenter->w / 2;
    // Puts the vertical middle of each button 24 above the lower edge of the box, whatever the
    // button's height.
    for (Command* command : {cmdLeft.get(), cmdCenter.get(), cmdRight.get()})
        if (command) command->y = y + h - command->h / 2 - 24;
    timeStart = Utils::CurrentTimeMillis();
    isShow = true;
}

void Dialog::Update() {
    // Measured against the clock and not in ticks, so the frame rate does not change the dialog's
    // life.
    const int64_t left = timeStart + kLifeMillis - Utils::CurrentTimeMillis();
    timeRemaining = left / 1000;
    // The division rounds down, so 1000 ms left still shows 1, and 999 ms would show 0. Closing at
    // that point keeps the zero off the screen.
    if (left <= 999) isShow = false;
}

void Dialog::Paint(MyGraphics& g) {
    if (!isShow) return;
    g.Reset();
    g.DrawImage(imgBgr, x, y);
    if (MyFont::text_white && !info.empty()) {
        const int fh = LineHeight();
        const int n = static_cast<int>(info.size());
        const ScreenView* screens = ScreenView::Current();
        const int centre = screens ? screens->ScreenWidth() / 2 : Canvas::w / 2;
        // Centres the lines in the box and lifts them by 10 to make room for the buttons: two
        // lines of 30 in a height of 180 start at y + 50.
        int top = y + (h - n * fh) / 2 - 10;
        for (int i = 0; i < n; ++i) {
            // A copy, because the countdown is appended for this frame alone; added to info
            // itself, it would pile up with each paint. It comes after the wrapping, so the last
            // line may exceed kTextWidth and use the spare 100 of kWidth.
            std::u16string line = info[static_cast<size_t>(i)];
            if (i == n - 1) line += u" (" + Utils::NumberToString(timeRemaining) + u")";
            MyFont::text_white->DrawString(g, line, centre, top, 2);
            top += fh;
        }
    }
    for (Command* command : {cmdLeft.get(), cmdCenter.get(), cmdRight.get()})
        if (command) command->Paint(g);
}

void Dialog::KeyPress(int keyCode) {
    // Holds a share of the command, so it survives its own action even if that calls SetInfo and
    // replaces the buttons.
    std::shared_ptr<Command> command;
    if (keyCode == MyKeyMap::RETURN || keyCode == MyKeyMap::KEYPAD_ENTER)
        command = cmdCenter;
    else if (keyCode == MyKeyMap::F1)
        command = cmdLeft;
    else if (keyCode == MyKeyMap::F2)
        command = cmdRight;
    if (command) command->PerformAction();
}

void Dialog::PointerClicked(int px, int py) {
    // The centre button is asked first, and the first one to take the click ends the offer.
    for (Command* command : {cmdCenter.get(), cmdLeft.get(), cmdRight.get()})
        if (command && command->PointerClicked(px, py)) return;
}

void Dialog::PointerReleased(int px, int py) {
    // Performing may replace the buttons: hold them for the duration of the offer.
    const auto center = cmdCenter, left = cmdLeft, right = cmdRight;
    for (Command* command : {center.get(), left.get(), right.get()})
        if (command && command->PointerReleased(px, py)) return;
}

void Dialog::PointerMove(int px, int py) {
    for (Command* command : {cmdCenter.get(), cmdLeft.get(), cmdRight.get()})
        if (command && command->PointerMove(px, py)) return;
}
