#pragma once
// A row of the ranking: its place, the character and a line about it.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class Player;

class CmdTop : public Command {
public:
    // A row on the shop-row pictures, sized from them; the first has no listener yet.
    CmdTop();
    CmdTop(IActionListener* listener, int action, ActionObject p);

    // The background, then "Top <place>: <name>" (green when online) over the description.
    void Paint(MyGraphics& g) override;

    int topId = 0;  // the position; shown from 1
    std::shared_ptr<Player> player;
    bool isOnline = false;
    std::u16string description;
};
