#pragma once
// A row of the list of teams looking for members: the team, its leader and how full it is.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdTeam : public Command {
public:
    // A row on the shop-row pictures, sized from them.
    CmdTeam();
    CmdTeam(IActionListener* listener, int action, ActionObject p);

    // The row's background; with a player, the gender picture, "name (lvN)" and the second line.
    void Paint(MyGraphics& g) override;

    int teamId = 0;
    std::shared_ptr<Player> player;
    std::u16string name;
    std::u16string description;
    bool isOnline = false;
};
