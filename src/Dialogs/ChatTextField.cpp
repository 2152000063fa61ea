/*
 * Runs a pop-up with one text field and two buttons, whose input goes to parentScreen. The public
 * openers differ just in field type and length and meet in Start; the buttons and their keys meet
 * in Perform. Start is the one method that tests isShow, so the owner must check it before passing
 * on painting, ticks or input.
 */
#include "Dialogs/ChatTextField.h"

#include "Commands/Command.h"
#include "Commands/IChatable.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/TextField.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

ChatTextField::ChatTextField()
    : imgBgr(PictureCache::Load("MainImages/GameScrs/img_bgr_popup_chat")) {
    w = Image::getImageWidth(imgBgr);
    h = Image::getImageHeight(imgBgr);
    x = Canvas::w / 2 - w / 2;
    y = Canvas::h - 240;
    textField = std::make_shared<TextField>(std::string("MainImages/GameScrs/input_chat_popup"));
    textField->name = u"";
    // Both commands get a plain pointer to this object, so a copy of them kept elsewhere must not
    // be used after the pop-up is gone.
    cmdOk = std::make_shared<Command>(u"Ok", this, ACTION_OK);
    cmdClose = std::make_shared<Command>(u"Đóng", this, ACTION_CLOSE);
    // Has to follow the creation of the field and the commands, whose sizes it reads. Called from
    // a constructor, it runs this class's Init even when a subclass overrides it.
    Init();
}

void ChatTextField::Start(const std::u16string& newName, const std::u16string& info, int type, int length) {
    // A request made while the pop-up is open is dropped whole, so the current purpose and the
    // half-typed text are not disturbed.
    if (isShow) return;
    name = newName;
    textField->name = info;
    textField->type = type;
    textField->maxTextLength = length;
    textField->isFocus = true;
    textField->SetTextPaint();
    isShow = true;
}

void ChatTextField::StartChat(const std::u16string& newName, const std::u16string& info) {
    Start(newName, info, TextField::TYPE_NORMAL, TextField::DEFAULT_MAX_LENGTH);
}

void ChatTextField::StartChat(const std::u16string& newName, const std::u16string& info, int length) {
    Start(newName, info, TextField::TYPE_NORMAL, length);
}

void ChatTextField::StartChatNumber(const std::u16string& newName, const std::u16string& info, int length) {
    Start(newName, info, TextField::TYPE_NUMBER, length);
}

void ChatTextField::Init() {
    const int W = Canvas::w;
    textField->x = x + 30;
    textField->y = y + 28;
    // Replaces the picture height set in the constructor. With a field 50 high, h becomes 110 and
    // the buttons start at y + 118, below that box.
    h = textField->h + 60;
    // The buttons stand 10 to either side of the middle: on a canvas 1280 wide, an Ok button 100
    // wide covers 530 to 630 and the close button starts at 650.
    cmdOk->x = W / 2 - cmdOk->w - 10;
    cmdClose->x = W / 2 + 10;
    cmdOk->y = cmdClose->y = textField->y + textField->h + 40;
}

void ChatTextField::Paint(MyGraphics& g) {
    g.DrawImage(imgBgr, x, y);
    textField->Paint(g);
    // Laying out on each paint lets the buttons follow a changed position or canvas width. The
    // field is already drawn by now, so it follows one frame later.
    Init();
    cmdClose->Paint(g);
    cmdOk->Paint(g);
}

void ChatTextField::Perform(int actionId, const ActionObject&) {
    switch (actionId) {
        case ACTION_CLOSE:
            // Hides the pop-up and nothing more; the typed text, name and owner stay as they are.
            isShow = false;
            break;
        case ACTION_OK:
            if (parentScreen) {
                // The owner decides whether the input is accepted (and then closes the pop-up).
                const std::u16string typed = textField->GetText();
                parentScreen->OnChatFromMe(typed);
                // Clearing follows the callback whether or not the owner accepted the input.
                // Without an owner, Ok does nothing and the text stays.
                textField->ClearAllText();
            }
            break;
        default:
            break;
    }
}

void ChatTextField::PointerClicked(int px, int py) {
    // The first taker ends the offer: a click on a button reaches neither the other button nor the
    // field.
    if (cmdOk->PointerClicked(px, py) || cmdClose->PointerClicked(px, py)) return;
    textField->PointerClicked(px, py);
}

void ChatTextField::PointerReleased(int px, int py) {
    if (cmdOk->PointerReleased(px, py)) return;
    cmdClose->PointerReleased(px, py);
}

void ChatTextField::PointerMove(int px, int py) {
    if (cmdOk->PointerMove(px, py)) return;
    cmdClose->PointerMove(px, py);
}

void ChatTextField::Update() { textField->Update(); }

void ChatTextField::KeyPress(int keyCode) {
    // The two button keys are caught before the field sees them, so they cannot act as typed
    // input.
    if (keyCode == MyKeyMap::F2) return cmdClose->PerformAction();
    if (keyCode == MyKeyMap::RETURN) return cmdOk->PerformAction();
    textField->KeyPress(keyCode);
}
