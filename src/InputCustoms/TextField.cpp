/*
 * Edits one line of text from two sources: key presses, and on a phone the on-screen keyboard.
 * KeyPress and Paste change the text directly, while Update copies the keyboard's text over it on
 * each call. The edits end in SetTextPaint, which derives the visible part that Paint draws. Focus
 * gates both sources; PointerClicked gives or removes it and opens or closes the keyboard. Return,
 * or the keyboard reporting done, performs the field's command.
 */
#include "InputCustoms/TextField.h"

#include <algorithm>
#include <exception>

#include "Commands/Command.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Commons/Utf8.h"
#include "InputCustoms/Vietnamese.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

// These sets hold no capitals and the lookup is exact, so a typed 'A' is refused wherever one
// applies.
const std::u16string TextField::numbers = u"0123456789";
const std::u16string TextField::passwords = u"abcdefghijklmnopqrstuvwxyz0123456789";
const std::u16string TextField::usernames = u"abcdefghijklmnopqrstuvwxyz0123456789";
const std::u16string TextField::emails = u"abcdefghijklmnopqrstuvwxyz0123456789@.";
std::shared_ptr<Image> TextField::imgClear;
std::shared_ptr<Image> TextField::imgDefault;
bool TextField::imagesLoaded = false;

namespace {
constexpr const char* kDefaultImage = "MainImages/GameScrs/input_chat_popup";
}  // namespace

void TextField::LoadImages() {
    if (imagesLoaded) return;
    imagesLoaded = true;
    imgClear = PictureCache::Load("MainImages/GameCanvas/img_clear_input.png");
    imgDefault = PictureCache::Load(kDefaultImage);
}

void TextField::ResetForTests() {
    imagesLoaded = false;
    imgClear.reset();
    imgDefault.reset();
}

TextField::TextField() {
    LoadImages();
    image = imgDefault;
    SizeFromImage();
}

TextField::TextField(const std::u16string& name, int tpye) : type(tpye), name(name) {
    LoadImages();
    image = PictureCache::Load(kDefaultImage);
    SizeFromImage();
}

TextField::TextField(const std::string& imagePath) {
    LoadImages();
    image = PictureCache::Load(imagePath);
    SizeFromImage();
}

// The picture's size becomes the field's size, which hit-testing, painting and the visible text
// width all use.
void TextField::SizeFromImage() {
    w = Image::getImageWidth(image);
    h = Image::getImageHeight(image);
}

// Null means no restriction, whereas an unknown type gets the empty set, which refuses every typed
// character.
const std::u16string* TextField::Allowed() const {
    static const std::u16string none;
    switch (type) {
        case TYPE_NORMAL: return nullptr;
        case TYPE_PASSWORD: return &passwords;
        case TYPE_NUMBER: return &numbers;
        case TYPE_USERNAME: return &usernames;
        case TYPE_EMAIL: return &emails;
        default: return &none;
    }
}

void TextField::SetText(const std::u16string& newText) {
    text = newText;
    SetTextPaint();
}

// A null pointer leaves the current text as it is.
void TextField::SetText(const std::u16string* newText) {
    if (newText) SetText(*newText);
}

void TextField::ClearAllText() {
    text.clear();
    SetTextPaint();
}

void TextField::Clear() {
    if (!text.empty()) text.pop_back();
    SetTextPaint();
}

// Must run after every change of text, since Paint draws textPaint and not text. Text that is too
// wide keeps its ending, so the latest characters stay in view.
void TextField::SetTextPaint() {
    // Text starts 20 pixels in and the clear picture 45 before the right edge, leaving w - 65; the
    // further 25 give room for the ending, which may be wider than lim by its first character.
    const int lim = w - 90;
    const MyFont* font = MyFont::text_white.get();
    if (!font || font->GetWidth(text) <= lim) {
        textPaint = text;
    } else {
        // The shortest ending wider than lim; the widths grow with the ending's length.
        size_t low = std::min<size_t>(2, text.size());
        size_t high = text.size();
        // Halves the range of ending lengths. With 10 characters of width 10 and lim 45, low and
        // high go from 2 and 10 to 2 and 6, 5 and 6, then 5 and 5: five characters, 50 wide.
        while (low < high) {
            const size_t mid = low + (high - low) / 2;
            if (font->GetWidth(text.substr(text.size() - mid)) > lim)
                high = mid;
            else
                low = mid + 1;
        }
        textPaint = text.substr(text.size() - low);
    }
    // Only the painted copy is masked; text keeps the real characters for the command.
    if (type == TYPE_PASSWORD) textPaint.assign(textPaint.size(), u'*');
}

