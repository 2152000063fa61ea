// The graphics context's state, colours, fills, outlines and fill cache.
#include <limits>
#include <string>

#include "DrawFixture.h"

using drawtest::RecordingTest;
using drawtest::SoftwareTest;
using engine::DrawKind;

namespace {

// The flag starts out true on a new context although both offsets are zero, so isTranslate alone
// doesn't prove an offset; it stays true until a Reset, a Translate that sums to zero or a direct
// write clears it.
TEST(MyGraphicsState, NewContextIsTranslatedByZeroWithoutClip) {
    MyGraphics g;
    EXPECT_TRUE(g.isTranslate);
    EXPECT_FALSE(g.isClip);
    EXPECT_EQ(g.GetColor(), (MyColor{0, 0, 0, 0}));
    EXPECT_EQ(g.size, (Vector2{128, 128}));
}

// Translate adds to the stored offsets and then sets the flag from the result: 5 - 5 = 0 clears
// it, and an offset on one axis, as in (0, 3), is enough to set it.
TEST(MyGraphicsState, TranslationFlagFollowsTheSum) {
    MyGraphics g;
    g.Reset();
    g.Translate(5, 0);
    g.Translate(-5, 0);
    EXPECT_FALSE(g.isTranslate);
    g.Translate(0, 3);
    EXPECT_TRUE(g.isTranslate);
    EXPECT_EQ(g.getTranslateX(), 0);
    EXPECT_EQ(g.getTranslateY(), 3);

    // A painter that clears the flag but leaves the translation keeps adding to it.
    g.isTranslate = false;
    g.Translate(1, 0);
    EXPECT_TRUE(g.isTranslate);
    EXPECT_EQ(g.getTranslateX(), 1);
    EXPECT_EQ(g.getTranslateY(), 3);
}

TEST(MyGraphicsState, ResetKeepsTheColour) {
    MyGraphics g;
    g.SetColor(0x102030);
    g.Translate(4, 4);
    g.SetClip(1, 2, 3, 4);
    g.Reset();
    EXPECT_FALSE(g.isClip);
    EXPECT_FALSE(g.isTranslate);
    EXPECT_EQ(g.translateX, 0);
    EXPECT_EQ(g.translateY, 0);
    EXPECT_EQ(g.GetColor(), MyColor::FromRgb(0x102030));
}

// The clip's 10 becomes 110 on screen while the offset of 100 is in force and falls back to 10
// once the sum returns to zero; its size stays 50 by 50.
TEST(MyGraphicsState, ClipFollowsItsTranslationOnlyWhileTranslated) {
    MyGraphics g;
    g.Translate(100, 0);
    g.SetClip(10, 10, 50, 50);
    EXPECT_EQ(g.ClipOnScreen(), (engine::Rect{110, 10, 50, 50}));
    g.Translate(-100, 0);
    EXPECT_FALSE(g.isTranslate);
    EXPECT_EQ(g.ClipOnScreen(), (engine::Rect{10, 10, 50, 50}));
}

struct ColourCase {
    const char* name;
    void (*apply)(MyGraphics&);
    MyColor expected;
};

// The divisor makes 255 come out as 0.99609375, just under 1, while 128 gives exactly 0.5. Alpha
// isn't divided. Text needs three readable numbers, otherwise the colour becomes opaque black;
// spaces and a fourth part don't matter.
TEST(MyGraphicsColour, SettersDivideBytesBy256) {
    const ColourCase cases[] = {
        {"packed", [](MyGraphics& g) { g.SetColor(0xFF8000); }, {255 / 256.f, 128 / 256.f, 0, 1}},
        {"packed with alpha", [](MyGraphics& g) { g.SetColor(0x000080, 0.25f); }, {0, 0, 128 / 256.f, 0.25f}},
        {"three floats", [](MyGraphics& g) { g.SetColor(255.f, 255.f, 255.f); }, {0.99609375f, 0.99609375f, 0.99609375f, 1}},
        {"four floats", [](MyGraphics& g) { g.SetColor(128.f, 0.f, 64.f, 0.5f); }, {0.5f, 0, 0.25f, 0.5f}},
        {"colour", [](MyGraphics& g) { g.SetColor(MyColor{0.1f, 0.2f, 0.3f, 0.4f}); }, {0.1f, 0.2f, 0.3f, 0.4f}},
        {"colour and alpha", [](MyGraphics& g) { g.SetColor(MyColor{0.1f, 0.2f, 0.3f, 0.4f}, 0.9f); }, {0.1f, 0.2f, 0.3f, 0.9f}},
        {"text", [](MyGraphics& g) { g.SetColor(u"255,128,0"); }, {255 / 256.f, 128 / 256.f, 0, 1}},
        {"text with spaces", [](MyGraphics& g) { g.SetColor(u" 64, 32 ,16"); }, {0.25f, 0.125f, 0.0625f, 1}},
        {"text with a fourth part", [](MyGraphics& g) { g.SetColor(u"64,32,16,99"); }, {0.25f, 0.125f, 0.0625f, 1}},
        {"text of two parts", [](MyGraphics& g) { g.SetColor(u"12,34"); }, {0, 0, 0, 1}},
        {"text with a bad number", [](MyGraphics& g) { g.SetColor(u"12,x,34"); }, {0, 0, 0, 1}},
        {"empty text", [](MyGraphics& g) { g.SetColor(u""); }, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        MyGraphics g;
        // The starting colour and its alpha of 0.7 match no expected row, so a setter that left
        // the old value in place would fail.
        g.SetColor(0x123456, 0.7f);
        c.apply(g);
        EXPECT_EQ(g.GetColor(), c.expected) << c.name;
    }
}

// Scaling by 256 fits each row: 255 / 256 gives 255 again, 0.75 gives 192, and 119 / 255 gives
// 119.47, which ends as 119. A full 1 would reach 256 and is held to 255.
TEST(MyGraphicsColour, EngineColourRecoversTheBytes) {
    EXPECT_EQ(MyColor::FromRgb(0xFF7F01).ToEngine(), (engine::Color{255, 127, 1, 255}));
    EXPECT_EQ((MyColor{119 / 255.f, 69 / 255.f, 6 / 255.f, 1}).ToEngine(), (engine::Color{119, 69, 6, 255}));
    EXPECT_EQ((MyColor{1, 0.75f, 0, 0}).ToEngine(), (engine::Color{255, 192, 0, 0}));
    // Out of range is held to the ends; not a number shows as 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ((MyColor{nan, -inf, inf, 2}).ToEngine(), (engine::Color{0, 0, 255, 255}));
}

using MyGraphicsFill = RecordingTest;

TEST_F(MyGraphicsFill, FillStretchesOneCachedTexturePerColour) {
    g.Reset();
    g.SetColor(0x00FF00);
    g.FillRect(3, 4, 10, 20);
    g.FillRect(5, 6, 1, 1);
    const auto draws = Draws(DrawKind::Texture);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].dst, (engine::FRect{3, 4, 10, 20}));
    EXPECT_EQ(draws[0].textureWidth, 1);
    EXPECT_EQ(MyGraphics::cachedTextures.size(), 1u);
}

