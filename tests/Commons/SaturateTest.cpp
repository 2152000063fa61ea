/*
 * Checks integer helpers that stop at the nearest limit where plain arithmetic would overflow. The
 * case table calls them while it is built, and the loop then only compares.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Commons/Saturate.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(Saturate, SumsDifferencesAndProductsStopAtTheNearestEnd) {
    struct Case {
        const char* name;
        int64_t got;
        int64_t expected;
    };
    // The bottom lies one further from zero than the top, so top plus bottom is -1 and negating
    // the bottom stops at the top. In the percent case the product, about 2.8e19, exceeds 64 bits
    // although the quotient fits, so the division must come before any clamping.
    const Case cases[] = {
        {"sum in range", saturate::Add(40, 2), 42},
        {"sum past the top", saturate::Add(kMax, 1), kMax},
        {"sum past the bottom", saturate::Add(kMin, -1), kMin},
        {"large opposite signs", saturate::Add(kMax, kMin), -1},
        {"difference in range", saturate::Sub(10, 25), -15},
        {"difference past the bottom", saturate::Sub(kMin, 1), kMin},
        {"difference past the top", saturate::Sub(kMax, -1), kMax},
        {"negating the bottom", saturate::Sub(0, kMin), kMax},
        {"product over a divisor in range", saturate::MulDiv(kMax, 100, 100), kMax},
        {"percent of a large value", saturate::MulDiv(30, kMax / 10, 100), 276701161105643274},
        {"product past the top", saturate::MulDiv(kMax, 3, 2), kMax},
        {"product past the bottom", saturate::MulDiv(kMin, 3, 2), kMin},
        {"128-bit value past the top", saturate::To64(static_cast<__int128>(kMax) * 4), kMax},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(Saturate, NarrowingToIntStopsAtTheEnds) {
    struct Case {
        int64_t value;
        int expected;
    };
    // The limits are widened to 64 bits before stepping past them, because the same step in int
    // would overflow.
    for (const Case& c : {Case{0, 0}, Case{-7, -7}, Case{kIntMax, kIntMax}, Case{int64_t{kIntMax} + 1, kIntMax},
                          Case{kMax, kIntMax}, Case{int64_t{kIntMin} - 1, kIntMin}, Case{kMin, kIntMin}})
        EXPECT_EQ(saturate::ToInt(c.value), c.expected) << c.value;
}

}  // namespace
