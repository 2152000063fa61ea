#pragma once
// A row of a team search: the team's id and its leader.
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdTeam : public Command {
public:
    int teamId = 0;
    std::shared_ptr<Player> player;
    std::u16string name;
    bool isOnline = false;
    std::u16string description;
};
