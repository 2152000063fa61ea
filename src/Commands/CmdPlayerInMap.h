#pragma once
// A row of the players-in-map list: the numbered name and level, the clan and the PK or flag
// mark of one player of the map. The row keeps the player's id and looks the player up on the
// map at every paint, so a player who has left shows as an empty row.
#include "Commands/ActionObject.h"
#include <memory>

#include "Commands/Command.h"

class Player;
class MapScene;

class CmdPlayerInMap : public Command {
public:
    // Icon of a player in PK state 2, whatever its flag.
    static constexpr int kIconPk = 77;

    CmdPlayerInMap(const std::shared_ptr<Player>& player, int index, IActionListener* listener, int action,
                   ActionObject p, const MapScene* game);

    void Paint(MyGraphics& g) override;
    // The player while still on the map, else null.
    std::shared_ptr<Player> GetPlayer() const;
    // The mark's icon id, -1 for none (a flag outside the table shows none).
    static int MarkIcon(const Player& player);

    int playerId = 0;
    int index = 0;

private:
    const MapScene* game = nullptr;  // not owned; the game screen, which lives for the whole run
};
