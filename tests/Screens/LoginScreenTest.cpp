// The login screen without a network: its layout, the gate on the data tables, focus and keys
// through the canvas, the checks before a login, what a login queues and stores, the remembered
// login, the server line, the auto-login and the actions of its buttons and dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/Menu.h"
#include "Engine/App.h"
#include "GraphicCustoms/TextCache.h"
#include "IOs/MyReader.h"
#include "IOs/Rms.h"
#include "Commons/Utf8.h"
#include "InputCustoms/TextField.h"
#include "Screens/GameScreen.h"
#include "Screens/RegisterScreen.h"
#include "Screens/ServerListScreen.h"
#include "ScreenFixture.h"
#include "Games/GameReset.h"

namespace {

// Uses the login screen as a player would, with taps and keys sent through the canvas, and reads
// the result from the queued messages, the stored records, the dialog and the recorded draws.
// StartLogin brings up screens, a server and the table flags; until all the tables are current the
// screen takes no input. A login then passes the checks for empty fields and for a connection,
// after which the request is queued, the loading cover goes up and the name and password are
// stored. Some tests skip StartLogin to leave out one of these conditions.
constexpr int kReturn = 13;
constexpr int kTab = 9;

class LoginScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        TextCache::Clear();
        TextCache::SetEnabled(false);  // labels reach the recorder as text
    }
    void TearDown() override {
        // The switch is global, so it is turned on again for the tests after this one.
        TextCache::SetEnabled(true);
        ScreenFixture::TearDown();
    }

    // Screens on a PC screen, one connected server, the tables as asked, the login screen current.
    void StartLogin(bool tablesCurrent) {
        // The order matters: login is there only once the screens are made, and the table flags
        // belong to the server manager, which StartServers brings up.
        StartScreens();
        StartServers({{u"Mây 1", "127.0.0.1", 1707}}, true);
        SetTablesCurrent(tablesCurrent);
        login->SwitchToMe();
    }

    // Press and release on a button's centre, as the canvas delivers them.
    static void Tap(const Command& button) {
        const int x = button.x + button.w / 2;
        const int y = button.y + button.h / 2;
        // Both times are cleared so that a tap does not depend on how soon it follows the one
        // before.
        GameCanvas::lastPointerClicked = GameCanvas::lastPointerReleased = 0;
        GameCanvas::PointerClicked(x, y);
        GameCanvas::PointerReleased(x, y);
    }
    // A press alone focuses a field, so unlike a button it gets no release.
    static void Tap(const TextField& field) {
        GameCanvas::lastPointerClicked = 0;
        GameCanvas::PointerClicked(field.x + 10, field.y + field.h / 2);
    }

    // The texts painted, in order.
    std::vector<std::string> PaintedTexts() {
        // The record is emptied first, so that it holds just this paint. Some tests call this only
        // for that record and then ask Drew.
        backend.ClearRecord();
        login->Paint(g);
        std::vector<std::string> texts;
        for (const auto& draw : backend.Draws())
            if (draw.kind == engine::DrawKind::Text) texts.push_back(draw.text);
        return texts;
    }
    // Whether a picture of that test path was drawn by the last paint.
    bool Drew(const std::string& path) const {
        // Pictures are told apart by width and height alone, so a test picture needs a size that
        // no other picture in the same paint has.
        const auto& picture = screentest::PictureAt(path);
        for (const auto& draw : backend.Draws())
            if (draw.kind == engine::DrawKind::Texture && draw.textureWidth == picture.w &&
                draw.textureHeight == picture.h)
                return true;
        return false;
    }

    // Every byte of every file in the data folder, sub-folders included.
    std::string AllStoredBytes() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir->path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }

    // The fields of a queued login: version, user, password, login version.
    struct LoginFields {
        std::u16string version, user, pass;
        int loginVersion;
    };
    // Reads the fields in the order they were written; each read moves on through the message, so
    // it can be read only once.
    static LoginFields ReadLogin(Message& message) {
        LoginFields fields;
        fields.version = message.ReadUTF();
        fields.user = message.ReadUTF();
        fields.pass = message.ReadUTF();
        fields.loginVersion = message.ReadSByte();
        return fields;
    }
};

