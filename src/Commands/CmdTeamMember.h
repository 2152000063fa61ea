#pragma once
// A row of the team list: the member it shows. The character painter reads the member's id to
// colour team members' names.
#include <memory>

#include "Commands/Command.h"

class Player;

class CmdTeamMember : public Command {
public:
    CmdTeamMember() = default;
    explicit CmdTeamMember(std::shared_ptr<Player> member) : player(std::move(member)) {}

    std::shared_ptr<Player> player;
};
