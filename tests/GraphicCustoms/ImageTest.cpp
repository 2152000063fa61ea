// Images from resources, from bytes, region copies, blank and raw-colour pictures.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "DrawFixture.h"
#include "Engine/PictureEncoder.h"
#include "Engine/Resources.h"
#include "TestEnv.h"

using drawtest::MarkedImage;
using drawtest::Marker;

namespace {

// Checks each way of making an Image against pictures whose pixels encode their own position, so a
// copied pixel can be traced to where it came from. Encoded bytes come from PictureEncoder, and
// damaged variants of them must give null. The resource tests write such bytes into a temporary
// directory and load them by path, where failure is an exception instead of null.
std::vector<uint8_t> MarkedPng(int w, int h) { return engine::PictureEncoder::EncodePng(*MarkedImage(w, h)->texture); }

// A PNG whose header claims another size (the rest of the file is left as it was).
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    // A PNG holds its width at byte 16 and its height at byte 20, both big-endian. For 5000
    // (0x1388) the loop writes 00 00 13 88.
    auto bytes = MarkedPng(2, 2);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    return bytes;
}

// A failed ASSERT leaves only this helper, which keeps the pixel loop from running on a picture of
// the wrong size; the calling test goes on.
void ExpectMarked(const Image& image, int w, int h) {
    ASSERT_EQ(image.w, w);
    ASSERT_EQ(image.h, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(image.texture->GetPixel(x, y), Marker(x, y)) << x << "," << y;
}

TEST(ImageBytes, DecodesValidAndRefusesTheRest) {
    auto image = Image::createImage(MarkedPng(3, 2));
    ASSERT_TRUE(image);
    ExpectMarked(*image, 3, 2);
    EXPECT_EQ(image->GetWidth(), 3);
    EXPECT_EQ(Image::getImageHeight(image), 2);

    const auto png = MarkedPng(3, 2);
    // The 33 bytes of "header only" are the 8-byte signature plus the 25-byte IHDR chunk, so the
    // size is known but there is no pixel data.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } const refused[] = {
        {"empty", {}},
        {"truncated", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"header only", std::vector<uint8_t>(png.begin(), png.begin() + 33)},
        {"not a picture", std::vector<uint8_t>(64, 0x41)},
        {"too wide", PngClaiming(5000, 1)},
        {"too tall", PngClaiming(1, 5000)},
        {"huge", PngClaiming(0x7FFFFFFF, 0x7FFFFFFF)},
    };
    for (const auto& c : refused) EXPECT_FALSE(Image::createImage(c.bytes)) << c.name;
}

TEST(ImageBytes, JpegDecodes) {
    // JPEG is lossy, so only the size is compared, not the marker colours.
    auto jpeg = engine::PictureEncoder::EncodeJpeg(*MarkedImage(8, 8)->texture);
    auto image = Image::createImage(jpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 8);
    EXPECT_EQ(image->h, 8);
}

TEST(ImageBytes, SignedSliceMustLieInsideTheArray) {
    const auto png = MarkedPng(2, 2);
    // The PNG sits at offset 2 with two spare bytes on each side, so the decoder gets a valid
    // picture only if the offset is honoured.
    std::vector<int8_t> data(png.size() + 4, 0);
    for (size_t i = 0; i < png.size(); ++i) data[i + 2] = static_cast<int8_t>(png[i]);
    const int n = static_cast<int>(png.size());
    auto image = Image::createImage(data, 2, n);
    ASSERT_TRUE(image);
    ExpectMarked(*image, 2, 2);

    // The array has n + 4 bytes, so offset 2 with length n + 3 ends one byte past it. The last two
    // cases have sums beyond the int range, so a bounds check that adds offset and length as ints
    // would overflow. A zero length is refused even at a valid offset.
    struct Case {
        int offset, length;
    } const refused[] = {{2, n + 3}, {-1, n}, {2, -5}, {0, 0}, {static_cast<int>(data.size()) + 1, 0},
                         {0x7FFFFFF0, 0x7FFFFFF0}, {1, 0x7FFFFFFF}};
    for (const auto& c : refused) EXPECT_FALSE(Image::createImage(data, c.offset, c.length)) << c.offset << "+" << c.length;

    // Ten bytes: offset 2 with length 9 passes the end, length 8 is the last eight.
    const std::vector<int8_t> ten(10, 1);
    EXPECT_FALSE(Image::createImage(ten, 2, 9));
    EXPECT_FALSE(Image::createImage(std::vector<int8_t>{}, 0, 0));
}

