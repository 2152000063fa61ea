#pragma once
// A row of the achievements: its texts, its diamond reward, the progress and whether the reward
// was taken.
#include "Commands/ActionObject.h"
#include <string>

#include "Commands/Command.h"

class CmdAchievement : public Command {
public:
    // A row on the achievement picture, sized from it; the first has no listener yet.
    CmdAchievement();
    CmdAchievement(IActionListener* listener, int action, ActionObject p);

    // The texts with the progress, then the button: "Đã nhận" once taken, else the reward.
    void Paint(MyGraphics& g) override;

    int index = 0;  // the position + 1
    std::u16string name;
    std::u16string description;
    int diamond = 0;
    int param = 0;
    int maxParam = 0;
    bool isReceive = false;
};
