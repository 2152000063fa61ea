#include "Screens/GameScreen.h"

#include "Controllers/Controller.h"
#include "Entites/Player.h"
#include "InputCustoms/GamePad.h"
#include "Services/Service.h"

GameScreen::GameScreen(ScreenManager* screenManager)
    : MyScreen(screenManager), gamePad(std::make_shared<GamePad>()) {}

void GameScreen::Update() {
    if (lockTick > 0) {
        --lockTick;
        if (lockTick == 0) Controller::isStopReadMessage = false;
    }
}

void GameScreen::Paint(MyGraphics&) {}

void GameScreen::SwitchToMe() {
    Player::isLoadingMap = false;
    Service::FinishLoadMap();
    MyScreen::SwitchToMe();
}
