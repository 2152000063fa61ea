#include "Screens/MyScreen.h"

#include "Screens/ScreenManager.h"
#include "Sounds/SoundMn.h"

void MyScreen::SwitchToMe() {
    ScreenManager::Instance().currentScreen = this;
    SoundMn::stopAll();
}
