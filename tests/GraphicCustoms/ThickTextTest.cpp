// A thick fly text drawn as one composited picture looks as its 81 label copies do, at every
// alignment, and costs one draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "DrawFixture.h"
#include "Engine/RecordingRenderer.h"
#include "GraphicCustoms/MyFont.h"

namespace {

class ThickText : public ::testing::Test {
protected:
    void SetUp() override {
        MyGraphics::ResetForTests();
        TextCache::Clear();
        MyFont::Init();
    }
    void TearDown() override {
        engine::Renderer::SetCurrent(nullptr);
        MyFont::ResetForTests();
        MyGraphics::ResetForTests();
        TextCache::SetEnabled(true);
    }
    // The frame of one thick text on the software backend, with the text cache on or off.
    std::vector<uint32_t> Frame(bool cached, int align) {
        engine::SoftwareRenderer soft(320, 80);
        engine::Renderer::SetCurrent(&soft);
        MyGraphics::ResetForTests();
        TextCache::SetEnabled(cached);
        MyGraphics g;
        soft.Clear(engine::Color{30, 60, 90, 255});
        MyFont::text_fly_red->DrawStringBorder(g, u"-1.234", 160, 30, align);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 320; ++x) pixels.push_back(soft.ReadPixel(x, y));
        engine::Renderer::SetCurrent(nullptr);
        return pixels;
    }
};

TEST_F(ThickText, OnePictureLooksAsTheCopiesDo) {
    for (int align : {0, 1, 2}) {
        SCOPED_TRACE(align);
        const auto copies = Frame(false, align);
        const auto picture = Frame(true, align);
        ASSERT_EQ(copies.size(), picture.size());
        // Blending the copies one by one rounds each step; the picture composites in floating
        // point: the two may differ by a few levels where copies overlap, never more.
        int inked = 0, apart = 0, worst = 0;
        for (size_t i = 0; i < copies.size(); ++i) {
            if (copies[i] != 0x1E3C5AFFu) ++inked;
            for (int shift : {24, 16, 8}) {
                const int a = (copies[i] >> shift) & 0xFF, b = (picture[i] >> shift) & 0xFF;
                worst = std::max(worst, std::abs(a - b));
                if (std::abs(a - b) > 12) {
                    ++apart;
                    break;
                }
            }
        }
        EXPECT_GT(inked, 100);
        EXPECT_EQ(apart, 0) << "largest difference " << worst;
    }
}

TEST_F(ThickText, OneDrawWithTheCacheOn) {
    engine::RecordingRenderer recorder(1336, 768);
    engine::Renderer::SetCurrent(&recorder);
    MyGraphics g;
    MyFont::text_fly_yellow->DrawStringBorder(g, u"+50", 100, 100, 2);
    MyFont::text_fly_yellow->DrawStringBorder(g, u"+50", 300, 100, 2);
    EXPECT_EQ(recorder.Draws().size(), 2u);
    EXPECT_EQ(recorder.Draws()[0].textureWidth, recorder.Draws()[1].textureWidth);
}

}  // namespace