TEST_F(LoginScreenTest, LaysOutTheBoxFieldsAndButtonsOnPcAndPhone) {
    // Fields 400 × 70, login buttons 200 × 60, clear-data 150 × 50, server plate 300 wide.
    struct Case {
        int W, H;
        int clearX, clearY, fieldX, userY, passY, loginX, registerX, buttonsY, boxX, boxY;
    };
    // The fields, the box and the button pair are centred. On the first screen 468 + 400 + 468
    // makes 1336, and two buttons of 200 with a gap of 20 run from 458 to 878, leaving 458 on
    // either side. Vertically the rest follows the box: 299 + 35 = 334 for the account field, 100
    // more for the password, and 299 + 250 + 25 = 574 for the buttons. The phone has the same
    // offsets from 275.
    const Case cases[] = {
        {kPcW, kPcH, 1176, 708, 468, 334, 434, 458, 678, 574, 408, 299},
        {kPhoneW, kPhoneH, 1440, 660, 600, 310, 410, 590, 810, 550, 540, 275},
    };
    for (const Case& c : cases) {
        StartScreens(c.W, c.H);
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        EXPECT_EQ(login->cmdClearData->x, c.clearX);
        EXPECT_EQ(login->cmdClearData->y, c.clearY);
        EXPECT_EQ(login->tfUser->x, c.fieldX);
        EXPECT_EQ(login->tfPass->x, c.fieldX);
        EXPECT_EQ(login->tfUser->y, c.userY);
        EXPECT_EQ(login->tfPass->y, c.passY);
        EXPECT_EQ(login->cmdLogin->x, c.loginX);
        EXPECT_EQ(login->cmdRegister->x, c.registerX);
        EXPECT_EQ(login->cmdLogin->y, c.buttonsY);
        EXPECT_EQ(login->cmdRegister->y, c.buttonsY);
        EXPECT_EQ(login->x, c.boxX);
        EXPECT_EQ(login->y, c.boxY);
        EXPECT_EQ(login->w, 520);
        EXPECT_EQ(login->h, 250);
        // The server button keeps its picture's height and is forced 120 wide beside the plate.
        EXPECT_EQ(login->cmdSelectServer->x, 325);
        EXPECT_EQ(login->cmdSelectServer->y, 20);
        EXPECT_EQ(login->cmdSelectServer->w, 120);
        EXPECT_EQ(login->cmdSelectServer->h, 40);
        EXPECT_EQ(login->tfUser->type, TextField::TYPE_USERNAME);
        EXPECT_EQ(login->tfPass->type, TextField::TYPE_PASSWORD);
        EXPECT_EQ(login->tfUser->name, u"Tài khoản");
        EXPECT_EQ(login->tfPass->name, u"Mật khẩu");
        EXPECT_EQ(login->cmdLogin->caption, u"Đăng nhập");
        EXPECT_EQ(login->cmdRegister->caption, u"Đăng ký");
        EXPECT_EQ(login->cmdClearData->caption, u"Xóa dữ liệu");
        // Drops this round's screens so that the next size is laid out from the start.
        GameReset::ResetForTests();
    }
}

