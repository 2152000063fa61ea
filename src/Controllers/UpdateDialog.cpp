/*
 * Shows a message whose OK button comes back to the one listener here, which closes the dialog,
 * opens the web page and quits.
 */
#include "Controllers/UpdateDialog.h"

#include <memory>

#include "Commands/Command.h"
#include "Commons/GameQuit.h"
#include "Commons/PlayerText.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Displays/Overlays.h"
#include "Engine/Platform.h"
#include "Networks/ServerManager.h"

namespace {
// The dialog's button holds a plain pointer: one listener for the whole run.
UpdateDialog gListener;
}  // namespace

void UpdateDialog::StartOKDlgOpenUrl(const std::u16string& info) {
    Overlays::StartDialogOk(info, std::make_shared<Command>(PlayerText::OK, &gListener, ACTION_OPEN_URL));
}

void UpdateDialog::Perform(int idAction, const ActionObject&) {
    if (idAction != ACTION_OPEN_URL) return;
    // Quitting comes last, so the page has been asked for before the game starts to end.
    DisplayManager::instance().dialog->Close();
    engine::Platform::OpenUrl(ServerManager::LINKWEB());
    GameQuit::Quit("the update dialog: this version may not play");
}
