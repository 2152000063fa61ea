/*
 * Builds the login form, paints it, and turns clicks and keys into a login, a registration or a
 * wipe of stored data. Buttons report to Perform with an action id, and confirmation dialogs come
 * back there with follow-up ids. The return key, the login button and the auto-login in Update
 * meet in DoLogin, which checks the fields, connects through ConnectToChosenServer, sends the
 * request and stores both values for LoadRememberedLogin to read next time. While the tables are
 * being fetched, pointer and key input is dropped.
 */
#include "Screens/LoginScreen.h"

#include <exception>
#include <string>

#include "Commands/Command.h"
#include "Commons/GameQuit.h"
#include "Commons/GameSettings.h"
#include "Commons/PlayerText.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/DisplayManager.h"
#include "Engine/Log.h"
#include "Engine/Platform.h"
#include "Entites/Player.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "IOs/Rms.h"
#include "InputCustoms/TextField.h"
#include "Networks/ServerManager.h"
#include "Screens/GameScreen.h"
#include "Screens/RegisterScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"
#include "Services/Service.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"
#include "Displays/Overlays.h"

namespace {

constexpr const char* kFieldImage = "MainImages/Logins/input_login";

// Every data table is current in this run; without a server manager nothing is.
bool TablesCurrent() { return ServerManager::instance && ServerManager::instance->IsUpdateCompleted(); }

// The tables are on their way over a connection: the screen waits under its loading picture.
bool FetchingTables() { return !ServerManager::instance || ServerManager::instance->IsFetchingTables(); }

}  // namespace

// Layout needs the sizes of the buttons and pictures, and the remembered values need the fields,
// so both calls must stay at the end. Each command gets this screen as the listener that its
// action id goes to.
LoginScreen::LoginScreen(ScreenManager* screenManager) : MyScreen(screenManager) {
    tfUser = std::make_shared<TextField>(kFieldImage);
    tfUser->name = PlayerText::username;
    tfUser->type = TextField::TYPE_USERNAME;
    tfPass = std::make_shared<TextField>(kFieldImage);
    tfPass->name = PlayerText::password;
    tfPass->type = TextField::TYPE_PASSWORD;
    cmdLogin = std::make_shared<Command>("MainImages/Logins/btn_login", "MainImages/Logins/btn_login_focus",
                                         "MainImages/Logins/btn_login_click", PlayerText::login, this, ACTION_LOGIN);
    cmdRegister = std::make_shared<Command>("MainImages/Logins/btn_login", "MainImages/Logins/btn_login_focus",
                                            "MainImages/Logins/btn_login_click", PlayerText::register_, this,
                                            ACTION_REGISTER);
    cmdSelectServer = std::make_shared<Command>(
        "MainImages/Logins/btn_select_server", "MainImages/Logins/btn_select_server_focus",
        "MainImages/Logins/btn_select_server_click", this, ACTION_SELECT_SERVER);
    cmdSelectServer->w = 120;
    imgPopupLogin = PictureCache::Load("MainImages/Logins/popup_login");
    cmdClearData = std::make_shared<Command>(
        "MainImages/Logins/btn_clear_data", "MainImages/Logins/btn_clear_data_focus",
        "MainImages/Logins/btn_clear_data_click", u"Xóa dữ liệu", this, ACTION_CLEAR_DATA);
    imgNameServer = PictureCache::Load("MainImages/Logins/img_name_server");
    Layout();
    LoadRememberedLogin();
}

LoginScreen::~LoginScreen() = default;

void LoginScreen::DecodeAhead() const {
    // The password field and the register button are left out because they use the same picture
    // files as the name field and the login button.
    Image::DecodeAhead({imgPopupLogin, tfUser->image, cmdLogin->image, cmdSelectServer->image, imgNameServer,
                        cmdClearData->image});
}

// Places follow from the screen's size at the time of the call, so a changed size needs another
// call. On 1000 by 600 the box lies at 240, 215, the name field at y 250, and the two buttons at y
// 490 with 20 between them around the middle.
void LoginScreen::Layout() {
    const int W = screenManager->w;
    const int H = screenManager->h;
    cmdClearData->x = W - cmdClearData->w - 10;
    cmdClearData->y = H - cmdClearData->h - 10;
    tfUser->x = W / 2 - tfUser->w / 2;
    tfPass->x = W / 2 - tfPass->w / 2;
    cmdLogin->x = W / 2 - cmdLogin->w - 10;
    cmdRegister->x = W / 2 + 10;
    h = 250;
    w = 520;
    // 260 is half of the width set above, so the two must change together.
    x = W / 2 - 260;
    y = H / 2 - 85;
    tfUser->y = H / 2 - 50;
    // Hangs on the name field, which must be placed first. The gap is 30 as long as both fields
    // are equally high.
    tfPass->y = tfUser->y + tfPass->h + 30;
    cmdLogin->y = y + h + 25;
    cmdRegister->y = y + h + 25;
    // Paint draws the name picture from x 20, so 25 leaves a gap of 5 between it and the button.
    cmdSelectServer->x = Image::getImageWidth(imgNameServer) + 25;
    cmdSelectServer->y = 20;
}

