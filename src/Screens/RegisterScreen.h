#pragma once
// Account registration: e-mail address, account name and password, sent to the chosen server.
// The server answers with a dialog; the cancel button returns to the login screen.
#include <memory>

#include "Commands/IActionListener.h"
#include "Screens/MyScreen.h"

class Command;
class Image;
class TextField;

class RegisterScreen : public MyScreen, public IActionListener {
public:
    static constexpr int ACTION_REGISTER = 1;
    static constexpr int ACTION_CANCEL = 2;

    explicit RegisterScreen(ScreenManager* screenManager);
    ~RegisterScreen() override;

    void Update() override;
    void Paint(MyGraphics& g) override;
    // Unfocuses the three fields, becomes current, then starts the background music.
    void SwitchToMe() override;
    void KeyPress(int keyCode) override;
    void PointerClicked(int x, int y) override;
    void PointerReleased(int x, int y) override;
    void PointerMove(int x, int y) override;
    void Perform(int idAction, const ActionObject& p) override;

    // Checks e-mail, account name and password in that order (the first empty one shows its
    // message and nothing is sent), then sends the registration.
    void DoRegister();

    std::shared_ptr<TextField> txtUsername;
    std::shared_ptr<TextField> txtPassword;
    std::shared_ptr<TextField> txtEmail;
    // The form box.
    int w = 520;
    int h = 370;
    int x = 0;
    int y = 0;
    std::shared_ptr<Image> imgPopupRegister;
    std::shared_ptr<Command> cmdRegister;
    std::shared_ptr<Command> cmdCancel;
};
