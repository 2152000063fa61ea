#pragma once
// The own character's team: its id, its joining mode and the member rows.
#include <memory>
#include <string>
#include <vector>

class CmdTeamMember;

class Team {
public:
    int id = 0;
    // Joining mode: 0 open, 1 locked, anything else automatic acceptance.
    int status = 0;
    std::vector<std::shared_ptr<CmdTeamMember>> members;

    // The joining mode as the panel shows it.
    std::u16string GetStrStatus() const;
};
