// One whole frame on the headless software backend: a picture in all eight transforms, plain
// and cut by a clip, over a fill, and a Vietnamese label in the stand-in face. Every pixel of
// the pictures and the label is checked, and the frame is written as a PNG beside the build
// for a person to look at.
#include <filesystem>
#include <fstream>
#include <string>

#include "DrawFixture.h"
#include "PngFile.h"
#include "Engine/PictureEncoder.h"
#include "GraphicCustoms/StaticObj.h"
#include "Commons/Utf8.h"

using drawtest::Shown;
using drawtest::ShownBy;

namespace {

constexpr int kFrameW = 400;
constexpr int kFrameH = 100;
constexpr int kPictureW = 12;
constexpr int kPictureH = 8;
constexpr uint32_t kBackground = 0x203050FFu;

// Red grows to the right and green downwards, so every pixel and every turn tells apart.
uint32_t PicturePixel(int x, int y) {
    return (static_cast<uint32_t>(30 + 18 * x) << 24) | (static_cast<uint32_t>(30 + 25 * y) << 16) | 0x8000u | 0xFFu;
}

// Rows of a white text texture that hold any ink.
std::pair<int, int> InkRows(const engine::Texture& text) {
    int first = text.Height(), last = -1;
    for (int y = 0; y < text.Height(); ++y)
        for (int x = 0; x < text.Width(); ++x)
            if ((text.GetPixel(x, y) & 0xFF) != 0) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

class FrameSnapshot : public drawtest::BackendTest<engine::SoftwareRenderer> {
protected:
    FrameSnapshot() : BackendTest(kFrameW, kFrameH) {}
    void SetUp() override {
        BackendTest::SetUp();
        MyFont::Init();
    }
    void TearDown() override {
        MyFont::ResetForTests();
        BackendTest::TearDown();
    }
};

// Where the picture of transform t goes in the plain row (top) and the clipped row (bottom).
int BoxX(int t) { return 8 + 36 * t; }
constexpr int kPlainY = 8;
constexpr int kClippedY = 34;

TEST_F(FrameSnapshot, EightTransformsAndVietnameseTextInOneFrame) {
    const std::u16string label = u"Tiếng Việt: Đường phố đông người";
    auto picture = drawtest::PictureOf(kPictureW, kPictureH, PicturePixel);

    g.Reset();
    g.SetColor(0x203050);
    g.FillRect(0, 0, kFrameW, kFrameH);
    for (int t = 0; t < 8; ++t) {
        g.isClip = false;
        g.drawRegion(picture, 0, 0, kPictureW, kPictureH, t, BoxX(t), kPlainY, StaticObj::TOP_LEFT);
        // The clip cuts the box's left three columns and its top two rows.
        g.SetClip(BoxX(t) + 3, kClippedY + 2, 30, 30);
        g.drawRegion(picture, 0, 0, kPictureW, kPictureH, t, BoxX(t), kClippedY, StaticObj::TOP_LEFT);
    }
    g.isClip = false;
    MyFont::text_white->DrawString(g, label, 8, 66, 0);

    // Every pixel of both rows: the turned picture where it lies (and, below, inside the clip),
    // the fill everywhere else.
    for (int t = 0; t < 8; ++t) {
        const Shown shown = ShownBy(t, kPictureW, kPictureH);
        const bool turned = t >= 4;
        for (int row = 0; row < 2; ++row) {
            const int boxY = row == 0 ? kPlainY : kClippedY;
            // Quarter turns keep the centre of the unturned box.
            const int left = BoxX(t) + (turned ? (kPictureW - kPictureH) / 2 : 0);
            const int top = boxY - (turned ? (kPictureW - kPictureH) / 2 : 0);
            for (int y = boxY - 4; y < boxY + 16; ++y) {
                for (int x = BoxX(t) - 2; x < BoxX(t) + 16; ++x) {
                    const bool inPicture = x >= left && x < left + shown.w && y >= top && y < top + shown.h;
                    const bool inClip = row == 0 || (x >= BoxX(t) + 3 && y >= kClippedY + 2);
                    uint32_t expected = kBackground;
                    if (inPicture && inClip) {
                        int sx = 0, sy = 0;
                        shown.source(x - left, y - top, sx, sy);
                        expected = PicturePixel(sx, sy);
                    }
                    ASSERT_EQ(backend.ReadPixel(x, y), expected)
                        << "transform " << t << (row ? " clipped" : "") << " at " << x << "," << y;
                }
            }
        }
    }

    // The label is the stand-in face's own rendering, white over the fill, one pixel left of
    // its point and five higher.
    const auto face = engine::Font::Open(std::string(), MyFont::text_white->myFont->Size());
    ASSERT_NE(face, nullptr);
    const auto text = face->Render(Utf8::Encode(label));
    ASSERT_NE(text, nullptr);
    ASSERT_LE(7 + text->Width(), kFrameW);
    int solid = 0;
    for (int y = 0; y < text->Height(); ++y) {
        for (int x = 0; x < text->Width(); ++x) {
            const uint32_t alpha = text->GetPixel(x, y) & 0xFF;
            const uint32_t shown = backend.ReadPixel(7 + x, 61 + y);
            if (alpha == 0xFF) {
                ASSERT_EQ(shown, 0xFFFFFFFFu) << x << "," << y;
                ++solid;
            } else if (alpha == 0) {
                ASSERT_EQ(shown, kBackground) << x << "," << y;
            }
        }
    }
    EXPECT_GT(solid, 100);
    // The face has the Vietnamese marks: "ệ" reaches above and below a plain "e".
    const auto plain = InkRows(*face->Render("e"));
    const auto marked = InkRows(*face->Render(Utf8::Encode(u"ệ")));
    EXPECT_LT(marked.first, plain.first);
    EXPECT_GT(marked.second, plain.second);

    // The frame as a PNG for a person to look at; it reads back pixel for pixel.
    engine::Texture frame(kFrameW, kFrameH);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x) frame.SetPixel(x, y, backend.ReadPixel(x, y));
    const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(frame);
    ASSERT_FALSE(png.empty());
    testenv::WritePng(frame, std::filesystem::path(GAME_FRAME_DIR) / "drawing_frame.png");
    const auto back = engine::Texture::Decode(png.data(), png.size());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Pixels(), frame.Pixels());
}

}  // namespace