TEST_F(LoginScreenTest, TakesNoInputUntilEveryTableIsCurrentAndShowsTheWaitAnimationMeanwhile) {
    StartLogin(false);
    ServerManager::instance->isUpdateCompleted[0] = true;  // one table short
    // Taps, typing, Tab and Return are all tried while the tables are behind, and the checks come
    // after them all, so no input may be acted on, then or a little later.
    Tap(*login->tfUser);
    Type("may01");
    GameCanvas::KeyPress(kTab);
    GameCanvas::KeyPress(kReturn);
    Tap(*login->cmdLogin);
    Tap(*login->cmdClearData);
    EXPECT_FALSE(login->tfUser->isFocus);
    EXPECT_FALSE(login->tfPass->isFocus);
    EXPECT_TRUE(login->tfUser->GetText().empty());
    EXPECT_FALSE(TheDialog().isShow);
    EXPECT_TRUE(Queued().empty());
    PaintedTexts();
    // The wait picture and a loading frame come last, over the box.
    const auto& draws = backend.Draws();
    ASSERT_GE(draws.size(), 2u);
    EXPECT_TRUE(Drew("MainImages/Logins/popup_login"));
    // The two last draws are known by their widths, 160 for the wait picture and 64 for the
    // loading frame.
    EXPECT_EQ(draws[draws.size() - 2].textureWidth, 160);
    EXPECT_EQ(draws.back().textureWidth, 64);

    // The same tap and typing now work without switching to the screen again, so the gate is
    // looked at on each input.
    SetTablesCurrent(true);
    Tap(*login->tfUser);
    Type("may01");
    EXPECT_TRUE(login->tfUser->isFocus);
    EXPECT_EQ(login->tfUser->GetText(), u"may01");
    PaintedTexts();
    EXPECT_FALSE(Drew("MainImages/ScreenManagers/img_wait"));
}

TEST_F(LoginScreenTest, TabMovesTheFocusBetweenTheFieldsUnlessADialogOrMenuIsOpen) {
    StartLogin(true);
    struct Case {
        bool userBefore, passBefore, dialog, menu;
        bool userAfter, passAfter;
    };
    // Tab goes to the password field whenever the account field has the focus, even if both have
    // it, and to the account field otherwise.
    const Case cases[] = {
        {false, false, false, false, true, false},  // none focused: the account field
        {true, false, false, false, false, true},
        {false, true, false, false, true, false},
        {true, true, false, false, false, true},
        {false, false, false, true, false, false},  // the menu takes the key
    };
    for (const Case& c : cases) {
        login->tfUser->isFocus = c.userBefore;
        login->tfPass->isFocus = c.passBefore;
        GameCanvas::menu->isShow = c.menu;
        // Called on the screen itself and not through the canvas, so it is the screen's own check
        // for an open menu that is tested.
        login->KeyPress(kTab);
        EXPECT_EQ(login->tfUser->isFocus, c.userAfter) << c.userBefore << c.passBefore << c.menu;
        EXPECT_EQ(login->tfPass->isFocus, c.passAfter) << c.userBefore << c.passBefore << c.menu;
    }
    // A dialog open: neither Tab nor Return acts, but the key still reaches the focused field.
    GameCanvas::menu->isShow = false;
    GameCanvas::StartDialogOk(u"Xin chào");
    login->tfUser->isFocus = true;
    login->tfPass->isFocus = false;
    login->KeyPress(kTab);
    login->KeyPress('a');
    EXPECT_TRUE(login->tfUser->isFocus);
    EXPECT_FALSE(login->tfPass->isFocus);
    EXPECT_EQ(login->tfUser->GetText(), u"a");
    // With "a" in the account field and a password here, both field checks would pass, so the open
    // dialog is what holds the login back.
    login->tfPass->SetText(u"x");
    login->KeyPress(kReturn);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(LoginScreenTest, ReturnLogsInAndAlsoReachesTheFocusedField) {
    StartLogin(true);
    FakeListener listener;
    // The field gets a listener that records calls, so action 4 shows that the same Return which
    // sent the login also reached the field.
    login->tfPass->command = std::make_shared<Command>(u"", &listener, 4);
    login->tfUser->SetText(u"may01");
    login->tfPass->SetText(u"matkhau9");
    login->tfPass->isFocus = true;
    GameCanvas::KeyPress(kReturn);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].id, -124);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].actionId, 4);
}

