#pragma once
// One chat message row: its sender and its text. The world-chat banner reads both; the panel's
// chat lists paint and click the same rows.
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdMessage : public Command {
public:
    CmdMessage(IActionListener* listener, int action, std::shared_ptr<Player> player, std::u16string message);

    std::shared_ptr<Player> player;
    std::u16string message;
};
