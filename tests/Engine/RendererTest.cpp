#include <gtest/gtest.h>

#include <sys/resource.h>

#include <thread>

#include "Engine/RecordingRenderer.h"
#include "Engine/Render.h"
#include "Engine/SoftwareRenderer.h"

namespace {

using engine::Color;
using engine::FRect;
using engine::Rect;

constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x000000FF;

// A 2 × 2 picture: red, green on top; blue, white below.
std::shared_ptr<engine::Texture> Quad() {
    auto texture = engine::Texture::Create(2, 2);
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(1, 0, kGreen);
    texture->SetPixel(0, 1, kBlue);
    texture->SetPixel(1, 1, kWhite);
    texture->Commit();
    return texture;
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    engine::SoftwareRenderer screen{16, 16};
    void SetUp() override { screen.Clear(Color{0, 0, 0, 255}); }
};

TEST_F(SoftwareRendererTest, FillRectPaintsOnlyItsArea) {
    screen.FillRect(FRect{2, 3, 4, 5}, Color{255, 0, 0, 255});
    EXPECT_EQ(screen.ReadPixel(2, 3), kRed);
    EXPECT_EQ(screen.ReadPixel(5, 7), kRed);
    EXPECT_EQ(screen.ReadPixel(6, 7), kBlack);
    EXPECT_EQ(screen.ReadPixel(5, 8), kBlack);
    EXPECT_EQ(screen.ReadPixel(1, 3), kBlack);
    EXPECT_EQ(screen.ReadPixel(-1, 0), 0u);
    EXPECT_EQ(screen.ReadPixel(16, 0), 0u);
}

TEST_F(SoftwareRendererTest, FillRectBlendsHalfAlpha) {
    screen.FillRect(FRect{0, 0, 4, 4}, Color{255, 255, 255, 128});
    const uint32_t pixel = screen.ReadPixel(1, 1);
    const int red = pixel >> 24;
    EXPECT_NEAR(red, 128, 2);
}

TEST_F(SoftwareRendererTest, DrawTextureScalesWithNearestPixels) {
    auto quad = Quad();
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 8, 8});
    EXPECT_EQ(screen.ReadPixel(0, 0), kRed);
    EXPECT_EQ(screen.ReadPixel(3, 3), kRed);
    EXPECT_EQ(screen.ReadPixel(4, 0), kGreen);
    EXPECT_EQ(screen.ReadPixel(0, 4), kBlue);
    EXPECT_EQ(screen.ReadPixel(7, 7), kWhite);
    EXPECT_EQ(screen.ReadPixel(8, 8), kBlack);
}

TEST_F(SoftwareRendererTest, DrawTextureFlipsAndUsesTheSourceRectangle) {
    auto quad = Quad();
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2}, engine::FlipHorizontal);
    EXPECT_EQ(screen.ReadPixel(0, 0), kGreen);
    EXPECT_EQ(screen.ReadPixel(1, 0), kRed);
    EXPECT_EQ(screen.ReadPixel(0, 1), kWhite);
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{4, 0, 2, 2}, engine::FlipVertical);
    EXPECT_EQ(screen.ReadPixel(4, 0), kBlue);
    EXPECT_EQ(screen.ReadPixel(4, 1), kRed);
    screen.DrawTexture(*quad, Rect{1, 1, 1, 1}, FRect{8, 8, 3, 3});
    EXPECT_EQ(screen.ReadPixel(9, 9), kWhite);
}

TEST_F(SoftwareRendererTest, DrawTextureTurnsAboutThePivot) {
    // A 4 × 1 red bar turned 90° clockwise about its left end points downward.
    auto bar = engine::Texture::Create(4, 1);
    for (int x = 0; x < 4; ++x) bar->SetPixel(x, 0, kRed);
    bar->Commit();
    screen.DrawTexture(*bar, Rect{0, 0, 4, 1}, FRect{8, 4, 4, 1}, engine::FlipNone, 90, 0, 0.5f);
    EXPECT_EQ(screen.ReadPixel(8, 6), kRed);
    EXPECT_EQ(screen.ReadPixel(10, 4), kBlack);
}

TEST_F(SoftwareRendererTest, TintMultipliesTheColour) {
    auto white = engine::Texture::Create(1, 1);
    white->SetPixel(0, 0, kWhite);
    white->Commit();
    screen.DrawTexture(*white, Rect{0, 0, 1, 1}, FRect{0, 0, 2, 2}, engine::FlipNone, 0, 0, 0, Color{0, 255, 0, 255});
    EXPECT_EQ(screen.ReadPixel(1, 1), kGreen);
}