TEST_F(LoginScreenTest, AnEmptyNameOrPasswordShowsItsMessageAndSendsAndStoresNothing) {
    StartLogin(true);
    struct Case {
        std::u16string user, pass, message;
    };
    const Case cases[] = {
        {u"", u"", u"Bạn chưa nhập tài khoản"},
        {u"", u"matkhau9", u"Bạn chưa nhập tài khoản"},
        {u"may01", u"", u"Bạn chưa nhập mật khẩu"},
    };
    for (const Case& c : cases) {
        // Closes the message of the case before, so the text read below belongs to this one.
        TheDialog().Close();
        login->tfUser->SetText(c.user);
        login->tfPass->SetText(c.pass);
        login->DoLogin();
        // With both fields empty the account message appears, so the name is checked before the
        // password.
        EXPECT_EQ(DialogText(), c.message) << Utf8::Encode(c.user) << "/" << Utf8::Encode(c.pass);
        EXPECT_TRUE(Queued().empty());
        // The loading cover may not go up for a refused login, since no answer would come to take
        // it down.
        EXPECT_FALSE(Player::isLoadingMap);
        EXPECT_FALSE(Rms::LoadString(LoginScreen::USERNAME_RECORD));
        EXPECT_FALSE(Rms::LoadString(Rms::PASSWORD_RECORD));
    }
}

TEST_F(LoginScreenTest, ALoginQueuesTheRequestCoversTheScreenAndRemembersNameAndSealedPassword) {
    StartLogin(true);
    login->tfUser->SetText(u"may01");
    login->tfPass->SetText(u"matkhau9");
    Tap(*login->cmdLogin);
    // Kept in a variable because reading moves through the message: the check that nothing is left
    // over must look at the same one that ReadLogin has read.
    auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].id, -124);
    const LoginFields fields = ReadLogin(queued[0]);
    EXPECT_EQ(fields.version, u"0.7.8");
    EXPECT_EQ(fields.user, u"may01");
    EXPECT_EQ(fields.pass, u"matkhau9");
    EXPECT_EQ(fields.loginVersion, 1);
    // The login version is the last field; a byte more would mean the request's layout has
    // changed.
    EXPECT_EQ(queued[0].dis->Available(), 0);
    EXPECT_TRUE(Player::isLoadingMap);
    ASSERT_NE(Player::me, nullptr);
    EXPECT_EQ(Rms::LoadString(LoginScreen::USERNAME_RECORD), u"may01");
    EXPECT_EQ(Rms::LoadString(Rms::PASSWORD_RECORD), u"matkhau9");
    // Nowhere in the data folder is the password readable.
    EXPECT_EQ(AllStoredBytes().find("matkhau9"), std::string::npos);
    // The name is stored readable. Finding it shows that the search really covers the files, which
    // gives the missing password its meaning.
    EXPECT_NE(AllStoredBytes().find("may01"), std::string::npos);

    // The next start fills both fields; another attempt overwrites both records.
    GameReset::ResetForTests();
    // The reset drops the screens but not the records on disk, so the new login screen has to fill
    // its fields from those.
    StartScreens();
    EXPECT_EQ(login->tfUser->GetText(), u"may01");
    EXPECT_EQ(login->tfPass->GetText(), u"matkhau9");
    // One star for each of the eight characters; GetText still returns the real password.
    EXPECT_EQ(login->tfPass->textPaint, u"********");
    StartServers({{u"Mây 1", "127.0.0.1", 1707}}, true);
    SetTablesCurrent(true);
    login->tfUser->SetText(u"may02");
    // Shorter than the password stored before, so any rest of the old record would show in the
    // value read back.
    login->tfPass->SetText(u"khac");
    login->DoLogin();
    EXPECT_EQ(Rms::LoadString(LoginScreen::USERNAME_RECORD), u"may02");
    EXPECT_EQ(Rms::LoadString(Rms::PASSWORD_RECORD), u"khac");
}

