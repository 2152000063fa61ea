// The registration screen without a network: its layout, the order of its checks, what a
// registration queues, the focus cycle of Tab and where taps go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Displays/Menu.h"
#include "Commons/Utf8.h"
#include "InputCustoms/TextField.h"
#include "Screens/RegisterScreen.h"
#include "ScreenFixture.h"
#include "Games/GameReset.h"

namespace {

// Each test builds a fresh registration screen through Start, drives it with fixture input or
// direct handler calls, then reads the outcome from shared state. That state is the focus flags of
// the three fields, the dialog text, the requests pending on the session, the loading flag and the
// manager's current screen. Because the session counts as connected but has no network behind it,
// a registration stays queued where Queued can decode it. Start has to run first, since the
// fields, the session and the manager that the checks read do not exist before it.
constexpr int kTab = 9;
constexpr int kReturn = 13;

class RegisterScreenTest : public ScreenFixture {
protected:
    // The manager holds the screen, so the returned reference is good only until the manager drops
    // or replaces it. SwitchToMe comes last because keys sent through the canvas are meant for the
    // current screen.
    RegisterScreen& Start(int w = kPcW, int h = kPcH) {
        StartScreens(w, h);
        StartServers({{u"Mây 1", "127.0.0.1", 1707}}, true);
        manager->registerScreen = std::make_shared<RegisterScreen>(manager);
        manager->registerScreen->SwitchToMe();
        return *manager->registerScreen;
    }
    // Writes the three texts directly, without key handling, and leaves the focus flags to the
    // caller.
    static void Fill(RegisterScreen& screen, const std::u16string& email, const std::u16string& user,
                     const std::u16string& pass) {
        screen.txtEmail->SetText(email);
        screen.txtUsername->SetText(user);
        screen.txtPassword->SetText(pass);
    }
};

TEST_F(RegisterScreenTest, LaysOutTheFormOnPcAndPhone) {
    // Fields 400 × 70; the registration button keeps the caption size 220 × 65, the cancel
    // button takes its picture's 180 × 56.
    struct Case {
        int W, H;
        int fieldX, emailY, userY, passY, registerX, cancelX, buttonsY, boxX, boxY;
    };
    // The positions follow from the screen centre. On the PC, 1336 / 2 = 668, so a field starts at
    // 668 - 200 = 468 and the 520-wide box at 668 - 260 = 408. The buttons leave 10 pixels on
    // either side of the centre: 668 - 10 - 220 = 438 and 668 + 10 = 678. The box top is 40 below
    // the centred position, 384 - 185 + 40 = 239, with the first field 35 and the buttons 360
    // below it. The phone row uses the same offsets from 800 and 360.
    const Case cases[] = {
        {kPcW, kPcH, 468, 274, 374, 474, 438, 678, 599, 408, 239},
        {kPhoneW, kPhoneH, 600, 250, 350, 450, 570, 810, 575, 540, 215},
    };
    for (const Case& c : cases) {
        RegisterScreen& screen = Start(c.W, c.H);
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        EXPECT_EQ(screen.txtEmail->x, c.fieldX);
        EXPECT_EQ(screen.txtUsername->x, c.fieldX);
        EXPECT_EQ(screen.txtPassword->x, c.fieldX);
        EXPECT_EQ(screen.txtEmail->y, c.emailY);
        EXPECT_EQ(screen.txtUsername->y, c.userY);
        EXPECT_EQ(screen.txtPassword->y, c.passY);
        EXPECT_EQ(screen.cmdRegister->x, c.registerX);
        EXPECT_EQ(screen.cmdCancel->x, c.cancelX);
        EXPECT_EQ(screen.cmdRegister->y, c.buttonsY);
        EXPECT_EQ(screen.cmdCancel->y, c.buttonsY);
        EXPECT_EQ(screen.x, c.boxX);
        EXPECT_EQ(screen.y, c.boxY);
        EXPECT_EQ(screen.cmdRegister->w, 220);
        EXPECT_EQ(screen.cmdRegister->h, 65);
        EXPECT_EQ(screen.cmdCancel->w, 180);
        // The registration button wears the login button's pictures.
        ASSERT_NE(screen.cmdRegister->image, nullptr);
        // The fixture's login picture is 200 wide and the default command picture 220, so this
        // width tells which one the button took, while the button itself stays 220 wide.
        EXPECT_EQ(screen.cmdRegister->image->w, 200);
        EXPECT_EQ(screen.cmdRegister->caption, u"Đăng ký");
        EXPECT_EQ(screen.cmdCancel->caption, u"Hủy");
        EXPECT_EQ(screen.txtEmail->name, u"Địa chỉ mail");
        // The reset ends the pass because the next Start builds everything anew; screen must not
        // be used after it.
        GameReset::ResetForTests();
    }
}

TEST_F(RegisterScreenTest, ChecksEmailThenAccountThenPasswordAndStopsAtTheFirstEmpty) {
    RegisterScreen& screen = Start();
    struct Case {
        std::u16string email, user, pass, message;
    };
    // Rows with several empty fields fix the order: the first has all three empty yet names only
    // the email, and the third lacks account and password yet names the account.
    const Case cases[] = {
        {u"", u"", u"", u"Bạn chưa nhập email"},
        {u"", u"may01", u"matkhau9", u"Bạn chưa nhập email"},
        {u"a@b.vn", u"", u"", u"Bạn chưa nhập tài khoản"},
        {u"a@b.vn", u"", u"matkhau9", u"Bạn chưa nhập tài khoản"},
        {u"a@b.vn", u"may01", u"", u"Bạn chưa nhập mật khẩu"},
    };
    for (const Case& c : cases) {
        // Neighbouring rows expect the same message, so a dialog left open from the previous row
        // would let a check pass that showed nothing.
        TheDialog().Close();
        Fill(screen, c.email, c.user, c.pass);
        screen.DoRegister();
        EXPECT_EQ(DialogText(), c.message) << Utf8::Encode(c.email + u"/" + c.user + u"/" + c.pass);
        // A refused attempt must leave no trace: no request queued and the loading flag still
        // down.
        EXPECT_TRUE(Queued().empty());
        EXPECT_FALSE(Player::isLoadingMap);
    }

    TheDialog().Close();
    Fill(screen, u"a@b.vn", u"may01", u"matkhau9");
    // The same point, 5 pixels inside the button, goes through the fixture's Press and Release and
    // then to the screen's own handlers. The whole gesture must yield exactly one request.
    Press(screen.cmdRegister->x + 5, screen.cmdRegister->y + 5);
    Release(screen.cmdRegister->x + 5, screen.cmdRegister->y + 5);
    screen.PointerClicked(screen.cmdRegister->x + 5, screen.cmdRegister->y + 5);
    screen.PointerReleased(screen.cmdRegister->x + 5, screen.cmdRegister->y + 5);
    EXPECT_FALSE(TheDialog().isShow);
    auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].id, -118);
    // Reading moves through the payload, so these calls must keep the wire order of email,
    // account, password. Nothing left over at the end proves there is no fourth value.
    EXPECT_EQ(queued[0].ReadUTF(), u"a@b.vn");
    EXPECT_EQ(queued[0].ReadUTF(), u"may01");
    EXPECT_EQ(queued[0].ReadUTF(), u"matkhau9");
    EXPECT_EQ(queued[0].dis->Available(), 0);
    EXPECT_TRUE(Player::isLoadingMap);
    EXPECT_EQ(manager->currentScreen, &screen);  // registering stays on the screen
}

