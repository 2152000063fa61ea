#pragma once
// A row of the mission gifts: its texts and a button labelled by what the gift allows.
#include "Commands/ActionObject.h"
#include <string>

#include "Commands/Command.h"

class CmdGift : public Command {
public:
    // A row on the achievement picture, sized from it; the first has no listener yet.
    CmdGift();
    CmdGift(IActionListener* listener, int action, ActionObject p);

    // The texts, then the button: "Đã nhận" (2), "Nhận" (1) or "Xem".
    void Paint(MyGraphics& g) override;
    static std::u16string ButtonLabel(int type);

    int index = 0;  // the position + 1
    std::u16string name;
    std::u16string description;
    int type = 0;
};
