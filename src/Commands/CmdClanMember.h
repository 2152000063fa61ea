#pragma once
// A row of the own clan's member list: who the member is, the role, the merit and whether the
// member is online.
#include "Commands/ActionObject.h"
#include <cstdint>
#include <string>

#include "Commands/Command.h"

class CmdClanMember : public Command {
public:
    // A row on the clan-member pictures, sized from them.
    CmdClanMember();
    CmdClanMember(IActionListener* listener, int action, ActionObject p);

    // The background, the gender picture, the role, name, level and power, then the merit line.
    void Paint(MyGraphics& g) override;
    // "Bang chủ: " for the leader, "Bang phó: " for a deputy, nothing for the others.
    static std::u16string RolePrefix(int roleId);

    int playerId = 0;
    int roleId = 2;
    std::u16string name;
    int gender = 0;
    int64_t power = 0;
    int point = 0;
    int pointDay = 0;
    bool isOnline = false;
    std::u16string joinTime;
};
