/*
 * Puts OK messages into DisplayManager's single dialog and ties the wait cover to the backdrop
 * through one flag. startWaitDlg sets Player::isLoadingMap, and while that is set PaintBGGameScr
 * draws nothing.
 */
#include "Displays/Overlays.h"

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Networks/ServerManager.h"

void Overlays::StartDialogOk(const std::u16string& info) {
    StartDialogOk(info, std::make_shared<Command>(PlayerText::OK, okListener, 1));
}

void Overlays::StartDialogOk(const std::u16string& info, std::shared_ptr<Command> command) {
    // Shares the dialog with DisplayManager's own starters, so the two are never separate boxes.
    DisplayManager::instance().dialog->SetInfo(info, nullptr, std::move(command), nullptr);
}

void Overlays::startWaitDlg() {
    Player::isLoadingMap = true;
    // Watched, so that a server that never answers does not leave the cover up for good.
    if (ServerManager::instance) ServerManager::instance->AwaitAnswer();
}

void Overlays::PaintBGGameScr(MyGraphics& g) {
    if (Player::isLoadingMap) return;
    g.Reset();
    // The mask keeps the low 24 bits: 999999999 is 0x3B9AC9FF, which leaves 0x9AC9FF.
    g.SetColor(999999999 & 0xFFFFFF);
    g.FillRect(0, 0, w, h);
}
