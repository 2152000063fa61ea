/*
 * Runs Level::Thresholds over small tables: rows in any order give their values sorted by id, but
 * the ids must be exactly 0 to n - 1, or the result is empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Models/Level.h"

namespace {

TEST(Level, ThresholdsNeedIdsRunningFromZeroOnceEach) {
    struct Case {
        const char* name;
        std::vector<Level> rows;
        std::vector<int64_t> expected;
    };
    const Case cases[] = {
        {"in order", {{0, u"a", 0}, {1, u"b", 100}, {2, u"c", 300}}, {0, 100, 300}},
        {"out of order", {{2, u"c", 300}, {0, u"a", 0}, {1, u"b", 100}}, {0, 100, 300}},
        {"empty table", {}, {}},
        {"a gap", {{0, u"a", 0}, {2, u"c", 300}}, {}},
        {"a repeated id", {{0, u"a", 0}, {0, u"b", 100}}, {}},
        {"a negative id", {{-1, u"a", 0}, {0, u"b", 100}}, {}},
    };
    // The case's name is printed when its row fails.
    for (const Case& c : cases) EXPECT_EQ(Level::Thresholds(c.rows), c.expected) << c.name;
}

}  // namespace