// A negative size returns before the cache is touched, while a zero width gets as far as storing
// the texture and then draws nothing.
TEST_F(MyGraphicsFill, ZeroSizeCachesTheColourNegativeDoesNothing) {
    g.SetColor(0x112233);
    g.FillRect(0, 0, -1, 10);
    EXPECT_TRUE(MyGraphics::cachedTextures.empty());
    g.FillRect(0, 0, 0, 10);
    EXPECT_EQ(MyGraphics::cachedTextures.size(), 1u);
    EXPECT_TRUE(Draws(DrawKind::Texture).empty());
}

TEST_F(MyGraphicsFill, TranslatedAndClippedFill) {
    g.Translate(100, 0);
    g.SetClip(10, 10, 50, 50);
    g.SetColor(0xFFFFFF);
    g.FillRect(0, 0, 30, 30);
    // (100, 0, 30, 30) cut to the clip at (110, 10, 50, 50).
    const auto draws = Draws(DrawKind::Texture);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].dst, (engine::FRect{110, 10, 20, 20}));

    // With the flag cleared, the stored translation is ignored, by the clip too.
    backend.ClearRecord();
    g.isTranslate = false;
    g.FillRect(0, 0, 15, 12);
    EXPECT_EQ(Draws(DrawKind::Texture).at(0).dst, (engine::FRect{10, 10, 5, 2}));
    backend.ClearRecord();
    // This fill ends exactly where the clip begins, at 10; the overlap is empty and no draw is
    // sent, not even one of zero size.
    g.FillRect(0, 0, 10, 10);
    EXPECT_TRUE(Draws(DrawKind::Texture).empty());
}

