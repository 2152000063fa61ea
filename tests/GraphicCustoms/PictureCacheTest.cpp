// The packaged pictures in use, loaded from more than one thread.
#include "GraphicCustoms/PictureCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Render.h"
#include "GraphicCustoms/Image.h"
#include "PngFile.h"
#include "TestEnv.h"

namespace {

// Pictures in a resource folder of the test's own.
class PictureCacheThreads : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* kept = std::getenv("GAME_RESOURCE_DIR")) keptResources = kept;
        setenv("GAME_RESOURCE_DIR", resources.path().c_str(), 1);
        PictureCache::ResetForTests();
    }
    void TearDown() override {
        PictureCache::ResetForTests();
        setenv("GAME_RESOURCE_DIR", keptResources.c_str(), 1);
    }
    void WritePicture(const std::string& name, int side) {
        testenv::WritePng(engine::Texture(side, side), resources.path() + "/" + name + ".png");
    }

    testenv::TempDir resources;
    std::string keptResources;
};

// Another thread decoding a large picture holds up no load of another picture on the main
// thread (a frame would stall), nor a second load of the picture it decodes; both pictures
// arrive, and a picture in use is shared.
TEST_F(PictureCacheThreads, ALoadNeverWaitsForAnotherThreadsDecode) {
    WritePicture("Large", 4096);  // one colour: small on disk, long to decode
    WritePicture("Small", 2);
    std::shared_ptr<Image> large;
    std::atomic<bool> largeLoaded{false}, largeDone{false};
    std::thread worker([&] {
        large = PictureCache::Load("Large");
        largeLoaded = true;
        if (large) large->texture->GetPixel(0, 0);  // its pixels are decoded when first read
        largeDone = true;
    });
    while (!largeLoaded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the worker is decoding
    const auto again = PictureCache::Load("Large");
    const auto small = PictureCache::Load("Small.png");
    if (small) small->texture->GetPixel(0, 0);
    const bool smallFirst = !largeDone.load();
    worker.join();

    ASSERT_TRUE(small);
    EXPECT_EQ(small->w, 2);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->w, 4096);
    EXPECT_TRUE(smallFirst) << "the small picture waited for the large one's decode";
    EXPECT_EQ(again, large);
    EXPECT_EQ(PictureCache::Load("Large"), large);
}

}  // namespace