TEST_F(LoginScreenTest, ADamagedPasswordRecordLeavesThePasswordFieldEmpty) {
    Rms::SaveString(LoginScreen::USERNAME_RECORD, u"may01");
    // Five bytes that are no sealed password. Loading them has to end in an empty field, not in an
    // exception while the screens are made, and the name, a record of its own, is still filled in.
    const std::vector<int8_t> junk = {1, 2, 3, 4, 5};
    Rms::Save(Rms::PASSWORD_RECORD, junk);
    StartScreens();
    EXPECT_EQ(login->tfUser->GetText(), u"may01");
    EXPECT_TRUE(login->tfPass->GetText().empty());
}

TEST_F(LoginScreenTest, WithNoServerToConnectToTheLoginIsNotSentAndThePlayerIsTold) {
    StartScreens();
    // No server in the list and no connection, while the tables count as current, so the login
    // gets as far as sending.
    StartServers({}, false);
    SetTablesCurrent(true);
    login->SwitchToMe();
    login->tfUser->SetText(u"may01");
    login->tfPass->SetText(u"matkhau9");
    login->DoLogin();
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(InfoDlg::IsLock());  // the wait box does not lock the screen for good
    // The cover has to come off again after the failure: while this flag is set the game counts a
    // login as pending, and the auto-login would not try again.
    EXPECT_FALSE(Player::isLoadingMap);
    EXPECT_EQ(DialogText(), u"Máy chủ tắt hoặc mất sóng");
    // The name is remembered only when the request could be queued.
    EXPECT_FALSE(Rms::LoadString(LoginScreen::USERNAME_RECORD));
}

TEST_F(LoginScreenTest, TheServerLineNamesTheChosenServerOrNoneWithoutFailing) {
    StartScreens();
    EXPECT_EQ(PaintedTexts().back(), "Máy chủ: ");  // no server manager at all
    struct Case {
        std::vector<Server> servers;
        int index;
        std::string line;
    };
    // An index of -1, or one equal to the number of servers (0 of none, 1 of one), points at no
    // server and leaves the bare label.
    const std::vector<Case> cases = {
        {{}, -1, "Máy chủ: "},
        {{}, 0, "Máy chủ: "},
        {{{u"Mây 1", "a", 1}}, -1, "Máy chủ: "},
        {{{u"Mây 1", "a", 1}}, 1, "Máy chủ: "},
        {{{u"Mây 1", "a", 1}, {u"Mây 2", "b", 2}}, 1, "Máy chủ: Mây 2"},
        {{{u"Mây 1", "a", 1}, {u"Mây 2", "b", 2}}, 0, "Máy chủ: Mây 1"},
    };
    ServerManager& servers = StartServers({}, true);
    SetTablesCurrent(true);
    for (const Case& c : cases) {
        // List and index are changed between paints without telling the screen, so the line has to
        // be worked out anew at each paint.
        servers.servers = c.servers;
        servers.indexServer = c.index;
        const auto texts = PaintedTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.line) << c.index;
    }
}

TEST_F(LoginScreenTest, WithADialogOrMenuOpenOnlyTheBackgroundIsPainted) {
    StartLogin(true);
    // A first paint with nothing open shows that the box and the logo are found when they are
    // drawn, so their absence below means something.
    PaintedTexts();
    EXPECT_TRUE(Drew("MainImages/Logins/popup_login"));
    EXPECT_TRUE(Drew("MainImages/ScreenManagers/img_logo"));
    // The first round opens only the dialog and the second only the menu, so each has to be enough
    // by itself.
    for (int open = 0; open < 2; ++open) {
        TheDialog().isShow = open == 0;
        GameCanvas::menu->isShow = open == 1;
        const auto texts = PaintedTexts();
        EXPECT_TRUE(Drew("MainImages/ScreenManagers/img_bgr")) << open;
        EXPECT_FALSE(Drew("MainImages/Logins/popup_login")) << open;
        EXPECT_FALSE(Drew("MainImages/ScreenManagers/img_logo")) << open;
        EXPECT_FALSE(Drew("MainImages/Logins/btn_login")) << open;
        EXPECT_FALSE(Drew("MainImages/Logins/input_login")) << open;
        for (const auto& text : texts) EXPECT_EQ(text.find("Máy chủ"), std::string::npos) << open;
    }
}