TEST_F(MyGraphicsFill, CachePastItsLimitIsEmptiedAndItsTexturesFreed) {
    std::weak_ptr<engine::Texture> first;
    for (int i = 0; i < 401; ++i) {
        g.SetColor(i);
        g.FillRect(0, 0, 1, 1);
        // The weak pointer doesn't keep the texture alive, so expired() later tells whether its
        // last owner has let go. With one entry stored, begin() has to be the texture of colour 0.
        if (i == 0) first = MyGraphics::cachedTextures.begin()->second;
    }
    EXPECT_EQ(MyGraphics::cachedTextures.size(), 401u);
    EXPECT_FALSE(first.expired());
    // The size is checked before a new colour is added: 401 entries are still allowed to stand,
    // and the 402nd colour empties the whole cache and is then alone in it.
    g.SetColor(0xABCDEF);
    g.FillRect(0, 0, 1, 1);
    EXPECT_EQ(MyGraphics::cachedTextures.size(), 1u);
    EXPECT_TRUE(first.expired());
}

TEST_F(MyGraphicsFill, CacheRefusesTexturesAsLargeAsTheCanvas) {
    MyGraphics::cache("big", engine::Texture::Create(1336, 768));
    MyGraphics::cache("small", engine::Texture::Create(2, 2));
    EXPECT_EQ(MyGraphics::cachedTextures.count("big"), 0u);
    EXPECT_EQ(MyGraphics::cachedTextures.count("small"), 1u);
}

using MyGraphicsPixels = SoftwareTest;

// Width and height are distances between the border lines here: (2, 3, 10, 5) lights x 2 to 12 and
// y 3 to 8, one more pixel each way than FillRect covers with the same numbers.
TEST_F(MyGraphicsPixels, OutlineLightsTheBorderOfAnInclusiveBlock) {
    g.Reset();
    g.SetColor(0xFF0000);
    g.drawRect(2, 3, 10, 5);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inBlock = x >= 2 && x <= 12 && y >= 3 && y <= 8;
            const bool onBorder = inBlock && (x == 2 || x == 12 || y == 3 || y == 8);
            EXPECT_EQ(backend.ReadPixel(x, y) != 0, onBorder) << x << "," << y;
        }
    }
}

// The clip covers x 5 to 8 and y 5 to 7; its right and bottom edges, 9 and 8, lie outside.
// ReadPixel packs red, green, blue and alpha from the high byte down.
TEST_F(MyGraphicsPixels, FillIsCutByTheClip) {
    g.Reset();
    g.SetColor(0x00FF00);
    g.SetClip(5, 5, 4, 3);
    g.FillRect(0, 0, 20, 20);
    EXPECT_EQ(backend.ReadPixel(5, 5), 0x00FF00FFu);
    EXPECT_EQ(backend.ReadPixel(8, 7), 0x00FF00FFu);
    EXPECT_EQ(backend.ReadPixel(9, 7), 0u);
    EXPECT_EQ(backend.ReadPixel(4, 5), 0u);
    EXPECT_EQ(backend.ReadPixel(5, 8), 0u);
}

