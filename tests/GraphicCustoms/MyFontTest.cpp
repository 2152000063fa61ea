// Fonts: colours, placement, outlines and shadows, measuring, word wrap and the text cache.
#include <cstdlib>
#include <string>
#include <utility>

#include "DrawFixture.h"
#include "Commons/Utf8.h"

using drawtest::RecordingTest;
using drawtest::SoftwareTest;
using engine::DrawKind;

namespace {

// Draws text with the static MyFont fonts and checks what reaches the drawing backend. Most tests
// clear the record, draw one string through g and read the recorded draws back: a texture draw
// when TextCache supplies the label, a text draw when the cache is off. The FontPixels tests use a
// software backend instead and compare real pixels. Fonts and cache are static and outlive a test,
// so each test starts with MyFont::Init and ends with MyFont::ResetForTests.
class FontTest : public RecordingTest {
protected:
    // The base fixture comes up first, then the fonts; TearDown goes in the opposite order.
    void SetUp() override {
        RecordingTest::SetUp();
        MyFont::Init();
        g.Reset();
    }
    void TearDown() override {
        MyFont::ResetForTests();
        RecordingTest::TearDown();
    }
    // Sees only labels drawn from the cache. With the cache off this list is empty and the draws
    // are found under DrawKind::Text.
    std::vector<engine::RecordedDraw> Labels() const { return Draws(DrawKind::Texture); }
    // The colour a cached label shows: its pixels' colour under the draw's tint, opaque.
    static engine::Color Shown(const engine::RecordedDraw& label) {
        if (!label.texture || label.texture->Pixels().empty()) return {};
        // One pixel is enough, because every pixel of a cached label carries the text colour and
        // only its alpha varies with the glyph.
        const uint32_t pixel = label.texture->Pixels().front();
        // A tint of 255 leaves a channel unchanged, 71 * 255 / 255 = 71, and a tint of 0 makes it
        // 0.
        const auto channel = [](uint32_t value, uint8_t tint) { return static_cast<uint8_t>((value & 0xFFu) * tint / 255u); };
        return engine::Color{channel(pixel >> 24, label.color.r), channel(pixel >> 16, label.color.g),
                             channel(pixel >> 8, label.color.b), 255};
    }
};

// Takes ints so that the tables can use plain numbers without a narrowing error in each brace
// list.
engine::Color Bytes(int r, int g, int b) {
    return engine::Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

TEST_F(FontTest, EveryReadyMadeFontDrawsInItsColour) {
    struct Case {
        const char* name;
        // Points at the static shared_ptr itself, so a font that was not made is reported by name
        // before it is used.
        std::shared_ptr<MyFont>* font;
        engine::Color fill;
    } const cases[] = {
        {"text_big_white", &MyFont::text_big_white, Bytes(255, 255, 255)},
        {"text_big_yellow", &MyFont::text_big_yellow, Bytes(255, 255, 0)},
        {"text_big_black", &MyFont::text_big_black, Bytes(0, 0, 0)},
        {"text_big_red", &MyFont::text_big_red, Bytes(255, 0, 0)},
        {"text_big_grey", &MyFont::text_big_grey, Bytes(71, 71, 71)},
        {"text_big_brown", &MyFont::text_big_brown, Bytes(119, 69, 6)},
        {"text_big_blue", &MyFont::text_big_blue, Bytes(58, 210, 248)},
        {"text_big_green", &MyFont::text_big_green, Bytes(0, 192, 0)},
        {"text_white", &MyFont::text_white, Bytes(255, 255, 255)},
        {"text_yellow", &MyFont::text_yellow, Bytes(255, 255, 0)},
        {"text_black", &MyFont::text_black, Bytes(0, 0, 0)},
        {"text_red", &MyFont::text_red, Bytes(255, 0, 0)},
        {"text_grey", &MyFont::text_grey, Bytes(71, 71, 71)},
        {"text_brown", &MyFont::text_brown, Bytes(119, 69, 6)},
        {"text_blue", &MyFont::text_blue, Bytes(58, 210, 248)},
        {"text_green", &MyFont::text_green, Bytes(0, 192, 0)},
        {"text_small_yellow", &MyFont::text_small_yellow, Bytes(255, 255, 0)},
        {"text_small_green", &MyFont::text_small_green, Bytes(0, 192, 0)},
        {"text_mini_red", &MyFont::text_mini_red, Bytes(255, 0, 0)},
        {"text_mini_blue", &MyFont::text_mini_blue, Bytes(58, 210, 248)},
        {"text_mini_green stays white", &MyFont::text_mini_green, Bytes(255, 255, 255)},
        {"text_mini_orange", &MyFont::text_mini_orange, Bytes(223, 116, 20)},
        {"text_orange", &MyFont::text_orange, Bytes(223, 116, 20)},
        {"text_green_2", &MyFont::text_green_2, Bytes(132, 199, 41)},
        {"text_input", &MyFont::text_input, Bytes(49, 140, 194)},
        {"text_input_hint", &MyFont::text_input_hint, Bytes(129, 159, 177)},
        {"text_fly_black (no outline)", &MyFont::text_fly_black, Bytes(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // Without this the label count below would include the draws of the earlier cases.
        backend.ClearRecord();
        ASSERT_TRUE(*c.font) << c.name;
        (*c.font)->DrawString(g, u"Chào", 100, 50, 0);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 1u) << c.name;
        EXPECT_EQ(Shown(labels[0]), c.fill) << c.name;
        // What is measured is what shows.
        EXPECT_EQ(static_cast<int>(labels[0].dst.w), (*c.font)->GetWidth(u"Chào")) << c.name;
    }
}

// An outlined font draws eight copies in the outline colour around the text's point and then the
// text itself. The point is one left of the x asked for, so 40 becomes 39, while y stays 30.
TEST_F(FontTest, FlyTextIsOutlinedAroundThePointOneLeft) {
    struct Case {
        std::shared_ptr<MyFont>* font;
        // The expected orange pair is the same as the red one.
        engine::Color fill, outline;
    } const cases[] = {
        {&MyFont::text_fly_red, Bytes(255, 0, 0), Bytes(92, 0, 0)},
        {&MyFont::text_fly_yellow, Bytes(255, 235, 4), Bytes(109, 100, 1)},
        {&MyFont::text_fly_green, Bytes(0, 255, 0), Bytes(0, 30, 0)},
        {&MyFont::text_fly_white, Bytes(255, 255, 255), Bytes(0, 0, 0)},
        {&MyFont::text_fly_blue, Bytes(0, 157, 212), Bytes(0, 36, 48)},
        {&MyFont::text_fly_orange, Bytes(255, 0, 0), Bytes(92, 0, 0)},
    };
    for (const auto& c : cases) {
        backend.ClearRecord();
        // Compared again after the draw: drawing in the outline colour must not leave that colour
        // in the shared font.
        const MyColor before = (*c.font)->color;
        (*c.font)->DrawString(g, u"123", 40, 30, 0);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 9u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(Shown(labels[i]), c.outline);
            // The distance is the sum of both axes, so a diagonal step of (1, 1) counts 2 and is
            // allowed. The next check rules out a copy on the point itself, where the fill would
            // cover it.
            EXPECT_LE(std::abs(labels[i].dst.x - 39) + std::abs(labels[i].dst.y - 30), 2.0f);
            EXPECT_FALSE(labels[i].dst.x == 39 && labels[i].dst.y == 30);
        }
        // The fill has to be the last draw, or the outline copies would lie over it.
        EXPECT_EQ(Shown(labels[8]), c.fill);
        EXPECT_EQ(labels[8].dst.x, 39);
        EXPECT_EQ(labels[8].dst.y, 30) << "fly text is not shifted up";
        EXPECT_EQ((*c.font)->color, before);
    }
    // Thick fly text: nine outlined copies, drawn as one composited picture while the text cache
    // is on (ThickTextTest compares the two).
    backend.ClearRecord();
    TextCache::SetEnabled(false);
    MyFont::text_fly_red->DrawStringBorder(g, u"99", 40, 30, 2);
    // Nine copies, each made of eight outline draws and one fill, give 9 * 9 = 81 text draws
    // without the cache.
    EXPECT_EQ(Draws(DrawKind::Text).size(), 81u);
    TextCache::SetEnabled(true);
    backend.ClearRecord();
    MyFont::text_fly_red->DrawStringBorder(g, u"99", 40, 30, 2);
    EXPECT_EQ(Labels().size(), 1u);
    backend.ClearRecord();
    // A font with no outline of its own gives one label a copy, so the nine copies stay nine
    // separate draws.
    MyFont::text_white->DrawStringBorder(g, u"99", 40, 30, 0);
    EXPECT_EQ(Labels().size(), 9u);
}

// Ordinary fonts shift the point by (-1, -5), so (100, 50) becomes (99, 45). Alignment 0 puts the
// left edge there, 1 the right edge, and 2 and 3 the centre.
TEST_F(FontTest, PlacementByAlignment) {
    const std::u16string text = u"Xin chào";
    const int width = MyFont::text_white->GetWidth(text);
    // With a zero width, left and right alignment would expect the same x and the table would
    // prove little.
    ASSERT_GT(width, 0);
    // The centred x is worked out in ints before the cast, so an odd width rounds as the division
    // does: width 100 gives 99 - 668 + 618 = 49, and width 101 gives 99 - 668 + 617 = 48.
    struct Case {
        int align;
        float x, y;
    } const cases[] = {
        {0, 99, 45},
        {1, static_cast<float>(99 - width), 45},
        {2, static_cast<float>(99 - 668 + (1336 - width) / 2), 45},
        {3, static_cast<float>(99 - 668 + (1336 - width) / 2), 45},
        {7, 0, 0},
    };
    for (const auto& c : cases) {
        backend.ClearRecord();
        MyFont::text_white->DrawString(g, text, 100, 50, c.align);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].dst.x, c.x) << "align " << c.align;
        EXPECT_EQ(labels[0].dst.y, c.y) << "align " << c.align;
        EXPECT_EQ(static_cast<int>(labels[0].dst.w), width) << "align " << c.align;
    }
    // An unknown alignment is moved only by the translation.
    backend.ClearRecord();
    // The point (100, 50) is not used at all for alignment 7, so the label lands at exactly (7,
    // 9).
    g.Translate(7, 9);
    MyFont::text_white->DrawString(g, text, 100, 50, 7);
    EXPECT_EQ(Labels().at(0).dst.x, 7);
    EXPECT_EQ(Labels().at(0).dst.y, 9);
}

