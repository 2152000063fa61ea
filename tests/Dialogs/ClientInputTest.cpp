/*
 * Exercises the form that asks for one or more texts. Show() takes the fields, places them and
 * focuses the first; keys then go to the focused field, and Ok either sends all texts in one
 * message or, when chatable is set, hands the fields to that receiver. Both Ok and Close hide the
 * form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Commands/IChatable.h"
#include "Dialogs/ClientInput.h"
#include "Commons/MyKeyMap.h"
#include "WidgetFixture.h"

namespace {

class FakeChatable : public IChatable {
public:
    void OnChatFromMe(const std::u16string& text) override { texts.push_back(text); }
    void OnChatFromMe(const std::u16string& name, const std::vector<std::shared_ptr<TextField>>& fields) override {
        names.push_back(name);
        lastFields = fields;
    }
    std::vector<std::u16string> texts, names;
    std::vector<std::shared_ptr<TextField>> lastFields;
};

class ClientInputTest : public WidgetFixture {
protected:
    std::shared_ptr<TextField> Field(int type, int height = 60) {
        auto field = std::make_shared<TextField>(u"gợi ý", type);
        field->w = 400;
        field->h = height;
        return field;
    }
    ClientInput input;
};

TEST_F(ClientInputTest, TwoFieldsAreLaidOut20PixelsApartWithTheFirstFocused) {
    auto first = Field(TextField::TYPE_NORMAL), second = Field(TextField::TYPE_NUMBER);
    second->isFocus = true;
    input.Show(u"đổi tên", {first, second});
    ASSERT_TRUE(input.isShow);
    EXPECT_EQ(input.name, u"đổi tên");
    EXPECT_TRUE(first->isFocus);
    EXPECT_FALSE(second->isFocus);
    EXPECT_EQ(input.w, 600);
    EXPECT_EQ(input.x, 668 - 300);
    // The box is stacked up from the bottom edge, the 120 being both fields' heights: 768 - 65 -
    // 40 - 120 - 70 = 473.
    EXPECT_EQ(input.y, 768 - 65 - 40 - 120 - 70);
    EXPECT_EQ(first->x, input.x + 100);
    EXPECT_EQ(first->y, input.y + 30);
    EXPECT_EQ(second->y, first->y + 60 + 20);
    // Each field takes its 60 pixels plus a gap of 20, the last gap is taken off again, and 60 are
    // added around them: 160 - 20 + 60 = 200.
    EXPECT_EQ(input.h, 2 * 80 - 20 + 60);
    EXPECT_EQ(input.cmdOk->x, 668 - 220 - 10);
    EXPECT_EQ(input.cmdClose->x, 678);
    EXPECT_EQ(input.cmdOk->y + input.cmdOk->h, 768 - 20);
}

TEST_F(ClientInputTest, TabCyclesTheFocusAndOtherKeysReachOnlyTheFocusedField) {
    auto first = Field(TextField::TYPE_NORMAL), second = Field(TextField::TYPE_NUMBER);
    input.Show(u"n", {first, second});
    input.KeyPress(MyKeyMap::TAB);
    EXPECT_FALSE(first->isFocus);
    EXPECT_TRUE(second->isFocus);
    input.KeyPress('7');
    input.KeyPress(MyKeyMap::TAB);
    EXPECT_TRUE(first->isFocus);
    input.KeyPress('a');
    EXPECT_EQ(first->text, u"a");
    EXPECT_EQ(second->text, u"7");
    // Tab moves an existing focus on; with no field focused it does not pick one.
    first->isFocus = false;
    input.KeyPress(MyKeyMap::TAB);
    EXPECT_FALSE(first->isFocus || second->isFocus);
}

TEST_F(ClientInputTest, OkSendsEveryFieldsTextInOrderAndCloseSendsNothing) {
    auto first = Field(TextField::TYPE_NORMAL), second = Field(TextField::TYPE_NUMBER);
    first->SetText(u"Tiếng Việt");
    second->SetText(u"123");
    input.Show(u"n", {first, second});
    input.KeyPress(MyKeyMap::F2);
    EXPECT_FALSE(input.isShow);
    EXPECT_TRUE(session->PendingSends().empty());
    // The same fields are shown again after Close, and their texts are still there to be sent
    // below.
    input.Show(u"n", {first, second});
    input.KeyPress(MyKeyMap::TAB);  // a number field has the focus; Return still means Ok
    input.KeyPress(MyKeyMap::RETURN);
    EXPECT_FALSE(input.isShow);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, -46);
    EXPECT_EQ(sent[0].ReadUTF(), u"Tiếng Việt");
    EXPECT_EQ(sent[0].ReadUTF(), u"123");
    // The message holds the two texts and nothing after them, so reading one more byte has to
    // throw.
    EXPECT_THROW(sent[0].ReadSByte(), std::exception);
}

TEST_F(ClientInputTest, WithAReceiverOkHandsTheFieldsOverInsteadOfSending) {
    FakeChatable owner;
    input.chatable = &owner;
    auto field = Field(TextField::TYPE_NORMAL);
    input.Show(u"bán", {field});
    input.cmdOk->PerformAction();
    ASSERT_EQ(owner.names.size(), 1u);
    EXPECT_EQ(owner.names[0], u"bán");
    ASSERT_EQ(owner.lastFields.size(), 1u);
    // The receiver gets the very same field objects, not copies of their texts.
    EXPECT_EQ(owner.lastFields[0], field);
    EXPECT_TRUE(session->PendingSends().empty());
}

TEST_F(ClientInputTest, ARequestWithoutFieldsOpensNothing) {
    input.Show(u"n", {});
    EXPECT_FALSE(input.isShow);
    // A null field counts as no field at all, so the form stays closed instead of opening with
    // nothing to type in.
    input.Show(u"n", {nullptr});
    EXPECT_FALSE(input.isShow);
    EXPECT_NO_THROW(input.Init());
}

TEST_F(ClientInputTest, APressFocusesTheTouchedFieldAndButtonsComeFirst) {
    auto first = Field(TextField::TYPE_NORMAL), second = Field(TextField::TYPE_NORMAL);
    input.Show(u"n", {first, second});
    input.PointerClicked(second->x + 10, second->y + 10);
    EXPECT_FALSE(first->isFocus);
    EXPECT_TRUE(second->isFocus);
    const int px = input.cmdClose->x + 5, py = input.cmdClose->y + 5;
    Press(px, py);
    input.PointerClicked(px, py);
    // The press on the button must not reach the fields, or the focus would have moved or been
    // lost.
    EXPECT_TRUE(second->isFocus);
    Release(px, py);
    input.PointerReleased(px, py);
    EXPECT_FALSE(input.isShow);
    EXPECT_NO_THROW(input.Paint(g));
}

}  // namespace
