#pragma once
// The login screen: account name and password, the login and registration buttons, the server
// line with its button to the server list, and the button that wipes the stored data. It takes
// no input while the data tables are on their way over a connection. The last account name and
// the password (kept sealed by the record store) fill the fields when it is made.
#include <memory>

#include "Commands/IActionListener.h"
#include "Screens/MyScreen.h"

class Command;
class Image;
class TextField;

class LoginScreen : public MyScreen, public IActionListener {
public:
    static constexpr int ACTION_LOGIN = 1;
    static constexpr int ACTION_REGISTER = 2;
    static constexpr int ACTION_SELECT_SERVER = 3;
    static constexpr int ACTION_REGISTER_HERE = 5;
    static constexpr int ACTION_REGISTER_ON_WEB = 6;
    static constexpr int ACTION_CLEAR_DATA = 7;
    static constexpr int ACTION_CLEAR_DATA_YES = 8;
    static constexpr int ACTION_CLEAR_DATA_NO = 9;
    static constexpr int ACTION_QUIT = 10;
    // Game ticks between two attempts of the auto-login.
    static constexpr int AUTO_LOGIN_TICKS = 200;
    static constexpr const char* USERNAME_RECORD = "username";

    explicit LoginScreen(ScreenManager* screenManager);
    ~LoginScreen() override;

    void Update() override;
    void Paint(MyGraphics& g) override;
    // Decodes the pictures its first frame draws off the main thread, ahead of that frame.
    void DecodeAhead() const;
    // Unfocuses both fields, becomes current, then starts the background music.
    void SwitchToMe() override;
    void KeyPress(int keyCode) override;
    void PointerClicked(int x, int y) override;
    void PointerReleased(int x, int y) override;
    void PointerMove(int x, int y) override;
    void Perform(int idAction, const ActionObject& p) override;

    // Sends the login for the typed name and password and remembers both; an empty field shows
    // its message and sends nothing. While a table is not current it only connects, so that the
    // tables are fetched again first.
    void DoLogin();
    // Switches to the server list, made on first use.
    void ShowServers();
    // The name shown on the server line: the chosen server's, empty when there is none.
    static std::u16string ChosenServerName();
    // Starts connecting to the chosen server unless connected. With no server to connect to the
    // wait box goes again, the player is told, and false comes back.
    static bool ConnectToChosenServer();

    std::shared_ptr<TextField> tfUser;
    std::shared_ptr<TextField> tfPass;
    std::shared_ptr<Command> cmdLogin;
    std::shared_ptr<Command> cmdRegister;
    std::shared_ptr<Command> cmdSelectServer;
    std::shared_ptr<Image> imgPopupLogin;
    std::shared_ptr<Command> cmdClearData;
    // The login box.
    int w = 520;
    int h = 250;
    int x = 0;
    int y = 0;
    std::shared_ptr<Image> imgNameServer;

private:
    void Layout();
    void LoadRememberedLogin();
};
