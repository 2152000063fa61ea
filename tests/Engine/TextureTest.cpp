/*
 * Checks how encoded PNG and JPEG bytes become a texture, both at once and on first use. Pictures
 * are built in memory, encoded with PictureEncoder and decoded again, so the tests need no picture
 * files. Damaged input is made by cutting, repeating or garbling those encoded bytes. The eager
 * decoder serves as the reference for the delayed one: both must give the same size, pixels and
 * revision, and refuse the same input as far as that shows without decoding. Messages are read by
 * capturing stderr around the call under test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <cstring>
#include <thread>
#include <vector>

#include "Engine/PictureEncoder.h"
#include "Engine/Render.h"

namespace {

// A picture with a distinct colour in every pixel, opaque.
std::shared_ptr<engine::Texture> Pattern(int width, int height) {
    // Pixels are packed with red in the top byte and alpha in the lowest, so (1, 2) becomes
    // 0x102080FF. The red step of 16 wraps after 16 columns: in a 64 pixel wide picture, column 16
    // has the colours of column 0.
    auto texture = engine::Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture->SetPixel(x, y, (uint32_t(x * 16) << 24) | (uint32_t(y * 16) << 16) | (0x80u << 8) | 0xFFu);
        }
    }
    return texture;
}

// An ASSERT that fails in here leaves only this helper, and the calling test goes on.
void ExpectPeekedSize(const std::vector<uint8_t>& bytes, int width, int height) {
    int w = 0, h = 0;
    ASSERT_TRUE(engine::Texture::PeekSize(bytes.data(), bytes.size(), w, h));
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

std::shared_ptr<engine::Texture> Decode(const std::vector<uint8_t>& bytes, int maxSide = 4096) {
    return engine::Texture::Decode(bytes.data(), bytes.size(), maxSide);
}

TEST(TextureDecode, PngRoundTripsEveryPixel) {
    auto original = Pattern(5, 3);
    // Alpha 0x44 with unrelated colour bytes: if colours were multiplied by alpha on the way, the
    // exact comparison below would fail.
    original->SetPixel(0, 0, 0x11223344);  // some transparency survives too
    const auto png = engine::PictureEncoder::EncodePng(*original);
    ASSERT_FALSE(png.empty());
    ExpectPeekedSize(png, 5, 3);
    auto decoded = Decode(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 5);
    EXPECT_EQ(decoded->Height(), 3);
    EXPECT_EQ(decoded->Pixels(), original->Pixels());
}

TEST(TextureDecode, JpegDecodesCloseToTheOriginal) {
    auto original = engine::Texture::Create(16, 8);
    // One flat colour, since JPEG is lossy and sharp edges would shift the values by more than the
    // tolerance of 6 used below.
    for (auto& p : original->MutablePixels()) p = 0xC04020FF;
    const auto jpeg = engine::PictureEncoder::EncodeJpeg(*original, 95);
    ASSERT_FALSE(jpeg.empty());
    ExpectPeekedSize(jpeg, 16, 8);
    auto decoded = Decode(jpeg);
    ASSERT_NE(decoded, nullptr);
    const uint32_t p = decoded->GetPixel(7, 3);
    EXPECT_NEAR(int(p >> 24), 0xC0, 6);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x40, 6);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 0x20, 6);
    // JPEG stores no alpha, so the decoder has to fill in full opacity exactly.
    EXPECT_EQ(p & 0xFF, 0xFFu);
}

TEST(TextureDecode, CutOffDataGivesNullNeverAHalfPicture) {
    auto original = Pattern(16, 16);
    const std::vector<std::vector<uint8_t>> pictures = {engine::PictureEncoder::EncodePng(*original),
                                                        engine::PictureEncoder::EncodeJpeg(*original, 90)};
    for (const auto& full : pictures) {
        // Keeps every cut below inside the data: the largest fixed one is 33, and size - 12 must
        // not wrap around.
        ASSERT_GT(full.size(), 40u);
        // For the PNG, 8 bytes are just the signature, 20 end inside the header chunk, 33 end
        // right after it, and size - 12 drops the closing IEND chunk. For the JPEG, size - 2
        // removes only the end marker, so even a picture with all its scan data is refused without
        // it.
        for (size_t cut : {size_t(1), size_t(8), size_t(20), size_t(33), full.size() / 2, full.size() - 12,
                           full.size() - 2}) {
            const std::vector<uint8_t> part(full.begin(), full.begin() + cut);
            EXPECT_EQ(Decode(part), nullptr) << "cut at " << cut << " of " << full.size();
        }
        EXPECT_NE(Decode(full), nullptr);
    }
}

TEST(TextureDecode, TooLargeHeaderIsRefusedBeforeDecoding) {
    const auto png = engine::PictureEncoder::EncodePng(*Pattern(8, 8));
    ::testing::internal::CaptureStderr();
    // The limit is inclusive: a side of 8 is refused at 4 and accepted at 8 below.
    EXPECT_EQ(Decode(png, 4), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("larger than 4 pixels"), std::string::npos) << log;
    EXPECT_NE(Decode(png, 8), nullptr);

    // A header that claims a huge picture, with nothing behind it.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0x00, 0x01, 0x86, 0xA0, 0x00, 0x01, 0x86, 0xA0, 8, 6, 0, 0, 0};
    // 0x000186A0 is 100000. The 29 bytes stop before the header's checksum, so peeking needs only
    // the size fields, while Decode refuses a side above the default 4096.
    ExpectPeekedSize(huge, 100000, 100000);
    EXPECT_EQ(Decode(huge), nullptr);
}

TEST(TextureDecode, OtherBytesAreRefused) {
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
        {0xFF, 0xD8},
        {0xFF, 0xD8, 0xFF, 0xD9},
        {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF},  // segment length past the end
        std::vector<uint8_t>(64, 0xFF),
    };
    for (const auto& bytes : cases) {
        // Started at -1 and handed to PeekSize, whose false result is what counts; the values left
        // in w and h are not checked.
        int w = -1, h = -1;
        EXPECT_FALSE(engine::Texture::PeekSize(bytes.data(), bytes.size(), w, h));
        EXPECT_EQ(Decode(bytes), nullptr);
    }
    int w = 0, h = 0;
    // A null pointer is refused even when the length given with it is not zero.
    EXPECT_FALSE(engine::Texture::PeekSize(nullptr, 10, w, h));
    EXPECT_EQ(engine::Texture::Decode(nullptr, 10), nullptr);
}

// A JPEG picture whose last scan is repeated: each scan makes the decoder pass over the whole
// picture again, so thousands of tiny scans would hold it for seconds.
std::vector<uint8_t> WithRepeatedLastScan(const std::vector<uint8_t>& jpeg, int repeats) {
    size_t last = 0;
    // 0xFF 0xDA starts a scan. Inside compressed scan data a 0xFF byte is followed by a stuffed
    // zero or a restart marker, so the pair is not mistaken for picture data there. The last match
    // wins.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) last = i;
    }
    // The copied scan runs from its marker up to the two-byte end marker, which is left off here
    // and on the next line and put back once after the copies. With repeats 0 the result equals
    // the input.
    const std::vector<uint8_t> scan(jpeg.begin() + static_cast<std::ptrdiff_t>(last), jpeg.end() - 2);
    std::vector<uint8_t> result(jpeg.begin(), jpeg.end() - 2);
    for (int i = 0; i < repeats; ++i) result.insert(result.end(), scan.begin(), scan.end());
    result.push_back(0xFF);
    result.push_back(0xD9);
    return result;
}

TEST(TextureDecode, JpegWithTooManyScansIsRefusedBeforeDecoding) {
    const auto jpeg = engine::PictureEncoder::EncodeJpeg(*Pattern(16, 16), 90);
    ASSERT_FALSE(jpeg.empty());
    struct Case {
        int scans;
        bool refused;
    };
    // 100 and 101 sit on either side of the limit, so a change of the limit has to change these
    // cases.
    for (const Case& c : {Case{1, false}, Case{100, false}, Case{101, true}, Case{5000, true}}) {
        // The encoded picture already holds one scan, hence one repeat fewer than the wanted
        // total.
        const auto bytes = WithRepeatedLastScan(jpeg, c.scans - 1);
        ::testing::internal::CaptureStderr();
        auto decoded = Decode(bytes);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("too many scans") != std::string::npos, c.refused) << c.scans << " scans: " << log;
        // For accepted counts only the missing message is checked, not what the decoder makes of
        // the repeated scans.
        if (c.refused) {
            EXPECT_EQ(decoded, nullptr) << c.scans << " scans";
        }
    }
    EXPECT_NE(Decode(jpeg), nullptr);
}

// ---- Pictures decoded when first needed -------------------------------------------------

std::shared_ptr<engine::Texture> DecodeLater(const std::vector<uint8_t>& bytes, std::function<void()> onFailure = {}) {
    return engine::Texture::DecodeLater(bytes, 4096, std::move(onFailure));
}

// The PNG picture with its pixel data garbled, every chunk still whole: only decoding it tells.
std::vector<uint8_t> WithGarbledPixelData(std::vector<uint8_t> png) {
    // Starts behind the 8 byte signature, so the four length bytes before a chunk type can be read
    // at i - 4.
    for (size_t i = 8; i + 8 < png.size(); ++i) {
        if (std::memcmp(png.data() + i, "IDAT", 4) != 0) continue;
        // The chunk length is stored with its highest byte first: 0, 0, 1, 2 means 258.
        const size_t length = (size_t(png[i - 4]) << 24) | (size_t(png[i - 3]) << 16) | (size_t(png[i - 2]) << 8) | png[i - 1];
        // Only the data bytes of the first IDAT chunk change. Its length and type stay, so a walk
        // over the chunks still reaches the end, and the stored checksum is not recomputed.
        for (size_t k = 0; k < length; ++k) png[i + 4 + k] ^= 0x5A;
        break;
    }
    return png;
}

TEST(TextureDecodeLater, KnowsItsSizeAtOnceAndShowsTheSamePixelsOnFirstUse) {
    auto original = Pattern(5, 3);
    original->SetPixel(0, 0, 0x11223344);
    const auto png = engine::PictureEncoder::EncodePng(*original);
    const auto jpeg = engine::PictureEncoder::EncodeJpeg(*Pattern(16, 8), 90);
    // Each way of reading or writing a pixel decodes the picture first.
    const std::vector<std::function<void(engine::Texture&)>> firstUses = {
        [](engine::Texture& t) { (void)t.Pixels(); },
        [](engine::Texture& t) { (void)t.GetPixel(1, 1); },
        [](engine::Texture& t) { (void)t.MutablePixels(); },
        [](engine::Texture& t) { t.SetPixel(4, 2, t.GetPixel(4, 2)); },
    };
    for (const auto& bytes : {png, jpeg}) {
        auto eager = Decode(bytes);
        ASSERT_NE(eager, nullptr);
        for (size_t use = 0; use < firstUses.size(); ++use) {
            // A new texture for each use, because the first access decodes it and later ones would
            // prove nothing.
            auto later = DecodeLater(bytes);
            ASSERT_NE(later, nullptr);
            EXPECT_EQ(later->Width(), eager->Width());
            EXPECT_EQ(later->Height(), eager->Height());
            EXPECT_FALSE(later->IsDecoded());
            firstUses[use](*later);
            EXPECT_TRUE(later->IsDecoded()) << "use " << use;
            EXPECT_EQ(later->Pixels(), eager->Pixels()) << "use " << use;
            // Committed as a decoded picture is, so that its first draw uploads it.
            EXPECT_EQ(later->Revision(), eager->Revision());
        }
    }
}

TEST(TextureDecodeLater, RefusesAtOnceWhatDecodeRefusesBeforeDecoding) {
    const auto png = engine::PictureEncoder::EncodePng(*Pattern(8, 8));
    const std::vector<std::vector<uint8_t>> refused = {
        {},
        std::vector<uint8_t>(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)),
        WithRepeatedLastScan(engine::PictureEncoder::EncodeJpeg(*Pattern(16, 16), 90), 200),
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
    };
    for (size_t i = 0; i < refused.size(); ++i) EXPECT_EQ(DecodeLater(refused[i]), nullptr) << "case " << i;
    // Calls the engine directly, since the helper above fixes the limit at 4096.
    EXPECT_EQ(engine::Texture::DecodeLater(png, 4), nullptr);
}

// A picture whose pixel data turns out damaged when it is drawn: transparent, never a half
// picture, told once.
TEST(TextureDecodeLater, DamagedPixelDataShowsNothingAndIsToldOnce) {
    const auto damaged = WithGarbledPixelData(engine::PictureEncoder::EncodePng(*Pattern(6, 4)));
    ASSERT_EQ(Decode(damaged), nullptr) << "the garbling must break the picture";
    // Declared before the texture whose callback refers to it, so it outlives that callback.
    int told = 0;
    auto later = DecodeLater(damaged, [&] { ++told; });
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Width(), 6);
    ::testing::internal::CaptureStderr();
    // 24 is 6 x 4 pixels, all zero. Three reads with one callback show that the failed decode is
    // remembered and not tried again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(later->Pixels(), std::vector<uint32_t>(24, 0u));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, 1);
    EXPECT_NE(log.find("does not decode"), std::string::npos) << log;
}

// Threads that draw or copy one picture at the same moment all see it decoded once, whole.
TEST(TextureDecodeLater, ThreadsReadingAtOnceShareOneDecode) {
    const auto png = engine::PictureEncoder::EncodePng(*Pattern(64, 64));
    // Held as a value of its own, because the decoded texture is gone at the end of this
    // statement.
    const auto expected = Decode(png)->Pixels();
    // Whether the threads really meet in the decode depends on timing, so the race is run 20
    // times, each with a texture not yet decoded.
    for (int round = 0; round < 20; ++round) {
        auto later = DecodeLater(png);
        std::atomic<int> wrong{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t)
            readers.emplace_back([&, t] {
                // Odd threads compare the whole picture, even ones only the last pixel, which a
                // decode still under way would most likely not have filled. The thread number is
                // captured by value because the loop changes it.
                const bool same = t % 2 ? later->Pixels() == expected : later->GetPixel(63, 63) == expected.back();
                if (!same) ++wrong;
            });
        for (auto& reader : readers) reader.join();
        EXPECT_EQ(wrong.load(), 0) << "round " << round;
    }
}

}  // namespace
