// The one-slot hand-off that lets another thread have the main thread make an image.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "GraphicCustoms/Image.h"

namespace {

class ImageHandOff : public ::testing::Test {
protected:
    void SetUp() override { Image::ResetForTests(); }
    void TearDown() override { Image::ResetForTests(); }
};

// Runs Update on this thread, as the main loop does each tick, until the request returns.
template <class Request>
std::shared_ptr<Image> Served(Request request) {
    std::atomic<bool> done{false};
    std::shared_ptr<Image> result;
    std::thread requester([&] {
        result = request();
        done = true;
    });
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
    auto copy = Served([&] { return Image::_createImage(blank, 0, 0, 3, 1, 2); });
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->w, 3);
    EXPECT_FALSE(Served([] { return Image::_createImage(std::vector<uint8_t>{1, 2, 3}); }));
    EXPECT_EQ(Image::status.load(), 0);
}

TEST_F(ImageHandOff, FailureInServiceGivesNullAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Served([] { return Image::_createImage(std::string("MainImages/none")); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(Image::status.load(), 0);
}

TEST_F(ImageHandOff, OpenRequestRefusesASecond) {
    Image::status = 3;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Image::_createImage(2, 2));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(Image::status.load(), 3);
}

TEST_F(ImageHandOff, UnansweredRequestTimesOutAndFreesTheSlot) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Image::_createImage(2, 2));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(2400));
    EXPECT_EQ(Image::status.load(), 0);
    // Update with nothing waiting does nothing.
    Image::Update();
    EXPECT_EQ(Image::status.load(), 0);
}

}  // namespace
