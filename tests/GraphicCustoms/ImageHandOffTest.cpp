// The one-slot hand-off that lets another thread have the main thread make an image.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "GraphicCustoms/Image.h"

namespace {

// Drives the underscore-named Image factories from other threads while the test thread plays the
// main thread by calling Image::Update. Served runs one request to its end; other tests hold a
// request open, leave it unanswered or let several threads compete. The slot is static state
// shared by the tests, so the fixture checks that it is idle before and after each one.
class ImageHandOff : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Image::HandOffIdle()); }
    void TearDown() override { EXPECT_TRUE(Image::HandOffIdle()); }
};

// Runs Update on this thread, as the main loop does each tick, until the request returns.
template <class Request>
std::shared_ptr<Image> Served(Request request) {
    // The flag is set after result is written, and result is read only after the join, so the
    // plain shared_ptr needs no lock.
    std::atomic<bool> done{false};
    std::shared_ptr<Image> result;
    std::thread requester([&] {
        result = request();
        done = true;
    });
    // Joining first would block: the requester waits for an Update that only this thread makes.
    while (!done) {
        Image::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    requester.join();
    return result;
}

TEST_F(ImageHandOff, MainThreadServesEachKind) {
    auto blank = Served([] { return Image::_createImage(6, 2); });
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->w, 6);
    EXPECT_TRUE(Served([] { return Image::_createEmptyImage(); }));
    // Capturing blank by reference works because Served joins the requester before it returns.
    auto copy = Served([&] { return Image::_createImage(blank, 0, 0, 3, 1, 2); });
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->w, 3);
    EXPECT_FALSE(Served([] { return Image::_createImage(std::vector<uint8_t>{1, 2, 3}); }));
}

TEST_F(ImageHandOff, FailureInServiceGivesNullAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Served([] { return Image::_createImage(std::string("MainImages/none")); }));
    // An unanswered request waits at least 2400 ms, so finishing under 2 s shows the failure was
    // answered, not timed out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(ImageHandOff, OpenRequestRefusesASecondThenItsOwnAnswerArrives) {
    std::shared_ptr<Image> first;
    std::thread requester([&] { first = Image::_createImage(4, 3); });
    while (!Image::HandOffWaiting()) std::this_thread::yield();
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<Image> second;
    // No Update runs before this join, so the second request can only be refused, and within 500
    // ms rather than after the full wait.
    std::thread other([&] { second = Image::_createImage(2, 2); });
    other.join();
    EXPECT_FALSE(second);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // A single Update serves the 4x3 request that is still open.
    Image::Update();
    requester.join();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, 4);
    EXPECT_EQ(first->h, 3);
}

TEST_F(ImageHandOff, UnansweredRequestTimesOutAndFreesTheSlot) {
    const auto start = std::chrono::steady_clock::now();
    // Called on the thread that would run Update, so nothing can answer and the call blocks until
    // it gives up.
    EXPECT_FALSE(Image::_createImage(2, 2));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(2400));
    EXPECT_TRUE(Image::HandOffIdle());
    // Update with nothing waiting does nothing; the next request is served normally.
    Image::Update();
    auto next = Served([] { return Image::_createImage(5, 1); });
    ASSERT_TRUE(next);
    EXPECT_EQ(next->w, 5);
}

// Several workers at once: with one request open at a time most are refused, but whoever gets a
// picture gets the one it asked for.
TEST_F(ImageHandOff, ConcurrentRequestersGetTheirOwnPictureOrNone) {
    constexpr int kWorkers = 6, kRounds = 10;
    std::atomic<int> finished{0}, served{0};
    // Each worker writes only its own element, read after the joins.
    std::vector<int> wrong(kWorkers, 0);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int round = 0; round < kRounds; ++round) {
                // The size names the requester: worker 2 in round 4 asks for 3x5, so a picture
                // meant for another worker shows as a mismatch.
                auto image = Image::_createImage(w + 1, round + 1);
                if (!image) continue;
                served.fetch_add(1);
                if (image->w != w + 1 || image->h != round + 1) ++wrong[w];
            }
            finished.fetch_add(1);
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (finished.load() < kWorkers && std::chrono::steady_clock::now() < deadline) {
        Image::Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (auto& t : workers) t.join();
    EXPECT_GT(served.load(), 0);
    for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(wrong[w], 0) << "worker " << w;
}

}  // namespace
