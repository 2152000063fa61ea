#pragma once
// A row of the area list: the area's number, its population and teams, and whether it is full.
#include "Commands/ActionObject.h"

#include "Commands/Command.h"

class CmdArea : public Command {
public:
    // A row on the shop-row pictures, sized from them; the first has no listener yet.
    CmdArea();
    CmdArea(IActionListener* listener, int action, ActionObject p);

    // The background, the area square with its number, then the population and team lines.
    void Paint(MyGraphics& g) override;

    int areaId = 0;
    int numPlayer = 0;
    int maxPlayer = 0;
    int numTeam = 0;
    bool isColorRed = false;
};