TEST_F(FontTest, ShadowIsTwoLowerInTheOtherColourWithThisFace) {
    // The last argument lends only its colour. The shadow is drawn first, at 20 - 5 + 2 = 17, so
    // that the text at 15 lies over it.
    MyFont::text_yellow->DrawString(g, u"Bóng", 10, 20, 0, MyFont::text_black);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(Shown(labels[0]), Bytes(0, 0, 0));
    EXPECT_EQ(labels[0].dst.y, 17);
    EXPECT_EQ(Shown(labels[1]), Bytes(255, 255, 0));
    EXPECT_EQ(labels[1].dst.y, 15);
    // Equal widths show that both draws used the same face.
    EXPECT_EQ(labels[0].dst.w, labels[1].dst.w);
}

TEST_F(FontTest, MiniDrawsAtSize18AndMeasuresWithTheFaceItDraws) {
    // One face draws and measures.
    for (auto* font : {&MyFont::text_mini_white, &MyFont::text_mini_orange, &MyFont::text_white})
        ASSERT_TRUE((*font)->myFont);
    EXPECT_EQ(MyFont::text_mini_white->myFont->Size(), 18);
    EXPECT_EQ(MyFont::text_mini_orange->myFont->Size(), 18);
    // The plain face at the mini size is narrower than the normal size it was once measured at.
    const std::u16string wide = u"Chiến binh số một";
    // Asks for a clear gap, not just any difference: if the normal font measures 200, the mini one
    // must stay below 180.
    EXPECT_LT(MyFont::text_mini_orange->GetWidth(wide), MyFont::text_orange->GetWidth(wide) * 9 / 10);
}

