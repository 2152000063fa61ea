#pragma once
// A row of the achievements: its progress and whether its reward was taken.
#include <string>

#include "Commands/Command.h"

class CmdAchievement : public Command {
public:
    int index = 0;
    std::u16string name;
    std::u16string description;
    int diamond = 0;
    int param = 0;
    int maxParam = 0;
    bool isReceive = false;
};
