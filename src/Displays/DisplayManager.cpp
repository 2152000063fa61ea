#include "Displays/DisplayManager.h"

#include "Dialogs/Dialog.h"

DisplayManager::DisplayManager() : dialog(std::make_shared<Dialog>()) {}