TEST_F(FontTest, ClippedAndTranslatedLabel) {
    // The translation is set before the clip, and the clip is taken relative to it: (0, 0) becomes
    // (5, 5) while the size stays 50x20. The label lands at 10 - 1 + 5 = 14 and 10 - 5 + 5 = 10.
    g.Translate(5, 5);
    g.SetClip(0, 0, 50, 20);
    MyFont::text_white->DrawString(g, u"abc", 10, 10, 0);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].dst.x, 14);
    EXPECT_EQ(labels[0].dst.y, 10);
    EXPECT_TRUE(labels[0].clipped);
    EXPECT_EQ(labels[0].clip, (engine::Rect{5, 5, 50, 20}));
}

TEST_F(FontTest, WidthsAndHeight) {
    auto& font = *MyFont::text_white;
    EXPECT_EQ(font.GetWidth(u""), 0);
    EXPECT_GT(font.wO, 0);
    // The inexact width is the character count times wO, whatever the characters are, unlike
    // GetWidth, which measures the text.
    EXPECT_EQ(font.getWidthNotExactOf(u"abcd"), 4 * font.wO);
    EXPECT_GT(font.GetWidth(u"Người chơi"), font.GetWidth(u"Người"));
    EXPECT_GT(MyFont::text_big_white->GetWidth(u"Người"), MyFont::text_small_white->GetWidth(u"Người"));
    const int h = font.GetHeight();
    EXPECT_GT(h, 0);
    // Overrides the height of a static font that other tests use as well, so it relies on the
    // reset in TearDown.
    font.setHeight(77);
    EXPECT_EQ(font.GetHeight(), 77);
}