TEST(ImageBytes, SignedBytesKeepTheirBits) {
    // The bit pattern is kept, not the value: -1 is 0xFF and gives 255, -128 is 0x80 and gives
    // 128.
    EXPECT_EQ(Image::convertSbyteToByte(-1), 255);
    EXPECT_EQ(Image::convertSbyteToByte(-128), 128);
    EXPECT_EQ(Image::convertArrSbyteToArrByte({0, 127, -2}), (std::vector<uint8_t>{0, 127, 254}));
}

TEST(ImageCopy, RegionCopyAndMirror) {
    auto src = MarkedImage(8, 5);
    // The arguments are source, x, y, width, height and transform. Pixel (2, 1) of the copy comes
    // from (4 + 2, 1 + 1) = (6, 2).
    auto copy = Image::createImage(src, 4, 1, 3, 2, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->w, 3);
    EXPECT_EQ(copy->h, 2);
    EXPECT_EQ(copy->texture->GetPixel(0, 0), Marker(4, 1));
    EXPECT_EQ(copy->texture->GetPixel(2, 1), Marker(6, 2));

    // Transform 2 reverses the columns inside the region and leaves the rows alone: column i comes
    // from 4 + 2 - i, so 0 reads 6, 1 reads 5 and 2 reads 4.
    auto mirrored = Image::createImage(src, 4, 1, 3, 2, 2);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->texture->GetPixel(0, 0), Marker(6, 1));
    EXPECT_EQ(mirrored->texture->GetPixel(2, 0), Marker(4, 1));
    EXPECT_EQ(mirrored->texture->GetPixel(1, 1), Marker(5, 2));

    // Only the mirror changes a copy.
    auto turned = Image::createImage(src, 4, 1, 3, 2, 5);
    EXPECT_EQ(turned->texture->GetPixel(0, 0), Marker(4, 1));
}

TEST(ImageCopy, RegionPastTheSourceIsTransparentThere) {
    auto src = MarkedImage(4, 4);
    // The region covers columns 2 to 5 and rows -1 to 1 of a 4x4 source. Copy pixel (0, 0) maps to
    // row -1 and (2, 1) to column 4, both outside and so blank, while (0, 1) maps to (2, 0).
    auto copy = Image::createImage(src, 2, -1, 4, 3, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->texture->GetPixel(0, 0), 0u);
    EXPECT_EQ(copy->texture->GetPixel(0, 1), Marker(2, 0));
    EXPECT_EQ(copy->texture->GetPixel(1, 2), Marker(3, 1));
    EXPECT_EQ(copy->texture->GetPixel(2, 1), 0u);
    // Offsets close to both ends of the int range must still give a picture, just a blank one.
    auto far = Image::createImage(src, -0x7FFFFFFF, 0x7FFFFFF0, 2, 2, 2);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->texture->GetPixel(0, 0), 0u);
}

TEST(ImageCopy, RefusedSizes) {
    auto src = MarkedImage(4, 4);
    // A null source, a zero or negative side and a side over the limit all give null rather than
    // an exception.
    EXPECT_FALSE(Image::createImage(std::shared_ptr<Image>(), 0, 0, 2, 2, 0));
    EXPECT_FALSE(Image::createImage(src, 0, 0, 0, 2, 0));
    EXPECT_FALSE(Image::createImage(src, 0, 0, 2, -2, 0));
    EXPECT_FALSE(Image::createImage(src, 0, 0, 100000, 2, 0));
    EXPECT_FALSE(Image::createImage(-1, 5));
    EXPECT_FALSE(Image::createImage(5, Image::kMaxSide + 1));
}