TEST_F(SoftwareRendererTest, CommittedPixelsAreUploadedAgain) {
    auto texture = engine::Texture::Create(1, 1);
    texture->SetPixel(0, 0, kRed);
    texture->Commit();
    screen.DrawTexture(*texture, Rect{0, 0, 1, 1}, FRect{0, 0, 1, 1});
    EXPECT_EQ(screen.ReadPixel(0, 0), kRed);
    texture->SetPixel(0, 0, kBlue);
    texture->Commit();
    screen.DrawTexture(*texture, Rect{0, 0, 1, 1}, FRect{0, 0, 1, 1});
    EXPECT_EQ(screen.ReadPixel(0, 0), kBlue);
}

TEST_F(SoftwareRendererTest, ClipLimitsDrawingAndEmptyClipDrawsNothing) {
    const Rect clip{4, 4, 2, 2};
    screen.SetClip(&clip);
    screen.FillRect(FRect{0, 0, 16, 16}, Color{255, 0, 0, 255});
    EXPECT_EQ(screen.ReadPixel(4, 4), kRed);
    EXPECT_EQ(screen.ReadPixel(6, 6), kBlack);
    EXPECT_EQ(screen.ReadPixel(3, 4), kBlack);
    const Rect empty{0, 0, 0, 0};
    screen.SetClip(&empty);
    screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 0, 255, 255});
    EXPECT_EQ(screen.ReadPixel(0, 0), kBlack);
    screen.SetClip(nullptr);
    screen.FillRect(FRect{0, 0, 16, 16}, Color{0, 0, 255, 255});
    EXPECT_EQ(screen.ReadPixel(15, 15), kBlue);
}

TEST_F(SoftwareRendererTest, TextureOutlivesItsRendererAndMovesToAnother) {
    auto quad = Quad();
    {
        engine::SoftwareRenderer first(4, 4);
        first.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
        EXPECT_EQ(first.ReadPixel(1, 0), kGreen);
    }
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
    EXPECT_EQ(screen.ReadPixel(1, 1), kWhite);
    screen.Resize(8, 8);
    EXPECT_EQ(screen.Width(), 8);
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
    EXPECT_EQ(screen.ReadPixel(0, 1), kBlue);
}

TEST_F(SoftwareRendererTest, PictureReleasedOnAnotherThreadIsFreedByTheDrawingThread) {
    for (int round = 0; round < 3; ++round) {
        auto quad = Quad();
        screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2});
        std::thread([picture = std::move(quad)]() mutable { picture.reset(); }).join();
        screen.Present();
    }
    auto quad = Quad();
    screen.DrawTexture(*quad, Rect{0, 0, 2, 2}, FRect{0, 0, 2, 2}, engine::FlipHorizontal);
    EXPECT_EQ(screen.ReadPixel(0, 0), kGreen);
}

TEST_F(SoftwareRendererTest, DrawsWhiteTextTinted) {
    auto font = engine::Font::Open("/nonexistent/font.ttf", 14);
    ASSERT_NE(font, nullptr);  // the fallback face
    screen.Resize(64, 32);
    screen.Clear(Color{0, 0, 0, 255});
    screen.DrawText(*font, "HH", 0, 0, Color{255, 0, 0, 255});
    int redPixels = 0, otherColour = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = screen.ReadPixel(x, y);
            if (p == kRed) ++redPixels;
            if (((p >> 8) & 0xFF) != 0 || ((p >> 16) & 0xFF) != 0) ++otherColour;
        }
    }
    EXPECT_GT(redPixels, 10);
    EXPECT_EQ(otherColour, 0);
}

TEST(Font, MeasuresAndRendersPlainWhiteText) {
    auto font = engine::Font::Open("/nonexistent/font.ttf", 18);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Size(), 18);
    int narrow = 0, wide = 0, height = 0;
    font->Measure("i", narrow, height);
    font->Measure("Trăng sáng", wide, height);
    EXPECT_GT(wide, narrow);
    EXPECT_GT(height, 0);
    EXPECT_GE(font->LineHeight(), height - 2);
    auto text = font->Render("Trăng sáng");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Width(), wide);
    bool opaqueWhite = false;
    for (uint32_t p : text->Pixels()) {
        EXPECT_EQ(p >> 8, 0xFFFFFFu) << "text pixels are white, only alpha varies";
        if (p == kWhite) opaqueWhite = true;
    }
    EXPECT_TRUE(opaqueWhite);
    EXPECT_EQ(font->Render(""), nullptr);
}

