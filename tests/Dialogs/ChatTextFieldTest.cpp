/*
 * Drives the chat pop-up by keys and pointer and checks its text field, its layout and what
 * reaches the owner. Start calls open it, key presses go on to the field, and Ok hands the text to
 * the IChatable set as parentScreen. Closing only hides it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Commands/IChatable.h"
#include "Dialogs/ChatTextField.h"
#include "Commons/MyKeyMap.h"
#include "WidgetFixture.h"

namespace {

class Owner : public IChatable {
public:
    void OnChatFromMe(const std::u16string& text) override { texts.push_back(text); }
    void OnChatFromMe(const std::u16string&, const std::vector<std::shared_ptr<TextField>>&) override {}
    std::vector<std::u16string> texts;
};

class ChatTextFieldTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        chat = std::make_unique<ChatTextField>();
        chat->parentScreen = &owner;
    }
    // Declared before chat and so destroyed after it, because chat keeps a plain pointer to it.
    Owner owner;
    std::unique_ptr<ChatTextField> chat;
};

TEST_F(ChatTextFieldTest, ANumberInputTakesAtMostItsLengthInDigits) {
    chat->StartChatNumber(u"giá", u"Nhập giá", 9);
    ASSERT_TRUE(chat->isShow);
    EXPECT_EQ(chat->name, u"giá");
    EXPECT_EQ(chat->textField->name, u"Nhập giá");
    EXPECT_TRUE(chat->textField->isFocus);
    // The letter is dropped without using up any length, and the digits after the ninth are
    // ignored.
    for (char16_t key : std::u16string(u"12a3456789012")) chat->KeyPress(key);
    EXPECT_EQ(chat->textField->GetText(), u"123456789");
}

TEST_F(ChatTextFieldTest, OkHandsTheTextOverAndEmptiesTheFieldButStaysOpen) {
    chat->StartChat(u"chat", u"Nhập để chat");
    chat->KeyPress(MyKeyMap::RETURN);
    // The f is taken as a tone key, not a letter: it turns the final o into ò. The Return before
    // this also counts, handing over an empty text.
    for (char16_t key : std::u16string(u"xin chaof")) chat->KeyPress(key);
    chat->KeyPress(MyKeyMap::RETURN);
    EXPECT_EQ(owner.texts, (std::vector<std::u16string>{u"", u"xin chaò"}));
    EXPECT_EQ(chat->textField->GetText(), u"");
    EXPECT_TRUE(chat->isShow);
    chat->KeyPress(MyKeyMap::F2);
    EXPECT_FALSE(chat->isShow);
}

TEST_F(ChatTextFieldTest, AShownPopUpIgnoresNewStartsAndCloseKeepsTheText) {
    chat->StartChat(u"first", u"a", 10);
    chat->StartChatNumber(u"second", u"b", 3);
    EXPECT_EQ(chat->name, u"first");
    EXPECT_EQ(chat->textField->maxTextLength, 10);
    chat->KeyPress('q');
    chat->Close();
    chat->StartChat(u"third", u"c");
    EXPECT_EQ(chat->name, u"third");
    EXPECT_EQ(chat->textField->type, TextField::TYPE_NORMAL);
    EXPECT_EQ(chat->textField->maxTextLength, 500);
    // The q typed before Close() is still there, as neither closing nor starting again empties the
    // field.
    EXPECT_EQ(chat->textField->GetText(), u"q");
}

TEST_F(ChatTextFieldTest, TheLayoutFollowsTheFieldAndTheButtonsClick) {
    chat->StartChat(u"chat", u"");
    chat->Paint(g);
    EXPECT_EQ(chat->textField->x, chat->x + 30);
    EXPECT_EQ(chat->textField->y, chat->y + 28);
    EXPECT_EQ(chat->y, 768 - 240);
    // 668 is half the 1336 pixel width, so the buttons leave 10 pixels on either side of it.
    EXPECT_EQ(chat->cmdOk->x, 668 - 220 - 10);
    EXPECT_EQ(chat->cmdClose->x, 678);
    EXPECT_EQ(chat->cmdOk->y, chat->textField->y + chat->textField->h + 40);
    const int px = chat->cmdClose->x + 3, py = chat->cmdClose->y + 3;
    Press(px, py);
    chat->PointerClicked(px, py);
    Release(px, py);
    chat->PointerReleased(px, py);
    EXPECT_FALSE(chat->isShow);
}

}  // namespace