TEST(ImageMemory, BlankEmptySharedAndRawColours) {
    auto blank = Image::createImage(7, 3);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->w, 7);
    EXPECT_EQ(blank->h, 3);
    EXPECT_EQ(blank->texture->GetPixel(6, 2), 0u);

    // The empty image reports 0x0 though its texture is one pixel wide, so w and h cannot be taken
    // from the texture.
    auto empty = Image::createEmptyImage();
    EXPECT_EQ(empty->w, 0);
    EXPECT_EQ(empty->h, 0);
    EXPECT_EQ(empty->texture->Width(), 1);

    auto src = MarkedImage(3, 3);
    auto shared = Image::createImage(src);
    // The same texture pointer is expected, so both Images show one set of pixels; the region
    // overload above makes new ones.
    EXPECT_EQ(shared->texture, src->texture);
    EXPECT_EQ(shared->w, 3);
    auto mini = Image::__createImageMini(src);
    EXPECT_EQ(mini->texture, src->texture);
    EXPECT_EQ(mini->h, 3);

    // The top byte is ignored; the first value lands in the bottom-left corner.
    auto raw = Image::createRGBImage({static_cast<int32_t>(0xFF00FF00u), 0x0000FF, 0xFF0000}, 2, 2, true);
    ASSERT_TRUE(raw);
    // Rows fill from the bottom: value i lands at x = i % 2, y = 1 - i / 2, so the third value is
    // at (0, 0). GetPixel has red in the top byte and alpha in the lowest, so 0x00FF00 reads back
    // as 0x00FF00FF.
    EXPECT_EQ(raw->texture->GetPixel(0, 1), 0x00FF00FFu);
    EXPECT_EQ(raw->texture->GetPixel(1, 1), 0x0000FFFFu);
    EXPECT_EQ(raw->texture->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(raw->texture->GetPixel(1, 0), 0u) << "a short array leaves the rest blank";
    // Channels are divided by 256, so a full 255 gives slightly less than 1, while alpha is
    // exactly 1.
    EXPECT_EQ(Image::setColorFromRBG(0xFF00FF00), (MyColor{0, 255 / 256.f, 0, 1}));
}

// Points GAME_RESOURCE_DIR at a fresh temporary directory for each test and puts the earlier value
// back afterwards.
class ImageResources : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("GAME_RESOURCE_DIR");
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        saved = old ? old : "";
        setenv("GAME_RESOURCE_DIR", dir.path().c_str(), 1);
        // Must follow the setenv, so that nothing Resources holds from the earlier directory is
        // used; TearDown keeps the same order.
        engine::Resources::Reset();
        // Write opens files but does not create directories, so this one has to exist first.
        std::filesystem::create_directories(dir.path() + "/MainImages");
    }
    void TearDown() override {
        setenv("GAME_RESOURCE_DIR", saved.c_str(), 1);
        engine::Resources::Reset();
    }
    // The stream closes on return, so the bytes are on disk before the test loads them.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(dir.path() + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    testenv::TempDir dir;
    std::string saved;
};

TEST_F(ImageResources, LoadsByPathWithoutExtension) {
    Write("MainImages/logo.png", MarkedPng(4, 3));
    Write("MainImages/photo.jpg", engine::PictureEncoder::EncodeJpeg(*MarkedImage(5, 5)->texture));
    auto logo = Image::createImage("MainImages/logo");
    ExpectMarked(*logo, 4, 3);
    EXPECT_EQ(Image::createImage("MainImages/photo")->w, 5);
}

TEST_F(ImageResources, MissingOrBrokenResourceFailsWithThePath) {
    Write("MainImages/broken.png", std::vector<uint8_t>(20, 7));
    for (const std::string path : {"MainImages/none", "MainImages/broken", "../outside"}) {
        try {
            // Loading by path throws where loading from bytes returns null, so reaching the next
            // line is itself a failure. A path that climbs out of the directory gives the same
            // message as a missing file.
            Image::createImage(path);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), "NULL POINTER EXCEPTION AT Image __createImage " + path);
        }
    }
}

TEST_F(ImageResources, DataResource) {
    Write("MainImages/table.bytes", {1, 2, 3});
    Write("MainImages/empty.bytes", {});
    EXPECT_EQ(Image::loadData("MainImages/table"), (std::vector<uint8_t>{1, 2, 3}));
    // An empty data file counts as a failure, just like a missing one.
    EXPECT_THROW(Image::loadData("MainImages/empty"), std::runtime_error);
    EXPECT_THROW(Image::loadData("MainImages/none"), std::runtime_error);
}

}  // namespace