TEST_F(FontTest, WordWrap) {
    const auto& font = *MyFont::text_white;
    // Limits are measured with the same font that wraps, so the cases do not depend on the pixel
    // widths of a particular face.
    auto w = [&](const char16_t* s) { return font.GetWidth(s); };
    // When a line grows too wide the cut goes back to the last space, which is dropped: with room
    // for "ab c", "ab cd" gives "ab" and "cd". With no space to go back to, the cut falls before
    // the character that did not fit. A line takes at least one character even if that alone is
    // too wide, and a surrogate pair counts as one.
    struct Case {
        const char* name;
        std::u16string src;
        int width;
        std::vector<std::u16string> lines;
    } const cases[] = {
        {"two words", u"ab cd", w(u"ab c"), {u"ab", u"cd"}},
        {"no space", u"abc", w(u"ab"), {u"ab", u"c"}},
        {"fits", u"ab cd", w(u"ab cd"), {u"ab cd"}},
        {"ends with a line feed", u"ab\n", 1000, {u"ab"}},
        {"two line feeds", u"ab\n\ncd", 1000, {u"ab", u"", u"cd"}},
        {"backspace breaks too", u"ab\bcd", 1000, {u"ab", u"cd"}},
        {"trailing blank line dropped", u"ab\n   ", 1000, {u"ab"}},
        {"leading spaces kept", u"  ab", 1000, {u"  ab"}},
        {"empty", u"", 100, {}},
        {"every character too wide", u"abc", 1, {u"a", u"b", u"c"}},
        {"too wide after a word", u"a MM", w(u"a"), {u"a", u"M", u"M"}},
        {"surrogate pair kept whole", u"\U0001F600\U0001F600", 1, {u"\U0001F600", u"\U0001F600"}},
        {"Vietnamese", u"Nhiệm vụ hàng ngày", w(u"Nhiệm vụ hàng"), {u"Nhiệm vụ hàng", u"ngày"}},
    };
    for (const auto& c : cases) EXPECT_EQ(font.splitFontVector(c.src, c.width), c.lines) << c.name;
    // The array form must give the same lines as the vector form.
    EXPECT_EQ(font.SplitFontArray(u"ab cd", w(u"ab c")), (std::vector<std::u16string>{u"ab", u"cd"}));
}

TEST_F(FontTest, WrappedVietnameseFitsAndLosesNothing) {
    const auto& font = *MyFont::text_small_white;
    const std::u16string text = u"Bạn đã hoàn thành nhiệm vụ, hãy quay về gặp trưởng làng để nhận phần thưởng";
    // The limits run from very narrow to wide, so the text is cut at many different places.
    for (int width : {40, 90, 150, 300}) {
        const auto lines = font.splitFontVector(text, width);
        // Only the spaces where a line was cut may go.
        std::u16string joined, expected;
        for (const auto& line : lines) {
            // A line of one character may exceed the limit, since it cannot be cut any further.
            if (line.size() > 1) {
                EXPECT_LE(font.GetWidth(line), width) << width;
            }
            for (char16_t c : line)
                if (c != u' ') joined += c;
        }
        for (char16_t c : text)
            if (c != u' ') expected += c;
        // Comparing the text without its spaces catches a character that was lost, doubled or
        // moved at a cut.
        EXPECT_EQ(joined, expected) << width;
    }
}