void TextField::Paint(MyGraphics& g) {
    g.Reset();
    if (image) {
        g.DrawImage(image, x, y);
    } else {
        g.SetColor(0xDF7414);
        g.FillRect(x, y, w, h, 16);
        g.SetColor(isFocus ? 0xFFFFFF : 0xCFCBCC);
        g.FillRect(x + 2, y + 2, w - 4, h - 4, 14);
    }
    g.SetClip(x + 2, y + 2, w - 4, h - 4);
    const MyFont* input = MyFont::text_input.get();
    if (text.empty()) {
        if (!name.empty() && MyFont::text_input_hint) {
            MyFont& hint = *MyFont::text_input_hint;
            hint.DrawString(g, name, x + 20, y + (h - hint.GetHeight()) / 2 + 2, 0);
        }
    } else if (input) {
        const int lift = type == TYPE_PASSWORD ? 5 : 2;
        MyFont::text_input->DrawString(g, textPaint, x + 20, y + (h - MyFont::text_input->GetHeight()) / 2 + lift, 0);
        if (isFocus) g.DrawImage(imgClear, x + w - 45, y + 16);
    }
    // The cursor blinks: it shows for ticks 10 to 19 of every 20, placed after the visible text or
    // at the start when there is none.
    if (isFocus && Canvas::gameTick % 20 > 9 && input) {
        const int cx = text.empty() ? x + 20 : x + 20 + input->GetWidth(textPaint);
        g.SetColor(input->color);
        g.FillRect(cx, y + 12, 2, h - 20);
    }
    g.Reset();
}

void TextField::ForgetKeyboard() {
    if (keyboard) keyboard->Close();
    keyboard.reset();
}

void TextField::PointerClicked(int px, int py) {
    const int right = x + w;
    const bool inHeight = y <= py && py <= y + h;
    // Tested before the text area, so the edge shared by both areas clears.
    if (inHeight && right - CLEAR_WIDTH <= px && px <= right) {
        ClearAllText();
        isFocus = true;
        return;
    }
    if (inHeight && x <= px && px <= right - CLEAR_WIDTH) {
        isFocus = true;
        if (!Canvas::isPC) {
            engine::TextEditor::Options options;
            options.numberPad = type == TYPE_NUMBER;
            options.secure = type == TYPE_PASSWORD;
            options.placeholder = Utf8::Encode(name);
            // The previous keyboard is closed before its handle is replaced, so the field holds
            // one at most.
            ForgetKeyboard();
            keyboard = engine::TextEditor::OpenKeyboard(Utf8::Encode(text), options);
        }
        return;
    }
    isFocus = false;
    ForgetKeyboard();
}

void TextField::Paste() {
    try {
        const std::u16string pasted = Utf8::Decode(engine::TextEditor::ClipboardText());
        // A field already at or over its limit takes nothing.
        const int room = std::max(0, maxTextLength - static_cast<int>(text.size()));
        // Only what fits is appended: with a limit of 10 and 8 characters present, a paste of 5
        // adds its first 2.
        text += pasted.substr(0, std::min(pasted.size(), static_cast<size_t>(room)));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("paste: ") + e.what());
    }
    SetTextPaint();
}

void TextField::KeyPress(int keyCode) {
    if (!isFocus) return;
    if (keyCode == MyKeyMap::RETURN || keyCode == MyKeyMap::KEYPAD_ENTER) {
        // On a phone with the on-screen keyboard open, the same Return also ends the keyboard as
        // done, which performs the command with the keyboard's text: the key leaves it to that.
        if (command && (Canvas::isPC || !keyboard)) {
            // The command may replace this field's command while it acts.
            const std::shared_ptr<Command> held = command;
            held->PerformAction();
        }
    } else if (keyCode == MyKeyMap::BACKSPACE) {
        Clear();
        return;
    }
    // Checked before the text keys, or Ctrl+V would type a v as well.
    if (Canvas::isPC && engine::Input::Current().ctrlHeld && (keyCode == 'v' || keyCode == 'V')) {
        Paste();
        return;
    }
    const auto& keys = MyKeyMap::KeyInputs();
    if (std::find(keys.begin(), keys.end(), keyCode) == keys.end()) return;
    if (static_cast<int>(text.size()) >= maxTextLength) return;
    // Text keys carry their character, except the keypad's equals key, whose code is no character.
    const char16_t c = keyCode == MyKeyMap::KEYPAD_EQUALS ? u'=' : static_cast<char16_t>(keyCode);
    const std::u16string* allowed = Allowed();
    if (!allowed || allowed->find(c) != std::u16string::npos) text += c;
    // Telex would turn ordinary addresses into other ones ("x@yahoo.com"), so e-mail fields skip it.
    if (Canvas::isPC && type != TYPE_PASSWORD && type != TYPE_USERNAME && type != TYPE_EMAIL)
        text = Vietnamese::GetText(text);
    SetTextPaint();
}

void TextField::Update() {
    if (Canvas::isPC || !isFocus || !keyboard) return;
    // Copied before the status is looked at, so a command performed below already sees the final
    // text.
    SetText(Utf8::Decode(keyboard->Text()));
    const engine::TextEditor::Status status = keyboard->GetStatus();
    if (status == engine::TextEditor::Status::Done) {
        if (command) {
            const std::shared_ptr<Command> held = command;
            // The field is still used after this call, so the command must not destroy it.
            held->PerformAction();
            ForgetKeyboard();
            isFocus = false;
        }
        return;
    }
    // Cancelling ends the editing without performing the command; the text copied above stays.
    if (status == engine::TextEditor::Status::Canceled) {
        ForgetKeyboard();
        isFocus = false;
    }
}
