/*
 * Exercises the base class that keeps one instance per type, made either on first use or by an
 * explicit Create, and the shared reset that drops them all. The small types below log their
 * destruction in one list, from which the tests read what was dropped and in which order. The
 * fixture resets before and after each test, so no instance passes from one to the next.
 */
#include "Commons/SingleInstance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> dropped;

// Made on first use, read through instance().
class Made : public SingleInstance<Made> {
public:
    ~Made() { dropped.push_back("made"); }
    int value = 0;
};

// Built from another, read through its pointer field.
class Built : public SingleInstance<Built> {
public:
    // Copies the value, so later changes to the source do not show here.
    explicit Built(Made& from) : value(from.value) {}
    ~Built() { dropped.push_back("built " + std::to_string(value)); }
    static inline Built* instance = nullptr;
    int value;
};

// Takes its time to build, as a manager that reads its records does.
class SlowToMake : public SingleInstance<SlowToMake> {
public:
    SlowToMake() {
        ++made;
        // Keeps construction open long enough for the other threads to arrive during it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    static inline std::atomic<int> made{0};
};

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingleInstances::ResetAllForTests();
        // Cleared after the reset, whose destructors may add entries of their own.
        dropped.clear();
    }
    void TearDown() override { SingleInstances::ResetAllForTests(); }
};

TEST_F(SingleInstanceTest, AnInstanceIsMadeOnFirstUseAndKeptUntilDropped) {
    EXPECT_FALSE(Made::exists());
    Made::instance().value = 4;
    EXPECT_TRUE(Made::exists());
    EXPECT_EQ(Made::instance().value, 4);
    Made::ResetForTests();
    EXPECT_EQ(dropped, std::vector<std::string>{"made"});
    EXPECT_EQ(Made::instance().value, 0);
}

TEST_F(SingleInstanceTest, TheFieldFollowsTheInstanceAndANewOneReplacesTheOld) {
    EXPECT_EQ(Built::instance, nullptr);
    Made::instance().value = 1;
    Built& first = Built::Create(Made::instance());
    EXPECT_EQ(Built::instance, &first);
    Made::instance().value = 2;
    Built& second = Built::Create(Made::instance());
    EXPECT_EQ(Built::instance, &second);
    EXPECT_EQ(second.value, 2);
    // The second Create destroyed the first object, so the reference first must not be used from
    // here on.
    EXPECT_EQ(dropped, std::vector<std::string>{"built 1"});
    Built::ResetForTests();
    EXPECT_EQ(Built::instance, nullptr);
}

TEST_F(SingleInstanceTest, TheOneResetDropsEveryInstanceTheLastMadeFirst) {
    Made::instance().value = 3;
    Built::Create(Made::instance());
    SingleInstances::ResetAllForTests();
    // Reverse order lets an instance rely on those made before it until it is gone.
    EXPECT_EQ(dropped, (std::vector<std::string>{"built 3", "made"}));
    EXPECT_FALSE(Made::exists());
    EXPECT_FALSE(Built::exists());
    EXPECT_EQ(Built::instance, nullptr);
}

// The first use on several threads at once (the main thread's and the data-table thread's) makes
// one instance, and every thread gets that one.
TEST_F(SingleInstanceTest, FirstUseOnSeveralThreadsAtOnceMakesOne) {
    // A static counter, which resetting the instances does not touch.
    SlowToMake::made = 0;
    constexpr int kThreads = 4;
    // Sized beforehand: each thread writes its own element, so no lock is needed, and the results
    // are read after the joins.
    std::vector<SlowToMake*> got(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([&got, i] { got[i] = &SlowToMake::instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(SlowToMake::made.load(), 1);
    for (SlowToMake* instance : got) EXPECT_EQ(instance, &SlowToMake::instance());
}

}  // namespace