// The rectangle covers x 10 to 39 and y 10 to 29; with radius 8 the arc ends before 10 + 8 = 18.
TEST_F(MyGraphicsPixels, RoundedFillRoundsEachCornerByItsOwnRadius) {
    g.Reset();
    g.SetColor(0x0000FF);
    // Top-left rounded by 8, the others square.
    g.FillRect(10, 10, 30, 20, 10, 8, 0, 0, 0);
    EXPECT_EQ(backend.ReadPixel(10, 10), 0u);            // cut corner
    EXPECT_EQ(backend.ReadPixel(39, 10), 0x0000FFFFu);   // square top-right
    EXPECT_EQ(backend.ReadPixel(10, 29), 0x0000FFFFu);   // square bottom-left
    EXPECT_EQ(backend.ReadPixel(39, 29), 0x0000FFFFu);   // square bottom-right
    EXPECT_EQ(backend.ReadPixel(25, 20), 0x0000FFFFu);   // inside
    EXPECT_EQ(backend.ReadPixel(18, 10), 0x0000FFFFu);   // the top edge past the corner
    EXPECT_EQ(backend.ReadPixel(10, 18), 0x0000FFFFu);   // the left edge past the corner
    EXPECT_EQ(backend.ReadPixel(40, 20), 0u);            // outside
    EXPECT_EQ(backend.ReadPixel(25, 30), 0u);

    // One radius for all four corners; radii past half the size are held to it.
    backend.Clear(engine::Color{0, 0, 0, 0});
    // Half of 10 is 5, so the radius of 50 becomes 5: the corners are cut, while the middle of the
    // top edge, (5, 0), stays filled.
    g.FillRect(0, 0, 10, 10, 50);
    EXPECT_EQ(backend.ReadPixel(0, 0), 0u);
    EXPECT_EQ(backend.ReadPixel(9, 9), 0u);
    EXPECT_EQ(backend.ReadPixel(5, 5), 0x0000FFFFu);
    EXPECT_EQ(backend.ReadPixel(5, 0), 0x0000FFFFu);
}

TEST_F(MyGraphicsPixels, EachRadiusArgumentRoundsItsOwnCorner) {
    // Arguments in the order top-left, top-right, bottom-left, bottom-right.
    struct Case {
        const char* corner;
        int radii[4];
        int x, y;  // the corner pixel of the 30 × 20 rectangle at (10, 10)
    } const cases[] = {
        {"top-left", {8, 0, 0, 0}, 10, 10},
        {"top-right", {0, 8, 0, 0}, 39, 10},
        {"bottom-left", {0, 0, 8, 0}, 10, 29},
        {"bottom-right", {0, 0, 0, 8}, 39, 29},
    };
    const int corners[4][2] = {{10, 10}, {39, 10}, {10, 29}, {39, 29}};
    g.Reset();
    g.SetColor(0x00FF00);
    for (const auto& c : cases) {
        // A rounded corner is left undrawn rather than erased, so without this clear the pixel
        // would still hold the colour of an earlier case.
        backend.Clear(engine::Color{0, 0, 0, 0});
        g.FillRect(10, 10, 30, 20, c.radii[0], c.radii[1], c.radii[2], c.radii[3]);
        for (const auto& corner : corners) {
            const bool rounded = corner[0] == c.x && corner[1] == c.y;
            EXPECT_EQ(backend.ReadPixel(corner[0], corner[1]), rounded ? 0u : 0x00FF00FFu)
                << c.corner << " at " << corner[0] << "," << corner[1];
        }
    }
}

}  // namespace
