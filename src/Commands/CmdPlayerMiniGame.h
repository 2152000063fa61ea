#pragma once
// A row of the mini-game hosts: the host's place, the host and a line about the game.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdPlayerMiniGame : public Command {
public:
    // A row on the shop-row pictures, sized from them; the first has no listener yet. The
    // object is the host's player id.
    CmdPlayerMiniGame();
    CmdPlayerMiniGame(IActionListener* listener, int action, ActionObject p);

    // The background, then "<place>: <name>" (green when online) over the description.
    void Paint(MyGraphics& g) override;

    int id = 0;  // the position; shown from 1
    std::shared_ptr<Player> player;
    bool isOnline = false;
    std::u16string description;
};