void LoginScreen::LoadRememberedLogin() {
    // A missing record leaves its field as it was.
    if (auto user = Rms::LoadString(USERNAME_RECORD)) tfUser->SetText(*user);
    // The record store keeps the password sealed; it opens only here.
    if (auto pass = Rms::LoadString(Rms::PASSWORD_RECORD)) tfPass->SetText(*pass);
}

void LoginScreen::SwitchToMe() {
    // With both fields unfocused, KeyPress hands typed keys to neither until a field is chosen.
    tfUser->isFocus = false;
    tfPass->isFocus = false;
    MyScreen::SwitchToMe();
    SoundMn::playSoundBgr();
}

void LoginScreen::Update() {
    tfUser->Update();
    tfPass->Update();
    // An attempt waiting for its answer keeps the loading flag set; a second one would queue a
    // second login and replace the own player in the middle of the first.
    const GameScreen* game = screenManager->gameScreen.get();
    // All conditions must hold on the very tick that is a multiple of 200. If a dialog is open on
    // tick 400, the next chance is tick 600, not the tick on which it closes.
    if (game && game->isAutoLogin && !IsDialogOrMenuShown() && TablesCurrent() && !Player::isLoadingMap &&
        Canvas::gameTick % AUTO_LOGIN_TICKS == 0)
        DoLogin();
}

std::u16string LoginScreen::ChosenServerName() {
    const ServerManager* servers = ServerManager::instance;
    if (!servers) return {};
    const int index = servers->indexServer;
    // An index outside the list gives an empty name, so Paint then shows the label alone.
    if (index < 0 || index >= static_cast<int>(servers->servers.size())) return {};
    return servers->servers[static_cast<size_t>(index)].name;
}

void LoginScreen::Paint(MyGraphics& g) {
    screenManager->PaintBackground(g);
    // Under a dialog or menu only the background is drawn and the whole form stays hidden.
    if (IsDialogOrMenuShown()) return;
    const int W = screenManager->w;
    // The logo's bottom edge and the popup's top edge share y - 30, so moving one without the
    // other opens a gap or an overlap.
    g.DrawImage(screenManager->imgLogo, W / 2, y - 30, MyGraphics::BOTTOM | MyGraphics::HCENTER);
    g.DrawImage(imgPopupLogin, W / 2, y - 30, MyGraphics::TOP | MyGraphics::HCENTER);
    cmdLogin->Paint(g);
    cmdRegister->Paint(g);
    tfUser->Paint(g);
    tfPass->Paint(g);
    g.DrawImage(imgNameServer, 20, cmdSelectServer->y, MyGraphics::TOP | MyGraphics::LEFT);
    cmdSelectServer->Paint(g);
    cmdClearData->Paint(g);
    if (MyFont::text_blue)
        MyFont::text_blue->DrawString(g, u"Máy chủ: " + ChosenServerName(), 40, cmdSelectServer->y + 16, 0);
    // Drawn last so that it lies over the form, in the same state in which the input handlers
    // return early.
    if (FetchingTables()) screenManager->PaintLoading(g);
}

// The point is passed to each control in turn with no early exit, so controls that overlap would
// each receive it.
void LoginScreen::PointerClicked(int px, int py) {
    if (FetchingTables()) return;
    cmdLogin->PointerClicked(px, py);
    cmdRegister->PointerClicked(px, py);
    tfUser->PointerClicked(px, py);
    tfPass->PointerClicked(px, py);
    cmdSelectServer->PointerClicked(px, py);
    cmdClearData->PointerClicked(px, py);
}

// Only the buttons follow release and movement; the text fields get the click alone.
void LoginScreen::PointerReleased(int px, int py) {
    if (FetchingTables()) return;
    cmdLogin->PointerReleased(px, py);
    cmdRegister->PointerReleased(px, py);
    cmdSelectServer->PointerReleased(px, py);
    cmdClearData->PointerReleased(px, py);
}

void LoginScreen::PointerMove(int px, int py) {
    if (FetchingTables()) return;
    cmdLogin->PointerMove(px, py);
    cmdRegister->PointerMove(px, py);
    cmdSelectServer->PointerMove(px, py);
    cmdClearData->PointerMove(px, py);
}

