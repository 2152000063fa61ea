/*
 * Binds the network side to the game by passing each call on to Service, the screen manager or one
 * of the class-level boxes. UseSession installs a world and a session in Service, and
 * ReleaseSession takes both away again. The screen queries and ShowServerList accept a null screen
 * manager, while MakeDispatcher hands the pointer on unchecked to the new Controller.
 */
#include "Controllers/GameServerLinks.h"

#include "Controllers/Controller.h"
#include "Controllers/GameServiceWorld.h"
#include "Dialogs/InfoDlg.h"
#include "Displays/Overlays.h"
#include "Entites/Player.h"
#include "Screens/ScreenManager.h"
#include "Screens/ServerListScreen.h"
#include "Screens/SessionReset.h"
#include "Screens/SplashScreen.h"
#include "Services/Service.h"

std::shared_ptr<MessageHandler> GameServerLinks::MakeDispatcher() { return std::make_shared<Controller>(screenManager); }

void GameServerLinks::UseSession(std::shared_ptr<Session> session) {
    // The world goes in first, so Service does not hold the new session without a world to read.
    Service::world = std::make_shared<GameServiceWorld>();
    Service::session = std::move(session);
}

void GameServerLinks::ReleaseSession(const std::shared_ptr<Session>& session) {
    // A late release must not tear down a successor: if A is released after UseSession(B), the
    // pointers differ, and B and its world stay.
    if (Service::session != session) return;
    Service::session.reset();
    Service::world.reset();
}

void GameServerLinks::AskForTable(int index) { Service::UpdateData(index); }

bool GameServerLinks::OnServerList() const {
    if (!screenManager || !screenManager->currentScreen) return false;
    // A list screen that does not exist yet gives null here, which cannot equal the non-null
    // currentScreen, so the answer is false.
    return screenManager->currentScreen == static_cast<MyScreen*>(screenManager->serverListScreen.get());
}

bool GameServerLinks::OnSplash() const {
    if (!screenManager || !screenManager->currentScreen) return false;
    return screenManager->currentScreen == static_cast<MyScreen*>(screenManager->splashScreen.get());
}

void GameServerLinks::ShowServerList() {
    if (screenManager) screenManager->GetServerListScreen()->SwitchToMe();
}

void GameServerLinks::EndSession() { SessionReset::EndSession(); }
void GameServerLinks::ShowWait() { InfoDlg::ShowWait(); }
void GameServerLinks::HideWait() { InfoDlg::Hide(); }
void GameServerLinks::ShowMessage(const std::u16string& text) { Overlays::StartDialogOk(text); }
bool GameServerLinks::IsLoading() const { return Player::isLoadingMap.load(); }
