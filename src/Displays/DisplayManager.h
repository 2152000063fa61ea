#pragma once
// Owner of the one modal dialog and its usual starters: an OK message, a yes/no question whose
// answer goes to the server, and dialogs with buttons supplied by the caller.
#include <memory>
#include <string>

#include "Commands/IActionListener.h"
#include "Commons/SingleInstance.h"

class Command;
class Dialog;

class DisplayManager : public SingleInstance<DisplayManager>, public IActionListener {
public:
    // Action ids of the manager's own buttons.
    static constexpr int ACTION_CLOSE = 1;
    static constexpr int ACTION_CONFIRM = 2;
    // The server's menu number that answers a yes/no question.
    static constexpr int CONFIRM_MENU = 9;

    DisplayManager();

    void StartDialogOk(const std::u16string& info);
    void StartDialogOk(const std::u16string& info, std::shared_ptr<Command> command);
    // Yes answers 0 and no answers 1 to the server.
    void StartDialogYesNo(const std::u16string& info, const std::u16string& yes, const std::u16string& no);
    void StartDialogYesNo(const std::u16string& info, std::shared_ptr<Command> yes, std::shared_ptr<Command> no);
    void Perform(int actionId, const ActionObject& p) override;

    std::shared_ptr<Dialog> dialog;
};
