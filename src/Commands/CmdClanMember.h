#pragma once
// A member row of the own clan: who the member is, the member's role and contribution.
#include <cstdint>
#include <string>

#include "Commands/Command.h"

class CmdClanMember : public Command {
public:
    int playerId = 0;
    // 0 leader, 1 deputy, 2 member.
    int roleId = 0;
    std::u16string name;
    int gender = 0;
    int64_t power = 0;
    int point = 0;
    int pointDay = 0;
    bool isOnline = false;
    std::u16string joinTime;
};
