#pragma once
// A row of the team list: the member it shows. The character painter reads the member's id to
// colour team members' names.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdTeamMember : public Command {
public:
    // A row on the shop-row pictures, sized from them.
    CmdTeamMember();
    explicit CmdTeamMember(std::shared_ptr<Player> member);
    CmdTeamMember(IActionListener* listener, int action, ActionObject p);

    // The row's background; with a player, the gender picture, "name (lvN)" and the second line.
    void Paint(MyGraphics& g) override;

    std::shared_ptr<Player> player;
    // The line under the member's name.
    std::u16string description;
};