TEST_F(FontTest, TextCacheSharesOneTexturePerFaceColourAndText) {
    MyFont::text_white->DrawString(g, u"Bang hội", 10, 10, 0);
    MyFont::text_red->DrawString(g, u"Bang hội", 10, 40, 0);
    MyFont::text_white->DrawString(g, u"Bang hội", 10, 70, 0);
    // Three draws but two entries: the third repeats the face, colour and text of the first.
    EXPECT_EQ(TextCache::Size(), 2u) << "one texture a colour of the face, drawn again from the cache";
    MyFont::text_big_white->DrawString(g, u"Bang hội", 10, 10, 0);
    EXPECT_EQ(TextCache::Size(), 3u);
    // The red one's pixels are red and drawn untinted.
    const auto draws = Draws(DrawKind::Texture);
    ASSERT_EQ(draws.size(), 4u);
    // The second draw is the red one. Its tint is white because the red is already in the pixels;
    // a red tint as well would apply the colour twice.
    EXPECT_EQ(draws[1].color, Bytes(255, 255, 255));
    // Uses the same face, UTF-8 text and colour as the draw did, so it must find that entry and
    // not add a fourth.
    const auto red = TextCache::Get(MyFont::text_red->myFont, Utf8::Encode(u"Bang hội"),
                                    MyFont::text_red->color.ToEngine());
    ASSERT_TRUE(red);
    // The mask drops the low alpha byte, which varies along the glyph edges, and requires red 255
    // with green and blue 0 everywhere.
    for (uint32_t pixel : red->Pixels()) ASSERT_EQ(pixel & 0xFFFFFF00u, 0xFF000000u);
    EXPECT_EQ(TextCache::Size(), 3u) << "a hit";

    // Without the cache the backend draws the text itself.
    TextCache::SetEnabled(false);
    backend.ClearRecord();
    MyFont::text_red->DrawString(g, u"Bang hội", 10, 10, 0);
    const auto texts = Draws(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, Utf8::Encode(u"Bang hội"));
    EXPECT_EQ(texts[0].color, Bytes(255, 0, 0));
    EXPECT_EQ(texts[0].dst.x, 9);
    // The three entries from before are gone, so switching the cache off also empties it.
    EXPECT_EQ(TextCache::Size(), 0u);
}

TEST_F(FontTest, TextCacheIsBoundedAndDropsTheLeastRecentlyUsed) {
    const auto face = MyFont::text_white->myFont;
    // Holding this pointer keeps the texture alive, so a label made anew would have a different
    // address and fail the comparisons below.
    auto first = TextCache::Get(face, "first");
    // With "first" already in, kMaxEntries - 1 more fill the cache exactly, without pushing
    // anything out.
    for (size_t i = 0; i < TextCache::kMaxEntries - 1; ++i) TextCache::Get(face, std::to_string(i));
    EXPECT_EQ(TextCache::Size(), TextCache::kMaxEntries);
    // This hit also makes "first" the most recently used, so "one more" pushes out another entry
    // in its place. Without the hit, "first" would be the oldest and would go.
    EXPECT_EQ(TextCache::Get(face, "first"), first) << "a hit";
    TextCache::Get(face, "one more");
    EXPECT_EQ(TextCache::Size(), TextCache::kMaxEntries);
    EXPECT_EQ(TextCache::Get(face, "first"), first) << "recently used, so kept";
    // An empty text or a null face gives null instead of an entry.
    EXPECT_FALSE(TextCache::Get(face, ""));
    EXPECT_FALSE(TextCache::Get(nullptr, "x"));
}

using FontPixels = SoftwareTest;

TEST_F(FontPixels, TextShowsInItsColour) {
    // FontPixels is the plain software fixture without the set-up of FontTest, so the test makes
    // the fonts here and resets them at its end.
    MyFont::Init();
    g.Reset();
    for (bool cached : {true, false}) {
        TextCache::SetEnabled(cached);
        // Starts each pass from transparent black, so the uncached pass cannot count pixels left
        // by the cached one.
        backend.Clear(engine::Color{0, 0, 0, 0});
        MyFont::text_red->DrawString(g, u"Đây", 2, 10, 0);
        int red = 0, other = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const uint32_t p = backend.ReadPixel(x, y);
                // Counts only fully opaque pixels. Soft glyph edges over the transparent
                // background keep a lower alpha and are skipped, so an opaque pixel with any green
                // or blue in it is a wrong colour.
                if ((p & 0xFF) == 0xFF) ((p & 0x00FFFF00u) == 0 ? red : other)++;
            }
        }
        EXPECT_GT(red, 10) << (cached ? "cached" : "uncached");
        EXPECT_EQ(other, 0);
    }
    MyFont::ResetForTests();
}

