/*
 * Shows a column of text fields in a box and delivers what was typed, either to chatable or, when
 * that is null, through Service. Show takes shared ownership of the fields and writes their focus
 * and position, so a caller that keeps them sees those changes. The buttons and their keys end in
 * Perform. Painting and input do not test isShow, which is left to the caller.
 */
#include "Dialogs/ClientInput.h"

#include "Commands/Command.h"
#include "Commands/IChatable.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/TextField.h"
#include "Services/Service.h"
#include "GraphicCustoms/Canvas.h"

ClientInput::ClientInput()
    : cmdOk(std::make_shared<Command>(u"Ok", this, ACTION_OK)),
      cmdClose(std::make_shared<Command>(u"Đóng", this, ACTION_CLOSE)) {}

void ClientInput::Show(const std::u16string& newName, const std::vector<std::shared_ptr<TextField>>& fields) {
    std::vector<std::shared_ptr<TextField>> kept;
    for (const auto& field : fields)
        if (field) kept.push_back(field);
    // Returning before anything is assigned keeps a dialog that is already open intact, and it
    // guarantees the front() calls below a field.
    if (kept.empty()) return;
    name = newName;
    textFields = std::move(kept);
    // Fields may arrive with focus from earlier use; clearing them all first leaves just the first
    // one focused, as the Tab handling expects.
    for (auto& field : textFields) field->isFocus = false;
    textFields.front()->isFocus = true;
    Init();
    isShow = true;
}

void ClientInput::Init() {
    if (textFields.empty()) return;
    const int W = Canvas::w;
    const int H = Canvas::h;
    const int n = static_cast<int>(textFields.size());
    const int h0 = textFields.front()->h;
    w = WIDTH;
    x = W / 2 - WIDTH / 2;
    // Works upwards from the bottom edge and counts on fields of equal height. With a canvas 720
    // high, two fields of 50 and buttons of 60, y is 720 - 60 - 40 - 100 - 70 = 450. The fields
    // then start at 480 and 550, h is 180, and the buttons cover 640 to 700, which leaves 20 free
    // below.
    y = H - cmdOk->h - 20 * n - n * h0 - 70;
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        TextField& field = *textFields[static_cast<size_t>(i)];
        field.x = x + (WIDTH - field.w) / 2;
        field.y = y + i * (field.h + 20) + 30;
        sum += field.h + 20;
    }
    // The sum includes a gap after the last field; taking 20 off removes it, and 60 adds the
    // margins above and below.
    h = sum - 20 + 60;
    cmdOk->x = W / 2 - cmdOk->w - 10;
    cmdClose->x = W / 2 + 10;
    cmdOk->y = cmdClose->y = y + h + 10;
}

void ClientInput::Paint(MyGraphics& g) {
    g.Reset();
    Canvas::PaintPopup(g, x, y, w, h);
    for (auto& field : textFields) field->Paint(g);
    cmdClose->Paint(g);
    cmdOk->Paint(g);
}

void ClientInput::Perform(int actionId, const ActionObject&) {
    switch (actionId) {
        case ACTION_CLOSE:
            isShow = false;
            break;
        case ACTION_OK:
            // Hiding comes before the delivery, so a receiver that calls Show again at once leaves
            // the new dialog open.
            isShow = false;
            if (chatable)
                chatable->OnChatFromMe(name, textFields);
            else
                Service::ClientInput(Texts());
            break;
        default:
            break;
    }
}

std::vector<std::u16string> ClientInput::Texts() const {
    std::vector<std::u16string> texts;
    texts.reserve(textFields.size());
    for (const auto& field : textFields) texts.push_back(field->GetText());
    return texts;
}

void ClientInput::PointerClicked(int px, int py) {
    if (cmdOk->PointerClicked(px, py) || cmdClose->PointerClicked(px, py)) return;
    // Unlike the buttons, the fields do not end the offer: each gets the click, including those it
    // did not hit.
    for (auto& field : textFields) field->PointerClicked(px, py);
}

void ClientInput::PointerReleased(int px, int py) {
    if (cmdOk->PointerReleased(px, py)) return;
    cmdClose->PointerReleased(px, py);
}

void ClientInput::PointerMove(int px, int py) {
    if (cmdOk->PointerMove(px, py)) return;
    cmdClose->PointerMove(px, py);
}

void ClientInput::Update() {
    for (auto& field : textFields) field->Update();
}

void ClientInput::KeyPress(int keyCode) {
    if (keyCode == MyKeyMap::F2) return cmdClose->PerformAction();
    if (keyCode == MyKeyMap::RETURN) return cmdOk->PerformAction();
    if (keyCode == MyKeyMap::TAB) {
        const size_t n = textFields.size();
        for (size_t i = 0; i < n; ++i) {
            if (!textFields[i]->isFocus) continue;
            textFields[i]->isFocus = false;
            // The remainder wraps the focus round: with three fields, index 2 goes on to 0. A
            // single field gets its own focus back, because it is cleared before it is set.
            textFields[(i + 1) % n]->isFocus = true;
            // Without leaving here, the loop would meet the newly focused field and push the focus
            // on again.
            return;
        }
        return;
    }
    for (auto& field : textFields) field->KeyPress(keyCode);
}
