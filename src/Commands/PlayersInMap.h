#pragma once
// What a row of the players-in-map list needs of the game screen: a player still on the map, by
// id. The game screen implements it, so the row never holds the player nor reaches up for the
// screen.
#include <memory>

class Player;

class PlayersInMap {
public:
    virtual ~PlayersInMap() = default;
    // The player of that id on the map, or null once he has left.
    virtual std::shared_ptr<Player> FindPlayerInMap(int playerId) const = 0;
};
