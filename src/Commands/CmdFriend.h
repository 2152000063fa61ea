#pragma once
// A row of the friend or enemy list: the character it names and whether it is online.
#include <memory>

#include "Commands/Command.h"

class Player;

class CmdFriend : public Command {
public:
    std::shared_ptr<Player> player;
    bool isOnline = false;
};
