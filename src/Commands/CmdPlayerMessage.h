#pragma once
// One private-chat partner: a small button with the partner's name over the conversation with
// that partner (both directions, in arrival order, the newest kMaxMessages kept) and its unread
// mark.
#include <memory>
#include <vector>

#include "Commands/Command.h"
#include "Commands/ShownCharacter.h"

class CmdMessage;
class CmdPlayerMessage : public Command {
public:
    static constexpr size_t kMaxMessages = 100;

    CmdPlayerMessage(IActionListener* listener, int action, ShownPlayer player);

    void Paint(MyGraphics& g) override;
    // Appends a message, dropping the oldest beyond kMaxMessages.
    void AddMessage(std::shared_ptr<CmdMessage> message);

    ShownPlayer player;
    std::vector<std::shared_ptr<CmdMessage>> messages;
    bool isNew = true;
};
