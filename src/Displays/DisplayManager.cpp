/*
 * Fills one shared modal dialog and handles the presses of the buttons made here. The text-only
 * starters build commands that name this object as listener, with the action ids that Perform
 * handles. Perform hides InfoDlg and closes the dialog first, and only then sends a yes/no answer.
 */
#include "Displays/DisplayManager.h"

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Dialogs/Dialog.h"
#include "Dialogs/InfoDlg.h"
#include "Services/Service.h"

DisplayManager::DisplayManager() : dialog(std::make_shared<Dialog>()) {}

void DisplayManager::StartDialogOk(const std::u16string& info) {
    StartDialogOk(info, std::make_shared<Command>(PlayerText::OK, this, ACTION_CLOSE));
}

void DisplayManager::StartDialogOk(const std::u16string& info, std::shared_ptr<Command> command) {
    // A single button takes the third argument, the centre one; a yes/no pair takes the two around
    // it.
    dialog->SetInfo(info, nullptr, std::move(command), nullptr);
}

void DisplayManager::StartDialogYesNo(const std::u16string& info, const std::u16string& yes,
                                      const std::u16string& no) {
    StartDialogYesNo(info, std::make_shared<Command>(yes, this, ACTION_CONFIRM, 0),
                     std::make_shared<Command>(no, this, ACTION_CONFIRM, 1));
}

void DisplayManager::StartDialogYesNo(const std::u16string& info, std::shared_ptr<Command> yes,
                                      std::shared_ptr<Command> no) {
    dialog->SetInfo(info, std::move(yes), nullptr, std::move(no));
}

void DisplayManager::Perform(int actionId, const ActionObject& p) {
    switch (actionId) {
        case ACTION_CLOSE:
            InfoDlg::Hide();
            dialog->Close();
            break;
        case ACTION_CONFIRM: {
            InfoDlg::Hide();
            dialog->Close();
            // get_if gives null when p holds no int, so such a confirm closes the dialog and sends
            // nothing.
            const int* selection = std::get_if<int>(&p);
            if (selection) Service::ConfirmMenu(CONFIRM_MENU, *selection);
            break;
        }
        default:
            break;
    }
}
