#pragma once
// A small text button on the shared mini pictures: the panel's upgrade and trade buttons, the
// team, clan and friend tabs' buttons and the detail pop-up's action buttons.
#include "Commands/ActionObject.h"
#include <string>

#include "Commands/Command.h"

class CmdMini : public Command {
public:
    // Size when the mini picture is missing.
    static constexpr int kMissingWidth = 130;
    static constexpr int kMissingHeight = 40;

    CmdMini() = default;
    CmdMini(const std::u16string& caption, IActionListener* listener, int action, ActionObject p = {});

    void Paint(MyGraphics& g) override;
};