TEST_F(RegisterScreenTest, TabCyclesEmailAccountPasswordAndTypedKeysReachTheFocusedField) {
    RegisterScreen& screen = Start();
    struct Case {
        bool email, user, pass;        // focus before
        bool emailTo, userTo, passTo;  // after
    };
    // With no focus Tab starts at the email, and from the password it wraps back there. When all
    // three flags are set the email counts as the current one, so only the account ends up
    // focused.
    const Case cases[] = {
        {false, false, false, true, false, false},
        {true, false, false, false, true, false},
        {false, true, false, false, false, true},
        {false, false, true, true, false, false},
        {true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        screen.txtEmail->isFocus = c.email;
        screen.txtUsername->isFocus = c.user;
        screen.txtPassword->isFocus = c.pass;
        GameCanvas::KeyPress(kTab);
        EXPECT_EQ(screen.txtEmail->isFocus, c.emailTo) << c.email << c.user << c.pass;
        EXPECT_EQ(screen.txtUsername->isFocus, c.userTo) << c.email << c.user << c.pass;
        EXPECT_EQ(screen.txtPassword->isFocus, c.passTo) << c.email << c.user << c.pass;
    }
    // Through the canvas: an address keeps its letters (no telex), Return registers nothing.
    Fill(screen, u"", u"", u"");
    screen.txtEmail->isFocus = true;
    screen.txtUsername->isFocus = screen.txtPassword->isFocus = false;
    // The doubled letters are the point: telex would turn oo into ô and ee into ê.
    Type("yahoo@ee.vn");
    GameCanvas::KeyPress(kTab);
    Type("may01");
    GameCanvas::KeyPress(kTab);
    Type("matkhau9");
    // All three fields are filled by now, so a registration would pass its checks; the empty queue
    // below therefore shows that Return does not submit.
    GameCanvas::KeyPress(kReturn);
    EXPECT_EQ(screen.txtEmail->GetText(), u"yahoo@ee.vn");
    EXPECT_EQ(screen.txtUsername->GetText(), u"may01");
    EXPECT_EQ(screen.txtPassword->GetText(), u"matkhau9");
    EXPECT_TRUE(Queued().empty());
    // With the menu open Tab leaves the focus where it is.
    GameCanvas::menu->isShow = true;
    // The password still has the focus from the typing above, so a Tab that was not held back
    // would move it to the email.
    screen.KeyPress(kTab);
    EXPECT_TRUE(screen.txtPassword->isFocus);
}

TEST_F(RegisterScreenTest, ATapOnAButtonNeverReachesTheFieldsAndOtherTapsUnfocusWhatTheyMiss) {
    RegisterScreen& screen = Start();
    screen.txtEmail->isFocus = true;
    // Only the click handler is called, without a release, so the screen stays current and the
    // email's focus can be checked. Had the tap reached the fields, the email would have lost it.
    screen.PointerClicked(screen.cmdCancel->x + 3, screen.cmdCancel->y + 3);
    EXPECT_TRUE(screen.txtEmail->isFocus);
    screen.PointerClicked(screen.txtUsername->x + 10, screen.txtUsername->y + 10);
    EXPECT_FALSE(screen.txtEmail->isFocus);
    EXPECT_TRUE(screen.txtUsername->isFocus);
    EXPECT_FALSE(screen.txtPassword->isFocus);
    // Cancel returns to the login screen; switching back unfocuses every field.
    Press(screen.cmdCancel->x + 3, screen.cmdCancel->y + 3);
    Release(screen.cmdCancel->x + 3, screen.cmdCancel->y + 3);
    screen.PointerClicked(screen.cmdCancel->x + 3, screen.cmdCancel->y + 3);
    screen.PointerReleased(screen.cmdCancel->x + 3, screen.cmdCancel->y + 3);
    EXPECT_EQ(manager->currentScreen, login);
    // The account field was focused by the earlier tap, so this shows the switch clearing a flag
    // that was really set.
    screen.SwitchToMe();
    EXPECT_FALSE(screen.txtUsername->isFocus);
    // Command 7 must leave the current screen alone.
    screen.Perform(7, {});
    EXPECT_EQ(manager->currentScreen, &screen);
}

TEST_F(RegisterScreenTest, WithADialogOrMenuOpenOnlyTheBackgroundIsPainted) {
    RegisterScreen& screen = Start();
    // Recognises the form by its background picture. Both dimensions are compared because the
    // fixture's login popup is also 520 wide, but 250 high.
    auto formPainted = [&] {
        backend.ClearRecord();
        screen.Paint(g);
        bool form = false;
        for (const auto& draw : backend.Draws())
            form = form || (draw.kind == engine::DrawKind::Texture && draw.textureWidth == 520 &&
                            draw.textureHeight == 370);
        return form;
    };
    // Painting with nothing open comes first, to show that the lambda can find the form; otherwise
    // the two negative checks would prove little.
    EXPECT_TRUE(formPainted());
    TheDialog().isShow = true;
    EXPECT_FALSE(formPainted());
    // The dialog is hidden again so that the menu alone has to suppress the form.
    TheDialog().isShow = false;
    GameCanvas::menu->isShow = true;
    EXPECT_FALSE(formPainted());
}

}  // namespace
