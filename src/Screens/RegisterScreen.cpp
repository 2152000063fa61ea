/*
 * Runs the registration form: the constructor makes three text fields and two buttons and places
 * them once from the screen size. The buttons are made with this screen as their listener, and
 * Perform turns their action numbers into DoRegister or the return to the login screen. Keys reach
 * just the field holding the focus, while pointer events are offered to the buttons first.
 * DoRegister checks the fields, connects, and only then sends the request.
 */
#include "Screens/RegisterScreen.h"

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Commons/MyKeyMap.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/TextField.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/PictureCache.h"
#include "Displays/Overlays.h"

namespace {

constexpr const char* kFieldImage = "MainImages/Logins/input_login";

// The three fields share one background picture and differ in caption and type.
std::shared_ptr<TextField> Field(const std::u16string& caption, int type) {
    auto field = std::make_shared<TextField>(kFieldImage);
    field->name = caption;
    field->type = type;
    return field;
}

}  // namespace

RegisterScreen::RegisterScreen(ScreenManager* screenManager) : MyScreen(screenManager) {
    txtUsername = Field(PlayerText::username, TextField::TYPE_USERNAME);
    txtPassword = Field(PlayerText::password, TextField::TYPE_PASSWORD);
    // An e-mail field: telex would rewrite an address ("yahoo" into "yahô").
    txtEmail = Field(PlayerText::email, TextField::TYPE_EMAIL);
    const int W = screenManager->w;
    const int H = screenManager->h;
    w = 520;
    h = 370;
    // 260 is half of w, which centres the box: a screen 1280 wide gives 640 - 260 = 380. A new w
    // or h needs the 260 here, or the 185 used below, changed with it.
    x = W / 2 - 260;
    y = (H / 2 - 185) + 40;
    imgPopupRegister = PictureCache::Load("MainImages/RegisterScreens/img_bgr_reg");
    cmdRegister = std::make_shared<Command>(PlayerText::register_, this, ACTION_REGISTER);
    cmdRegister->image = PictureCache::Load("MainImages/Logins/btn_login");
    cmdRegister->imageClick = PictureCache::Load("MainImages/Logins/btn_login_click");
    cmdRegister->imageFocus = PictureCache::Load("MainImages/Logins/btn_login_focus");
    cmdCancel = std::make_shared<Command>("MainImages/Logins/btn_register", "MainImages/Logins/btn_register_focus",
                                          "MainImages/Logins/btn_register_click", u"Hủy", this, ACTION_CANCEL);

    // The e-mail field is centred by its own width and lends its x to the other two, so all three
    // share a left edge.
    txtEmail->x = W / 2 - txtEmail->w / 2;
    txtUsername->x = txtEmail->x;
    txtPassword->x = txtEmail->x;
    // Register is set back by its own width and cancel is not, which leaves 20 pixels between them
    // around the middle.
    cmdRegister->x = W / 2 - cmdRegister->w - 10;
    cmdCancel->x = W / 2 + 10;
    // Start of the stack: each later field stands 30 below the bottom of the one before, so the
    // order of these lines matters. With H = 720 this is 360 - 185 + 75 = 250.
    txtEmail->y = (H / 2 - 185) + 75;
    txtUsername->y = txtEmail->y + txtEmail->h + 30;
    txtPassword->y = txtUsername->y + txtUsername->h + 30;
    cmdRegister->y = y + h - 10;
    cmdCancel->y = y + h - 10;
}

RegisterScreen::~RegisterScreen() = default;

void RegisterScreen::SwitchToMe() {
    // With no field focused, KeyPress has nowhere to pass a typed key; a first Tab then picks the
    // e-mail field.
    txtUsername->isFocus = false;
    txtPassword->isFocus = false;
    txtEmail->isFocus = false;
    MyScreen::SwitchToMe();
    SoundMn::playSoundBgr();
}

void RegisterScreen::Update() {
    txtUsername->Update();
    txtPassword->Update();
    txtEmail->Update();
}

void RegisterScreen::Paint(MyGraphics& g) {
    screenManager->PaintBackground(g);
    if (IsDialogOrMenuShown()) return;
    const int W = screenManager->w;
    g.DrawImage(screenManager->imgLogo, W / 2, y - 30, MyGraphics::BOTTOM | MyGraphics::HCENTER);
    g.DrawImage(imgPopupRegister, W / 2, y - 30, MyGraphics::TOP | MyGraphics::HCENTER);
    cmdRegister->Paint(g);
    cmdCancel->Paint(g);
    txtEmail->Paint(g);
    txtUsername->Paint(g);
    txtPassword->Paint(g);
}

void RegisterScreen::PointerClicked(int px, int py) {
    // A click taken by a button stops here and leaves the focus alone. Otherwise all three fields
    // see it, including those not hit.
    if (cmdRegister->PointerClicked(px, py) || cmdCancel->PointerClicked(px, py)) return;
    txtUsername->PointerClicked(px, py);
    txtPassword->PointerClicked(px, py);
    txtEmail->PointerClicked(px, py);
}

void RegisterScreen::PointerReleased(int px, int py) {
    if (!cmdRegister->PointerReleased(px, py)) cmdCancel->PointerReleased(px, py);
}

void RegisterScreen::PointerMove(int px, int py) {
    if (!cmdRegister->PointerMove(px, py)) cmdCancel->PointerMove(px, py);
}

void RegisterScreen::KeyPress(int keyCode) {
    if (keyCode == MyKeyMap::TAB && !IsDialogOrMenuShown()) {
        // E-mail, then account name, then password, then e-mail again.
        TextField* next = txtEmail->isFocus ? txtUsername.get() : txtUsername->isFocus ? txtPassword.get() : txtEmail.get();
        // next is one of the three fields, so exactly one ends up focused.
        txtEmail->isFocus = next == txtEmail.get();
        txtUsername->isFocus = next == txtUsername.get();
        txtPassword->isFocus = next == txtPassword.get();
    }
    // Runs after a Tab too, so the newly focused field also receives that Tab key.
    for (TextField* field : {txtEmail.get(), txtUsername.get(), txtPassword.get()}) {
        if (field->isFocus) {
            field->KeyPress(keyCode);
            break;
        }
    }
}

void RegisterScreen::DoRegister() {
    if (txtEmail->GetText().empty()) {
        Overlays::StartDialogOk(PlayerText::emailBlank);
        return;
    }
    if (txtUsername->GetText().empty()) {
        Overlays::StartDialogOk(PlayerText::userBlank);
        return;
    }
    if (txtPassword->GetText().empty()) {
        Overlays::StartDialogOk(PlayerText::passwordBlank);
        return;
    }
    // Connecting comes after the checks, so an incomplete form opens no connection; on false
    // neither the request nor the wait box follows.
    if (!LoginScreen::ConnectToChosenServer()) return;
    Service::Register(txtEmail->GetText(), txtUsername->GetText(), txtPassword->GetText());
    Overlays::startWaitDlg();
}

void RegisterScreen::Perform(int idAction, const ActionObject&) {
    switch (idAction) {
        case ACTION_REGISTER:
            DoRegister();
            break;
        case ACTION_CANCEL:
            if (screenManager->loginScreen) screenManager->loginScreen->SwitchToMe();
            break;
        default:
            break;
    }
}