TEST_F(LoginScreenTest, AutoLoginTriesEvery200TicksButNeverWhileAnAttemptIsPending) {
    StartLogin(true);
    login->tfUser->SetText(u"may01");
    login->tfPass->SetText(u"matkhau9");
    // Sets the tick by hand, runs one update and returns the number of messages queued so far, not
    // the new ones; an unchanged number means that no attempt was made.
    auto runTick = [&](int tick) {
        GameCanvas::gameTick = tick;
        login->Update();
        return Queued().size();
    };
    EXPECT_EQ(runTick(200), 0u);  // auto-login off
    manager->gameScreen->isAutoLogin = true;
    // One tick early, with auto-login already on: only a multiple of 200 starts an attempt.
    EXPECT_EQ(runTick(199), 0u);
    EXPECT_EQ(runTick(200), 1u);
    EXPECT_TRUE(Player::isLoadingMap);
    // The answer has not come: no second login, and the own player stays the one logging in.
    const auto loggingIn = Player::me;
    EXPECT_EQ(runTick(400), 1u);
    EXPECT_EQ(Player::me, loggingIn);
    Player::isLoadingMap = false;  // the answer was handled
    // The attempt held back at tick 400 is not made up for at 401; the next chance is 600.
    EXPECT_EQ(runTick(401), 1u);
    EXPECT_EQ(runTick(600), 2u);
    // The answer to the login at 600 counts as handled, so that from here on just one thing at a
    // time stands in the way: the dialog, then the menu, then a table.
    Player::isLoadingMap = false;
    TheDialog().isShow = true;
    EXPECT_EQ(runTick(800), 2u);
    TheDialog().isShow = false;
    GameCanvas::menu->isShow = true;
    EXPECT_EQ(runTick(1000), 2u);
    GameCanvas::menu->isShow = false;
    // One table out of date is enough to stop the auto-login, as it stops taps and keys.
    ServerManager::instance->isUpdateCompleted[10] = false;
    EXPECT_EQ(runTick(1200), 2u);
}

TEST_F(LoginScreenTest, SwitchingToTheScreenUnfocusesBothFields) {
    StartLogin(true);
    // Set by hand on both fields, a state that taps do not produce, so that both have to be
    // cleared by the switch.
    login->tfUser->isFocus = login->tfPass->isFocus = true;
    manager->splashScreen->SwitchToMe();
    login->SwitchToMe();
    EXPECT_EQ(manager->currentScreen, login);
    EXPECT_FALSE(login->tfUser->isFocus);
    EXPECT_FALSE(login->tfPass->isFocus);
}

