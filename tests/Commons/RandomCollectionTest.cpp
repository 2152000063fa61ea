/*
 * Checks a weighted picker that stores its items under running totals: weights 30 and 70 give the
 * keys 30 and 100, and a pick finds the item whose stretch holds the value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Commons/RandomCollection.h"

namespace {

TEST(RandomCollection, PicksByRunningTotals) {
    RandomCollection<int> c(1);
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(c.Next(), 0);
    c.Add(30, 7);
    // Zero, negative, NaN and infinite weights are dropped, leaving total and map untouched.
    c.Add(0, 8);
    c.Add(-5, 9);
    c.Add(std::nan(""), 10);
    c.Add(std::numeric_limits<double>::infinity(), 11);
    c.Add(70, 12);
    EXPECT_FALSE(c.IsEmpty());
    EXPECT_DOUBLE_EQ(c.total, 100);
    ASSERT_EQ(c.map.size(), 2u);
    EXPECT_EQ(c.map.begin()->first, 30);
    EXPECT_EQ(c.map.rbegin()->first, 100);

    // A total belongs to the next item, so 30 picks 12; 100, the very end, still picks the last.
    const std::pair<double, int> points[] = {{0, 7}, {29.99, 7}, {30, 12}, {99.99, 12}, {100, 12}};
    for (auto [v, item] : points) EXPECT_EQ(c.Pick(v), item) << v;
}

TEST(RandomCollection, SetDefaultFillsTheRestOfAHundred) {
    RandomCollection<int> c(1);
    c.Add(40, 1);
    c.SetDefault(2);
    EXPECT_DOUBLE_EQ(c.total, 100);
    EXPECT_EQ(c.Pick(50), 2);

    RandomCollection<int> full(1);
    full.Add(120, 3);
    // The total is already past 100, so no default is added.
    full.SetDefault(4);
    EXPECT_DOUBLE_EQ(full.total, 120);
    EXPECT_EQ(full.map.size(), 1u);
}

TEST(RandomCollection, SeededDrawsFollowTheWeights) {
    RandomCollection<int> c(12345);
    c.Add(30, 1);
    c.Add(70, 2);
    int first = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const int item = c.Next();
        ASSERT_TRUE(item == 1 || item == 2);
        first += item == 1;
    }
    // The standard deviation is about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(static_cast<double>(first) / draws, 0.3, 0.02);

    // The same seed repeats the same sequence.
    RandomCollection<int> a(99), b(99);
    for (auto* r : {&a, &b}) {
        r->Add(1, 1);
        r->Add(1, 2);
        r->Add(1, 3);
    }
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
