#pragma once
// One row of the level table: the power from which a level starts; and what the table's rows
// tell about a power.
#include <cstdint>
#include <string>
#include <vector>

struct Level {
    int id = 0;
    std::u16string name;
    int64_t power = 0;
    bool operator==(const Level&) const = default;

    // The rows' starting powers by level index, when their ids run 0 .. count - 1 once each;
    // empty otherwise.
    static std::vector<int64_t> Thresholds(const std::vector<Level>& levels);
    // The level whose band holds the power (0 when none does).
    static int OfPower(const std::vector<int64_t>& thresholds, int64_t power);
    // The progress from the level's start toward the next as "33.33" (at most two decimals,
    // no trailing zeros); "0.00" at the last level or outside the table. Callers add "%".
    static std::u16string PercentToNext(const std::vector<int64_t>& thresholds, int level, int64_t power);
};
