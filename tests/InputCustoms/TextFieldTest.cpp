#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Input.h"
#include "Commons/MyKeyMap.h"
#include "Commons/Utf8.h"
#include "WidgetFixture.h"

namespace {

// The platform's text editor as a test sees it: a clipboard and keyboards it can steer.
class FakeEditor : public engine::TextEditor::Backend {
public:
    class FakeKeyboard : public engine::TextEditor::Keyboard {
    public:
        std::string Text() const override { return text; }
        engine::TextEditor::Status GetStatus() const override { return status; }
        void Close() override { closed = true; }
        std::string text;
        engine::TextEditor::Status status = engine::TextEditor::Status::Visible;
        engine::TextEditor::Options options;
        bool closed = false;
    };

    std::shared_ptr<engine::TextEditor::Keyboard> OpenKeyboard(const std::string& text,
                                                               const engine::TextEditor::Options& options) override {
        last = std::make_shared<FakeKeyboard>();
        last->text = text;
        last->options = options;
        ++opened;
        return last;
    }
    std::string ClipboardText() override { return clipboard; }

    std::string clipboard;
    std::shared_ptr<FakeKeyboard> last;
    int opened = 0;
};

class TextFieldTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        editor = std::make_shared<FakeEditor>();
        engine::TextEditor::SetBackend(editor);
        field.x = 100;
        field.y = 200;
        field.w = 300;
        field.h = 60;
        field.isFocus = true;
    }
    void TearDown() override {
        engine::Input::Current().ctrlHeld = false;
        WidgetFixture::TearDown();
    }
    void Keys(const std::u16string& keys) {
        for (char16_t key : keys) field.KeyPress(key);
    }
    void Paste(const std::u16string& clip) {
        editor->clipboard = Utf8::Encode(clip);
        engine::Input::Current().ctrlHeld = true;
        field.KeyPress('v');
        engine::Input::Current().ctrlHeld = false;
    }

    std::shared_ptr<FakeEditor> editor;
    TextField field;
};

TEST_F(TextFieldTest, EachTypeTakesItsOwnCharactersAndTelexRunsOnlyWhereItBelongs) {
    struct Case {
        int type;
        std::u16string keys;
        std::u16string text;
        std::u16string painted;
    } const cases[] = {
        {TextField::TYPE_NORMAL, u"aa", u"â", u"â"},
        {TextField::TYPE_NORMAL, u"vieejt nam!", u"việt nam!", u"việt nam!"},
        {TextField::TYPE_USERNAME, u"aa", u"aa", u"aa"},
        {TextField::TYPE_USERNAME, u"ab_c 1!", u"abc1", u"abc1"},
        {TextField::TYPE_PASSWORD, u"abc", u"abc", u"***"},
        {TextField::TYPE_PASSWORD, u"aas#9", u"aas9", u"****"},
        {TextField::TYPE_NUMBER, u"1a2b3", u"123", u"123"},
        {TextField::TYPE_EMAIL, u"x@yahoo.com", u"x@yahoo.com", u"x@yahoo.com"},
        {TextField::TYPE_EMAIL, u"dd@aa", u"dd@aa", u"dd@aa"},
        {7, u"abc123", u"", u""},
    };
    for (const Case& c : cases) {
        field.ClearAllText();
        field.type = c.type;
        Keys(c.keys);
        EXPECT_EQ(field.text, c.text) << "type " << c.type;
        EXPECT_EQ(field.textPaint, c.painted) << "type " << c.type;
    }
}

TEST_F(TextFieldTest, KeysNeedFocusAndControlKeysAddNothing) {
    field.isFocus = false;
    Keys(u"abc");
    EXPECT_EQ(field.text, u"");
    field.isFocus = true;
    for (int key : {MyKeyMap::TAB, MyKeyMap::UP, MyKeyMap::F1, MyKeyMap::RETURN, MyKeyMap::KEYPAD_ENTER})
        field.KeyPress(key);
    EXPECT_EQ(field.text, u"");
}