TEST_F(LoginScreenTest, TheButtonsAndTheirDialogsLeadWhereTheySay) {
    StartLogin(true);
    // Registration: a question whose "Có" opens the registration screen.
    Tap(*login->cmdRegister);
    ASSERT_TRUE(TheDialog().isShow);
    EXPECT_EQ(DialogText(), u"Bạn có muốn đăng ký tài khoản tại đây không? Chọn không để đi đến website đăng ký");
    ASSERT_NE(TheDialog().cmdLeft, nullptr);
    ASSERT_NE(TheDialog().cmdRight, nullptr);
    EXPECT_EQ(TheDialog().cmdLeft->caption, u"Có");
    EXPECT_EQ(TheDialog().cmdRight->caption, u"Không");
    Tap(*TheDialog().cmdLeft);
    EXPECT_FALSE(TheDialog().isShow);
    ASSERT_NE(manager->registerScreen, nullptr);
    EXPECT_EQ(manager->currentScreen, manager->registerScreen.get());
    const RegisterScreen* made = manager->registerScreen.get();
    login->SwitchToMe();
    // Performs the action directly, without the question, to ask for the registration screen a
    // second time; the screen made first has to be used again.
    login->Perform(LoginScreen::ACTION_REGISTER_HERE, {});
    EXPECT_EQ(manager->registerScreen.get(), made);  // made once

    // "Không" opens the registration page and closes the dialog.
    setenv("GAME_BROWSER", "true", 1);
    login->SwitchToMe();
    Tap(*login->cmdRegister);
    Tap(*TheDialog().cmdRight);
    EXPECT_FALSE(TheDialog().isShow);
    EXPECT_EQ(manager->currentScreen, login);
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // follow.
    unsetenv("GAME_BROWSER");

    // The server button opens the server list.
    Tap(*login->cmdSelectServer);
    ASSERT_NE(manager->serverListScreen, nullptr);
    EXPECT_EQ(manager->currentScreen, manager->serverListScreen.get());
    login->SwitchToMe();

    // Clearing the data: "Không" keeps everything.
    Rms::SaveString(LoginScreen::USERNAME_RECORD, u"may01");
    Rms::SaveString(Rms::PASSWORD_RECORD, u"matkhau9");
    // A record kept by another screen, added to show that clearing reaches further than the
    // login's own two.
    Rms::SaveInt(ServerListScreen::INDEX_RECORD, 1);
    Tap(*login->cmdClearData);
    EXPECT_EQ(DialogText(), u"Bạn có muốn xóa dữ liệu tạm thời của trò chơi không?");
    Tap(*TheDialog().cmdRight);
    EXPECT_FALSE(TheDialog().isShow);
    EXPECT_EQ(Rms::LoadInt(ServerListScreen::INDEX_RECORD), 1);

    // "Có" deletes every record, the sealed password included, and asks for a restart; its
    // button quits.
    Tap(*login->cmdClearData);
    Tap(*TheDialog().cmdLeft);
    EXPECT_FALSE(Rms::LoadString(LoginScreen::USERNAME_RECORD));
    EXPECT_FALSE(Rms::LoadString(Rms::PASSWORD_RECORD));
    // LoadInt answers -1 for a record that does not exist, so the stored 1 is gone.
    EXPECT_EQ(Rms::LoadInt(ServerListScreen::INDEX_RECORD), -1);
    EXPECT_EQ(DialogText(), u"Vui lòng khởi động lại trò chơi");
    ASSERT_NE(TheDialog().cmdCenter, nullptr);
    EXPECT_EQ(TheDialog().cmdCenter->caption, u"OK");
    // Asking for the restart does not quit by itself; that takes the tap on OK.
    EXPECT_FALSE(engine::App::IsQuitRequested());
    Main entry;
    Main::main = &entry;
    Tap(*TheDialog().cmdCenter);
    EXPECT_TRUE(engine::App::IsQuitRequested());
    // Main::main points at a local object, so it must be null again before that object goes out of
    // scope.
    Main::main = nullptr;

    // Unknown ids do nothing.
    TheDialog().Close();
    // The dialog was closed just before, so its staying closed shows that none of these ids opened
    // one.
    for (int id : {0, 4, 11, -1}) login->Perform(id, {});
    EXPECT_FALSE(TheDialog().isShow);
    EXPECT_EQ(manager->currentScreen, login);
}

TEST_F(LoginScreenTest, ATapFocusesTheFieldItHitsAndUnfocusesTheOther) {
    StartLogin(true);
    Tap(*login->tfPass);
    EXPECT_TRUE(login->tfPass->isFocus);
    EXPECT_FALSE(login->tfUser->isFocus);
    Tap(*login->tfUser);
    EXPECT_TRUE(login->tfUser->isFocus);
    EXPECT_FALSE(login->tfPass->isFocus);
    // Cleared by hand as Tap does, because this press goes straight to the canvas.
    GameCanvas::lastPointerClicked = 0;
    // x 5 lies far left of the fields, which start at 468 on this screen, so a press that hits
    // nothing takes the focus from both.
    GameCanvas::PointerClicked(5, 400);  // nothing there
    EXPECT_FALSE(login->tfUser->isFocus);
    EXPECT_FALSE(login->tfPass->isFocus);
}

}  // namespace
