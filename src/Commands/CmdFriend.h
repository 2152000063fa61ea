#pragma once
// A row of the friend or the enemy list: the character it names and whether that one is online.
// The panel's actions read the row's character; the list tab paints the row.
#include "Commands/ActionObject.h"
#include <memory>

#include "Commands/Command.h"

class Player;

class CmdFriend : public Command {
public:
    CmdFriend() = default;
    // A row on the item-row pictures, sized from them.
    CmdFriend(IActionListener* listener, int action, ActionObject p);

    void Paint(MyGraphics& g) override;

    std::shared_ptr<Player> player;
    bool isOnline = false;
};
