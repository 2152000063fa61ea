/*
 * Makes a screen current while silencing sounds, and reports an open dialog or menu; the menu may
 * be null, the dialog must exist.
 */
#include "Screens/MyScreen.h"

#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Displays/Menu.h"
#include "Screens/ScreenManager.h"
#include "Sounds/SoundMn.h"
#include "Displays/Overlays.h"

void MyScreen::SwitchToMe() {
    ScreenManager::Instance().currentScreen = this;
    SoundMn::stopAll();
}

bool MyScreen::IsDialogOrMenuShown() {
    return DisplayManager::instance().dialog->isShow || (Overlays::menu && Overlays::menu->isShow);
}