// Peak memory of the process so far, in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Font, TextTooWideForATextureIsRefusedWithoutDrawingIt) {
    auto font = engine::Font::Open("/nonexistent/font.ttf", 40);
    ASSERT_NE(font, nullptr);
    // As long as the longest string the server can send: over a million pixels wide, which
    // the font library would draw into a surface of some 200 MB before the texture refused it.
    const std::string text(32767, 'W');
    int width = 0, height = 0;
    font->Measure(text, width, height);
    ASSERT_GT(width, engine::Texture::kMaxSide);
    const long before = PeakKilobytes();
    EXPECT_EQ(font->Render(text), nullptr);
    EXPECT_LT(PeakKilobytes() - before, 50L * 1024);
    // A text that fits still renders.
    EXPECT_NE(font->Render(std::string(100, 'W')), nullptr);
}

TEST(Texture, PixelAccessIsBoundsChecked) {
    auto texture = engine::Texture::Create(3, 2);
    EXPECT_EQ(texture->Pixels().size(), 6u);
    texture->SetPixel(2, 1, kRed);
    texture->SetPixel(3, 0, kRed);
    texture->SetPixel(-1, 0, kRed);
    EXPECT_EQ(texture->GetPixel(2, 1), kRed);
    EXPECT_EQ(texture->GetPixel(3, 0), 0u);
    EXPECT_EQ(texture->GetPixel(0, 2), 0u);
    const uint64_t before = texture->Revision();
    texture->Commit();
    EXPECT_EQ(texture->Revision(), before + 1);
    EXPECT_THROW(engine::Texture::Create(-1, 4), std::invalid_argument);
    EXPECT_THROW(engine::Texture::Create(100000, 100000), std::invalid_argument);
}

TEST(RecordingRenderer, LogsEveryPrimitiveInOrder) {
    engine::RecordingRenderer recorder(320, 240);
    auto quad = Quad();
    auto font = engine::Font::Open("/nonexistent/font.ttf", 12);
    ASSERT_NE(font, nullptr);
    const Rect clip{1, 2, 30, 40};

    recorder.Clear(Color{1, 2, 3, 255});
    recorder.SetClip(&clip);
    recorder.DrawTexture(*quad, Rect{0, 1, 2, 1}, FRect{5, 6, 7, 8}, engine::FlipVertical, 45, 3, 4,
                         Color{9, 8, 7, 6});
    recorder.FillRect(FRect{1, 1, 2, 2}, Color{10, 20, 30, 40});
    recorder.SetClip(nullptr);
    recorder.DrawText(*font, "xin chào", 11, 12, Color{50, 60, 70, 80});
    recorder.Present();

    const auto& draws = recorder.Draws();
    ASSERT_EQ(draws.size(), 7u);
    using engine::DrawKind;
    const DrawKind order[] = {DrawKind::Clear, DrawKind::Clip, DrawKind::Texture, DrawKind::Fill,
                              DrawKind::Clip,  DrawKind::Text, DrawKind::Present};
    for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].kind, order[i]) << i;

    EXPECT_EQ(draws[0].color, (Color{1, 2, 3, 255}));
    EXPECT_TRUE(draws[1].clipped);
    EXPECT_EQ(draws[1].clip, clip);

    const auto& texture = draws[2];
    EXPECT_EQ(texture.textureWidth, 2);
    EXPECT_EQ(texture.textureHeight, 2);
    EXPECT_EQ(texture.src, (Rect{0, 1, 2, 1}));
    EXPECT_EQ(texture.dst, (FRect{5, 6, 7, 8}));
    EXPECT_EQ(texture.flip, engine::FlipVertical);
    EXPECT_EQ(texture.angle, 45);
    EXPECT_EQ(texture.pivotX, 3);
    EXPECT_EQ(texture.pivotY, 4);
    EXPECT_EQ(texture.color, (Color{9, 8, 7, 6}));
    EXPECT_TRUE(texture.clipped);
    EXPECT_EQ(texture.clip, clip);

    EXPECT_EQ(draws[3].dst, (FRect{1, 1, 2, 2}));
    EXPECT_EQ(draws[3].color, (Color{10, 20, 30, 40}));
    EXPECT_FALSE(draws[4].clipped);
    EXPECT_EQ(draws[5].text, "xin chào");
    EXPECT_EQ(draws[5].fontSize, 12);
    EXPECT_EQ(draws[5].dst.x, 11);
    EXPECT_FALSE(draws[5].clipped);
    EXPECT_EQ(recorder.Width(), 320);
    EXPECT_EQ(recorder.Height(), 240);
}

TEST(Renderer, CurrentIsWhatWasSet) {
    engine::RecordingRenderer recorder{320, 240};
    engine::Renderer::SetCurrent(&recorder);
    EXPECT_EQ(engine::Renderer::Current(), &recorder);
    engine::Renderer::SetCurrent(nullptr);
    EXPECT_EQ(engine::Renderer::Current(), nullptr);
}

}  // namespace
