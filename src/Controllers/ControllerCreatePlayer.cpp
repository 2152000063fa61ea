// The start of character creation: the account has no character yet.
#include <memory>

#include "Controllers/Controller.h"
#include "Entites/Player.h"
#include "Screens/CreatePlayerScreen.h"
#include "Screens/ScreenManager.h"

void Controller::StartCreatePlayerScreen(Message&) {
    if (!screenManager) return;
    // Made on the first creation of the run and kept, with the hero and name last chosen.
    if (!screenManager->createPlayerScreen)
        screenManager->createPlayerScreen = std::make_shared<CreatePlayerScreen>(screenManager);
    screenManager->createPlayerScreen->SwitchToMe();
    Player::isLoadingMap = false;
}