// A cached label, already in its colour and drawn untinted, shows what the white glyphs tinted at
// draw time show, over a background of many shades: the same pixel where the glyphs cover fully
// or not at all, and within the blending's rounding (2 levels a copy) at their soft edges; and the cache
// stays bounded in pixels however many colours a text is drawn in.
TEST_F(FontPixels, ACachedLabelInItsColourShowsWhatTheTintedDrawShows) {
    MyFont::Init();
    g.Reset();
    constexpr int kW = 64, kH = 48;
    // Paints the same background and text with the cache on or off and returns the pixels row by
    // row, so index i is the pixel at x = i % 64, y = i / 64.
    const auto paint = [&](bool cached, const std::shared_ptr<MyFont>& font, const std::shared_ptr<MyFont>& shadow) {
        TextCache::SetEnabled(cached);
        backend.Clear(engine::Color{0, 0, 0, 0});
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The upper 24 rows are opaque and the lower ones have an alpha from 128 to 191,
                // so blending is compared over both kinds of background. The blue value can pass
                // 255 and wraps in the cast, which only adds more shades.
                const engine::Color c{static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5),
                                      static_cast<uint8_t>((x ^ y) * 7), static_cast<uint8_t>(y < 24 ? 255 : 128 + x)};
                backend.FillRect(engine::FRect{static_cast<float>(x), static_cast<float>(y), 1, 1}, c);
            }
        font->DrawString(g, u"Mây ạ", 2, 12, 0, shadow);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(backend.ReadPixel(x, y));
        return pixels;
    };
    for (const auto& [font, shadow] : {std::pair{MyFont::text_white, MyFont::text_grey},
                                       std::pair{MyFont::text_red, MyFont::text_black},
                                       std::pair{MyFont::text_mini_orange, MyFont::text_mini_blue}}) {
        // The uncached draw, with white glyphs tinted as they are drawn, is the reference for the
        // cached one.
        const std::vector<uint32_t> tinted = paint(false, font, shadow);
        const std::vector<uint32_t> cached = paint(true, font, shadow);
        int changed = 0;
        for (size_t i = 0; i < tinted.size(); ++i) {
            if (tinted[i] != cached[i]) ++changed;
            // Compares the four 8-bit channels one by one. The limit of 4 is two copies, shadow
            // and text, at 2 levels each.
            for (int shift = 0; shift < 32; shift += 8)
                ASSERT_LE(std::abs(static_cast<int>((tinted[i] >> shift) & 0xFFu) -
                                   static_cast<int>((cached[i] >> shift) & 0xFFu)),
                          4)
                    << "pixel " << i % kW << "," << i / kW;
        }
        // The text was drawn at all, and most of the label's pixels are the same.
        EXPECT_NE(tinted, paint(false, MyFont::text_white, MyFont::text_white));
        // The picture has 64 * 48 = 3072 pixels, so fewer than 768 may differ at all.
        EXPECT_LT(changed, static_cast<int>(tinted.size()) / 4);
    }
    // The last paint call left the cache off, and nothing would be stored below without switching
    // it on again.
    TextCache::SetEnabled(true);
    TextCache::Clear();
    // Each shade gives its own colour: 0x123 becomes red 0x23 and green 0x12. That makes 4096
    // different entries of one long text.
    for (int shade = 0; shade < 4096; ++shade)
        TextCache::Get(MyFont::text_white->myFont, "Một dòng chữ khá dài cho bộ nhớ đệm",
                       engine::Color{static_cast<uint8_t>(shade), static_cast<uint8_t>(shade >> 4), 0, 255});
    // Both limits must hold together, since long labels can use up the pixel allowance before the
    // entry count is reached.
    EXPECT_LE(TextCache::Size(), TextCache::kMaxEntries);
    EXPECT_LE(TextCache::Pixels(), TextCache::kMaxPixels);
    MyFont::ResetForTests();
}

}  // namespace
