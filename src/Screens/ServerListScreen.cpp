#include "Screens/ServerListScreen.h"

#include "Screens/ScreenManager.h"
#include "Sounds/SoundMn.h"

void ServerListScreen::Paint(MyGraphics& g) { screenManager->PaintBackground(g); }

void ServerListScreen::SwitchToMe() {
    MyScreen::SwitchToMe();
    SoundMn::playSoundBgr();
}
