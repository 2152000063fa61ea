#include "Screens/LoginScreen.h"

#include "Screens/ScreenManager.h"
#include "Sounds/SoundMn.h"

void LoginScreen::Paint(MyGraphics& g) { screenManager->PaintBackground(g); }

void LoginScreen::SwitchToMe() {
    MyScreen::SwitchToMe();
    SoundMn::playSoundBgr();
}
