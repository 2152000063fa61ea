#pragma once
// A HUD button that, held for over a second, opens the panel on the players of the map instead
// of performing its own action; a shorter press acts on release as any button does.
#include "Commands/ActionObject.h"
#include <cstdint>
#include <string>

#include "Commands/Command.h"

class CmdChangeFocus : public Command {
public:
    static constexpr int64_t kHoldMillis = 1000;

    CmdChangeFocus(const std::string& image, const std::string& imageFocus, const std::string& imageClick,
                   IActionListener* listener, int action, ActionObject p = {});

    void Paint(MyGraphics& g) override;
    // The plain box test (no camera, no anchor); stamps the start of a new press.
    bool PointerClicked(int px, int py) override;

    // When the current press began, in milliseconds since 1970 UTC.
    int64_t timeClick = 0;
};