TEST_F(TextFieldTest, TheKeypadEqualsKeyTypesAnEqualsSign) {
    // Its key code is no character of its own (as a character it would be "Đ").
    field.KeyPress('1');
    field.KeyPress(MyKeyMap::KEYPAD_EQUALS);
    field.KeyPress('=');
    EXPECT_EQ(field.text, u"1==");
    field.ClearAllText();
    field.type = TextField::TYPE_NUMBER;
    field.KeyPress(MyKeyMap::KEYPAD_EQUALS);
    EXPECT_EQ(field.text, u"");
}

TEST_F(TextFieldTest, AFullFieldTakesNoKeyButBackspaceStillDeletes) {
    field.SetText(std::u16string(500, u'a'));
    field.KeyPress('b');
    EXPECT_EQ(field.text.size(), 500u);
    field.KeyPress(MyKeyMap::BACKSPACE);
    EXPECT_EQ(field.text.size(), 499u);
    field.KeyPress('b');
    EXPECT_EQ(field.text.back(), u'b');
    field.ClearAllText();
    field.KeyPress(MyKeyMap::BACKSPACE);
    EXPECT_EQ(field.text, u"");
}

TEST_F(TextFieldTest, PasteKeepsToTheLimitAndSkipsFilterAndTelex) {
    struct Case {
        int max;
        std::u16string before;
        std::u16string clip;
        std::u16string after;
    } const cases[] = {
        {20, u"123456789012345", u"abcdefghijklmnopqrstuvwxyz0123", u"123456789012345abcde"},
        {20, u"", u"aa tiếng Việt", u"aa tiếng Việt"},
        {5, u"12345", u"xyz", u"12345"},
        {5, u"1234567", u"xyz", u"1234567"},
        {10, u"ab", u"", u"ab"},
    };
    for (const Case& c : cases) {
        field.type = TextField::TYPE_NUMBER;
        field.maxTextLength = c.max;
        field.SetText(c.before);
        Paste(c.clip);
        EXPECT_EQ(field.text, c.after);
    }
}

TEST_F(TextFieldTest, ReturnPerformsTheFieldsCommand) {
    FakeListener listener;
    field.command = std::make_shared<Command>(u"Ok", &listener, 7);
    field.KeyPress(MyKeyMap::KEYPAD_ENTER);
    field.KeyPress(MyKeyMap::RETURN);
    ASSERT_EQ(listener.calls.size(), 2u);
    EXPECT_EQ(listener.calls[0].actionId, 7);
}

TEST_F(TextFieldTest, ALongTextShowsItsShortestEndingWiderThanTheRoom) {
    field.SetText(u"Một câu rất dài được gõ vào ô nhập để xem phần cuối nào còn hiện ra trên màn hình");
    const int lim = field.w - 90;
    const MyFont& font = *MyFont::text_white;
    ASSERT_GT(font.GetWidth(field.text), lim);
    EXPECT_GT(font.GetWidth(field.textPaint), lim);
    EXPECT_LE(font.GetWidth(field.textPaint.substr(1)), lim);
    EXPECT_EQ(field.text.substr(field.text.size() - field.textPaint.size()), field.textPaint);
    field.SetText(u"ngắn");
    EXPECT_EQ(field.textPaint, u"ngắn");
}

TEST_F(TextFieldTest, TouchesFocusClearOrLeaveTheField) {
    Main::isPC = false;
    field.isFocus = false;
    field.SetText(u"abc");
    // The rightmost 40 pixels clear the field and focus it without a keyboard.
    field.PointerClicked(field.x + field.w - 40, field.y + 10);
    EXPECT_TRUE(field.isFocus);
    EXPECT_EQ(field.text, u"");
    EXPECT_EQ(editor->opened, 0);
    // Anywhere else in the box opens the keyboard on phones.
    field.PointerClicked(field.x, field.y + field.h);
    EXPECT_EQ(editor->opened, 1);
    ASSERT_TRUE(field.keyboard);
    // Outside: focus and keyboard are gone.
    auto keyboard = editor->last;
    field.PointerClicked(field.x - 1, field.y);
    EXPECT_FALSE(field.isFocus);
    EXPECT_FALSE(field.keyboard);
    EXPECT_TRUE(keyboard->closed);
}

