#pragma once
// One row of the level table: the power from which a level starts.
#include <cstdint>
#include <string>

struct Level {
    int id = 0;
    std::u16string name;
    int64_t power = 0;
    bool operator==(const Level&) const = default;
};
