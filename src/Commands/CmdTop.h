#pragma once
// A row of the ranking: its place, the character and a line about it.
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdTop : public Command {
public:
    int topId = 0;
    std::shared_ptr<Player> player;
    bool isOnline = false;
    std::u16string description;
};
