#pragma once
// The characters of the map as a list row finds them again by id: the scene answers it, so a row
// shows a character only while it is still on the map.
#include "Commands/ShownCharacter.h"

class MapPlayers {
public:
    virtual ~MapPlayers() = default;
    // The other character of that id on the map, null when none is there.
    virtual ShownPlayer FindShownPlayer(int playerId) const = 0;
};