TEST_F(TextFieldTest, ThePhoneKeyboardOpensForTheTypeAndItsTextIsTakenAsItIs) {
    Main::isPC = false;
    struct Case {
        int type;
        bool numberPad;
        bool secure;
    } const cases[] = {{TextField::TYPE_NUMBER, true, false},
                       {TextField::TYPE_PASSWORD, false, true},
                       {TextField::TYPE_NORMAL, false, false}};
    for (const Case& c : cases) {
        field.type = c.type;
        field.name = u"Nhập số";
        field.maxTextLength = 3;
        field.SetText(u"12");
        field.PointerClicked(field.x + 5, field.y + 5);
        ASSERT_TRUE(editor->last);
        EXPECT_EQ(editor->last->text, "12");
        EXPECT_EQ(editor->last->options.numberPad, c.numberPad);
        EXPECT_EQ(editor->last->options.secure, c.secure);
        EXPECT_EQ(editor->last->options.placeholder, Utf8::Encode(u"Nhập số"));
        editor->last->text = Utf8::Encode(u"abcdaa xin chào");
        field.Update();
        EXPECT_EQ(field.text, u"abcdaa xin chào");
    }
}

TEST_F(TextFieldTest, KeyboardDonePerformsTheCommandAndCancelEndsEditing) {
    Main::isPC = false;
    FakeListener listener;
    field.command = std::make_shared<Command>(u"Ok", &listener, 3);
    field.PointerClicked(field.x + 5, field.y + 5);
    editor->last->text = "hi";
    editor->last->status = engine::TextEditor::Status::Done;
    field.Update();
    EXPECT_EQ(field.text, u"hi");
    EXPECT_EQ(listener.calls.size(), 1u);
    EXPECT_FALSE(field.isFocus);
    EXPECT_FALSE(field.keyboard);

    field.PointerClicked(field.x + 5, field.y + 5);
    editor->last->status = engine::TextEditor::Status::Canceled;
    field.Update();
    EXPECT_FALSE(field.isFocus);
    EXPECT_FALSE(field.keyboard);
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(TextFieldTest, OnAPhoneOneReturnPerformsTheCommandOnceWhicheverComesFirst) {
    Main::isPC = false;
    FakeListener listener;
    field.command = std::make_shared<Command>(u"Ok", &listener, 3);
    for (bool keyFirst : {true, false}) {
        listener.calls.clear();
        field.PointerClicked(field.x + 5, field.y + 5);
        ASSERT_TRUE(field.keyboard);
        editor->last->text = "chào";
        if (keyFirst) field.KeyPress(MyKeyMap::RETURN);
        editor->last->status = engine::TextEditor::Status::Done;
        field.Update();
        if (!keyFirst) field.KeyPress(MyKeyMap::RETURN);
        EXPECT_EQ(listener.calls.size(), 1u) << keyFirst;
        EXPECT_EQ(field.text, u"chào") << keyFirst;
    }
    // Without an on-screen keyboard (a focus set by its owner), the key performs it.
    listener.calls.clear();
    field.isFocus = true;
    field.KeyPress(MyKeyMap::RETURN);
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(TextFieldTest, OnPcTheKeyboardIsNeverOpenedAndUpdateDoesNothing) {
    field.PointerClicked(field.x + 5, field.y + 5);
    EXPECT_EQ(editor->opened, 0);
    field.SetText(u"x");
    field.Update();
    EXPECT_EQ(field.text, u"x");
}

TEST_F(TextFieldTest, TheCaretShowsDuringTheSecondHalfOfEveryTwentyTicks) {
    field.image = nullptr;
    auto fills = [&](int tick) {
        GameCanvas::gameTick = tick;
        backend.ClearRecord();
        field.Paint(g);
        int count = 0;
        for (const auto& draw : backend.Draws())
            if (draw.dst.w == 2 && draw.dst.h == field.h - 20) ++count;
        return count;
    };
    EXPECT_EQ(fills(9), 0);
    EXPECT_EQ(fills(10), 1);
    EXPECT_EQ(fills(19), 1);
    EXPECT_EQ(fills(20), 0);
    field.isFocus = false;
    EXPECT_EQ(fills(15), 0);
}

}  // namespace