// Return starts the login before the key is passed on to a focused field. Tab moves the focus
// first, so the field that has just gained it receives the key; with neither focused, Tab picks
// the name field.
void LoginScreen::KeyPress(int keyCode) {
    if (FetchingTables()) return;
    if (keyCode == MyKeyMap::RETURN && !IsDialogOrMenuShown()) DoLogin();
    if (keyCode == MyKeyMap::TAB && !IsDialogOrMenuShown()) {
        if (tfUser->isFocus) {
            tfUser->isFocus = false;
            tfPass->isFocus = true;
        } else {
            tfUser->isFocus = true;
            tfPass->isFocus = false;
        }
    }
    if (tfUser->isFocus)
        tfUser->KeyPress(keyCode);
    else if (tfPass->isFocus)
        tfPass->KeyPress(keyCode);
}

// True means only that Connect returned without throwing. Without a server manager false comes
// back with no dialog, unlike the failure below.
bool LoginScreen::ConnectToChosenServer() {
    if (!ServerManager::instance) return false;
    try {
        ServerManager::instance->Connect();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("connect: ") + e.what());
        InfoDlg::Hide();
        Overlays::StartDialogOk(PlayerText::maychutathoacmatsong);
        return false;
    }
}

// The name is checked before the password, so with both empty only the message for the name is
// shown.
void LoginScreen::DoLogin() {
    const std::u16string user = tfUser->GetText();
    const std::u16string pass = tfPass->GetText();
    if (user.empty()) {
        Overlays::StartDialogOk(PlayerText::userBlank);
        return;
    }
    if (pass.empty()) {
        Overlays::StartDialogOk(PlayerText::passwordBlank);
        return;
    }
    // Without the tables a login would enter a world the client cannot show: this connect only
    // fetches them again, and the login waits for the next press.
    const bool tables = TablesCurrent();
    // The connect runs in either case. If the tables were not current, even a successful one ends
    // here, with nothing sent or stored.
    if (!ConnectToChosenServer() || !tables) return;
    Service::Login(user, pass);
    Overlays::startWaitDlg();
    // Both values are stored right after the request is made, without looking at the answer, so a
    // pair that the server refuses is remembered too.
    Rms::SaveString(USERNAME_RECORD, user);
    Rms::SaveString(Rms::PASSWORD_RECORD, pass);
}

void LoginScreen::ShowServers() { screenManager->GetServerListScreen()->SwitchToMe(); }

// The dialogs opened here do not return an answer: their commands call this method again with
// their own ids. Wiping the data, for example, runs from ACTION_CLEAR_DATA through
// ACTION_CLEAR_DATA_YES to ACTION_QUIT.
void LoginScreen::Perform(int idAction, const ActionObject&) {
    Dialog& dialog = *DisplayManager::instance().dialog;
    switch (idAction) {
        case ACTION_LOGIN:
            DoLogin();
            break;
        case ACTION_REGISTER:
            DisplayManager::instance().StartDialogYesNo(
                u"Bạn có muốn đăng ký tài khoản tại đây không?\nChọn không để đi đến website đăng ký",
                std::make_shared<Command>(u"Có", this, ACTION_REGISTER_HERE),
                std::make_shared<Command>(u"Không", this, ACTION_REGISTER_ON_WEB));
            break;
        case ACTION_SELECT_SERVER:
            ShowServers();
            break;
        case ACTION_REGISTER_HERE:
            dialog.Close();
            // Made on the first visit and then kept by the screen manager, so later visits use the
            // same screen.
            if (!screenManager->registerScreen)
                screenManager->registerScreen = std::make_shared<RegisterScreen>(screenManager);
            screenManager->registerScreen->SwitchToMe();
            break;
        case ACTION_REGISTER_ON_WEB:
            dialog.Close();
            engine::Platform::OpenUrl(GameSettings::LinkRegister());
            break;
        case ACTION_CLEAR_DATA:
            DisplayManager::instance().StartDialogYesNo(
                u"Bạn có muốn xóa dữ liệu tạm thời của trò chơi không?",
                std::make_shared<Command>(u"Có", this, ACTION_CLEAR_DATA_YES),
                std::make_shared<Command>(u"Không", this, ACTION_CLEAR_DATA_NO));
            break;
        case ACTION_CLEAR_DATA_YES:
            // The sealed password is one of the records, so it goes too.
            Rms::ClearAll();
            // The one button offered leads to ACTION_QUIT, so the game ends after the wipe instead
            // of running on with values it has already read.
            DisplayManager::instance().StartDialogOk(u"Vui lòng khởi động lại trò chơi",
                                                     std::make_shared<Command>(u"OK", this, ACTION_QUIT));
            break;
        case ACTION_CLEAR_DATA_NO:
            dialog.Close();
            break;
        case ACTION_QUIT:
            dialog.Close();
            GameQuit::Quit("clear-data");
            break;
        default:
            break;
    }
}
