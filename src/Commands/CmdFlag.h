#pragma once
// A PK-flag row: the flag's name over its bonus line.
#include "Commands/ActionObject.h"
#include <string>

#include "Commands/Command.h"

class CmdFlag : public Command {
public:
    CmdFlag(IActionListener* listener, int action, ActionObject p);

    void Paint(MyGraphics& g) override;

    std::u16string name;
    std::u16string description;
};
