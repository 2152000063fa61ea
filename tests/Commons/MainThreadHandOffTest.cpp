// The one-slot hand-off through which worker threads have the main thread do work for them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Commons/MainThreadHandOff.h"

namespace {

using namespace std::chrono_literals;
using HandOff = MainThreadHandOff<int, int>;
using Outcome = HandOff::Outcome;

// Spins the calling thread until pred holds, at most five seconds.
template <class Pred>
bool Within(Pred pred) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

// A worker whose request runs on its own thread; its reply is read once it has finished.
struct Asker {
    Asker(HandOff& slot, int request, std::chrono::milliseconds claimWait, std::chrono::milliseconds answerWait)
        : thread([this, &slot, request, claimWait, answerWait] {
              reply = slot.Ask(request, claimWait, answerWait);
              finished = true;
          }) {}
    ~Asker() {
        if (thread.joinable()) thread.join();
    }
    HandOff::Reply Wait() {
        thread.join();
        return reply;
    }
    HandOff::Reply reply;
    std::atomic<bool> finished{false};
    std::thread thread;
};

TEST(MainThreadHandOff, EveryWorkerGetsTheAnswerToItsOwnRequest) {
    HandOff slot;
    constexpr int kWorkers = 6, kRounds = 20;
    std::atomic<int> done{0};
    std::vector<std::vector<int>> wrong(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int round = 0; round < kRounds; ++round) {
                const int request = w * 1000 + round;
                auto reply = slot.Ask(request, 10s, 10s);
                if (reply.outcome != Outcome::Answered || reply.answer != -request) wrong[w].push_back(request);
            }
            done.fetch_add(1);
        });
    }
    // The main thread serves one request per tick.
    int served = 0;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (done.load() < kWorkers && std::chrono::steady_clock::now() < deadline) {
        if (slot.Serve([](int request) { return -request; })) ++served;
        std::this_thread::sleep_for(50us);
    }
    for (auto& t : workers) t.join();
    for (int w = 0; w < kWorkers; ++w) EXPECT_TRUE(wrong[w].empty()) << "worker " << w << " got a wrong answer";
    EXPECT_EQ(served, kWorkers * kRounds);
    EXPECT_EQ(slot.TimeOuts(), 0);
    EXPECT_TRUE(slot.Idle());
}

TEST(MainThreadHandOff, AHeldSlotRefusesOrMakesTheNextRequesterWait) {
    HandOff slot;
    Asker first(slot, 1, 0ms, 10s);
    ASSERT_TRUE(Within([&] { return slot.HasWaiting(); }));
    EXPECT_EQ(slot.Waiting(), 1);
    // Without a claim wait, refused at once.
    const auto start = std::chrono::steady_clock::now();
    auto refused = slot.Ask(2, 0ms, 10s);
    EXPECT_EQ(refused.outcome, Outcome::Busy);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // With one, it waits for the slot to come free and then is served in its turn.
    Asker patient(slot, 3, 10s, 10s);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(slot.Waiting(), 1);  // the first request was not overwritten
    ASSERT_TRUE(slot.Serve([](int r) { return r * 10; }));
    auto firstReply = first.Wait();
    EXPECT_EQ(firstReply.outcome, Outcome::Answered);
    EXPECT_EQ(firstReply.answer, 10);
    ASSERT_TRUE(Within([&] { return slot.Waiting() == 3; }));
    ASSERT_TRUE(slot.Serve([](int r) { return r * 10; }));
    EXPECT_EQ(patient.Wait().answer, 30);
    EXPECT_FALSE(slot.Serve([](int r) { return r; }));  // nothing open: nothing done
}

TEST(MainThreadHandOff, UnansweredRequestTimesOutAndFreesTheSlot) {
    HandOff slot;
    const auto start = std::chrono::steady_clock::now();
    auto reply = slot.Ask(5, 0ms, 150ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
    EXPECT_EQ(reply.outcome, Outcome::TimedOut);
    EXPECT_EQ(slot.TimeOuts(), 1);
    EXPECT_TRUE(slot.Idle());
    EXPECT_FALSE(slot.HasWaiting());  // the given-up request is not served later
    EXPECT_FALSE(slot.Serve([](int r) { return r; }));
}

// The main thread takes a request, its requester gives up, and the answer comes late: it reaches
// nobody, neither the next requester while it waits nor when it gives up in turn.
TEST(MainThreadHandOff, ALateAnswerNeverReachesTheNextRequester) {
    HandOff slot;
    Asker early(slot, 1, 0ms, 100ms);
    ASSERT_TRUE(Within([&] { return slot.HasWaiting(); }));
    std::unique_ptr<Asker> next;
    ASSERT_TRUE(slot.Serve([&](int r) {
        // Slow work: the requester gives up, and the next one posts its request meanwhile.
        EXPECT_TRUE(Within([&] { return early.finished.load(); }));
        next = std::make_unique<Asker>(slot, 2, 0ms, 300ms);
        EXPECT_TRUE(Within([&] { return slot.HasWaiting(); }));
        return r * 10;
    }));
    EXPECT_EQ(early.Wait().outcome, Outcome::TimedOut);
    EXPECT_EQ(slot.LateAnswers(), 1);
    // The next requester is not served: it times out without the late answer.
    auto nextReply = next->Wait();
    EXPECT_EQ(nextReply.outcome, Outcome::TimedOut);
    EXPECT_EQ(nextReply.answer, 0);
    // A third one is served normally and gets its own.
    Asker third(slot, 3, 0ms, 10s);
    ASSERT_TRUE(Within([&] { return slot.HasWaiting(); }));
    ASSERT_TRUE(slot.Serve([](int r) { return r * 10; }));
    auto thirdReply = third.Wait();
    EXPECT_EQ(thirdReply.outcome, Outcome::Answered);
    EXPECT_EQ(thirdReply.answer, 30);
}

// A failing service reaches its requester at once, and told apart from an answer of nothing.
TEST(MainThreadHandOff, AFailingServiceAnswersAtOnceAsAFailure) {
    struct Case {
        const char* what;
        std::function<int(int)> work;
        Outcome outcome;
    };
    const Case cases[] = {
        {"the work throws", [](int) -> int { throw std::runtime_error("no such picture"); }, Outcome::Failed},
        {"the work answers nothing", [](int) { return 0; }, Outcome::Answered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandOff slot;
        Asker asker(slot, 4, 0ms, 10s);
        ASSERT_TRUE(Within([&] { return slot.HasWaiting(); }));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(slot.Serve(c.work));
        auto reply = asker.Wait();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.answer, 0);
        EXPECT_TRUE(slot.Idle());
        // The next request after a failure is answered as usual.
        Asker next(slot, 5, 0ms, 10s);
        ASSERT_TRUE(Within([&] { return slot.HasWaiting(); }));
        EXPECT_TRUE(slot.Serve([](int r) { return r * 10; }));
        auto nextReply = next.Wait();
        EXPECT_EQ(nextReply.outcome, Outcome::Answered);
        EXPECT_EQ(nextReply.answer, 50);
    }
}

}  // namespace
