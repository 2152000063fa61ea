#pragma once
// A row of the travel destinations: the map it leads to and its place in the list.
#include "Commands/ActionObject.h"
#include <memory>

#include "Commands/Command.h"

class MapTemplate;

class CmdMap : public Command {
public:
    // A row on the shop-row pictures, sized from them; the first has no listener yet.
    CmdMap();
    CmdMap(IActionListener* listener, int action, ActionObject p);

    // The background, the destination picture, the map's name (marked when it is the previous
    // place, as the listening panel marks it) and its planet.
    void Paint(MyGraphics& g) override;

    int index = 0;
    std::shared_ptr<MapTemplate> mapTemplate;
};
