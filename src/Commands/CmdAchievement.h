#pragma once
// A row of the achievement list: its texts, its diamond reward, the progress and whether the
// reward was taken.
#include <string>

#include "Commands/Command.h"

class CmdAchievement : public Command {
public:
    int index = 0;
    std::u16string name;
    std::u16string description;
    int diamond = 0;
    int maxParam = 0;
    int param = 0;
    bool isReceive = false;
};
