/*
 * Runs the resource loader against a temporary folder that each test fills with the files it
 * needs. The folder is passed in an environment variable, and the loader remembers misses for the
 * whole process, so setup and teardown both change the variable first and then reset the loader.
 * The tests cover which file extension wins, what a missing or damaged file gives, how misses are
 * logged and listed, and which paths are refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/PictureEncoder.h"
#include "Engine/Resources.h"
#include "TestEnv.h"

namespace {

namespace fs = std::filesystem;

// A resource folder of the test's own, set as GAME_RESOURCE_DIR while the test runs.
class ResourcesTest : public ::testing::Test {
protected:
    testenv::TempDir root;
    std::string saved;
    // Tells a variable that was not set from one set to an empty text, so that TearDown can
    // restore either state.
    bool hadSaved = false;

    void SetUp() override {
        if (const char* old = std::getenv("GAME_RESOURCE_DIR")) {
            // Copied into a string, because the pointer from getenv may no longer be valid once
            // setenv changes the variable.
            saved = old;
            hadSaved = true;
        }
        setenv("GAME_RESOURCE_DIR", root.path().c_str(), 1);
        // Forgets what earlier tests missed; a remembered miss would otherwise hide a file of the
        // same name written here.
        engine::Resources::Reset();
    }
    void TearDown() override {
        if (hadSaved) {
            setenv("GAME_RESOURCE_DIR", saved.c_str(), 1);
        } else {
            unsetenv("GAME_RESOURCE_DIR");
        }
        engine::Resources::Reset();
    }

    // Creates the folders on the way and replaces a file that is already there, which the tests
    // use to repair a broken picture.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const fs::path file = fs::path(root.path()) / relative;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The width marks the file: a test gives each picture its own and reads from the loaded one
    // which file was taken.
    static std::vector<uint8_t> Picture(int width, bool jpeg) {
        auto texture = engine::Texture::Create(width, 2);
        for (auto& p : texture->MutablePixels()) p = 0x336699FF;
        return jpeg ? engine::PictureEncoder::EncodeJpeg(*texture) : engine::PictureEncoder::EncodePng(*texture);
    }
};

TEST_F(ResourcesTest, MissingGivesNullAndLogsOnce) {
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(engine::Resources::LoadTexture("MainImages/none"), nullptr);
        EXPECT_EQ(engine::Resources::LoadBytes("Data/none"), nullptr);
        // A missing sound is an empty text, whereas the other three loaders return null.
        EXPECT_EQ(engine::Resources::FindSound("Sounds/none"), "");
        EXPECT_EQ(engine::Resources::LoadFont("Fonts/none", 12), nullptr);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (char c : log) lines += c == '\n';
    // Twenty failed lookups, four in each of five rounds, leave one line for each of the four
    // names.
    EXPECT_EQ(lines, 4u) << log;
    EXPECT_NE(log.find("MainImages/none"), std::string::npos);
}

// The record of misses the pack's tests read: each kind once, a picture that does not decode
// counted with the missing ones, a resource that is there not at all; Reset empties it.
TEST_F(ResourcesTest, MissesAreListedByKindUntilReset) {
    Write("Images/there.png", Picture(3, false));
    // Begins like a PNG file and then breaks off, so the file is found but cannot be decoded.
    Write("Images/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_NE(engine::Resources::LoadTexture("Images/there"), nullptr);
    for (int frame = 0; frame < 2; ++frame) {
        engine::Resources::LoadTexture("Images/broken");
        engine::Resources::LoadTexture("Images/none");
        engine::Resources::FindSound("Sounds/none");
        engine::Resources::LoadFont("Fonts/none", 12);
    }
    // The list is ordered by its text, kind first, not by time: the font was asked for last and
    // stands at the front.
    EXPECT_EQ(engine::Resources::RememberedMisses(),
              (std::vector<std::string>{"font:Fonts/none", "image:Images/broken", "image:Images/none", "sound:Sounds/none"}));
    engine::Resources::Reset();
    EXPECT_TRUE(engine::Resources::RememberedMisses().empty());
}

TEST_F(ResourcesTest, ImagesTryPngBeforeJpg) {
    Write("Images/both.png", Picture(3, false));
    Write("Images/both.jpg", Picture(5, true));
    Write("Images/only.jpg", Picture(7, true));
    auto both = engine::Resources::LoadTexture("Images/both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Width(), 3);
    auto only = engine::Resources::LoadTexture("Images/only");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->Width(), 7);
}

TEST_F(ResourcesTest, BrokenPictureIsNullAndNotReadAgain) {
    Write("Images/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_EQ(engine::Resources::LoadTexture("Images/broken"), nullptr);
    // The file is good now, but the remembered miss still answers until Reset.
    Write("Images/broken.png", Picture(3, false));
    EXPECT_EQ(engine::Resources::LoadTexture("Images/broken"), nullptr);
    engine::Resources::Reset();
    EXPECT_NE(engine::Resources::LoadTexture("Images/broken"), nullptr);
}

// A picture read now and decoded when first drawn: the same pixels as one decoded at once; a
// file that is not a picture is refused at once; one whose pixel data is damaged shows nothing
// and counts as missing from then on.
TEST_F(ResourcesTest, PicturesDecodedLaterShowTheSamePixelsAndCountTheirDamage) {
    Write("Images/there.png", Picture(3, false));
    Write("Images/there_too.jpg", Picture(5, true));
    Write("Images/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    auto damaged = Picture(4, false);
    // Starts behind the 8 bytes of the PNG signature and looks for the first IDAT chunk. Its data
    // begins 4 bytes after the name, with a two-byte zlib header, so offset 6 is the first byte of
    // the compressed stream. The header with the picture's size stays intact, which lets the file
    // open and fail only when decoded.
    for (size_t i = 8; i + 8 < damaged.size(); ++i)
        if (damaged[i] == 'I' && damaged[i + 1] == 'D' && damaged[i + 2] == 'A' && damaged[i + 3] == 'T') {
            damaged[i + 6] ^= 0x5A;
            break;
        }
    Write("Images/damaged.png", damaged);
    for (const char* path : {"Images/there", "Images/there_too"}) {
        auto later = engine::Resources::LoadTextureLater(path);
        ASSERT_NE(later, nullptr) << path;
        EXPECT_EQ(later->Pixels(), engine::Resources::LoadTexture(path)->Pixels()) << path;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(engine::Resources::LoadTextureLater("Images/broken"), nullptr);
    auto shown = engine::Resources::LoadTextureLater("Images/damaged");
    ASSERT_NE(shown, nullptr);
    // Has to come before the pixels are read: up to here the damage is not noticed, and only the
    // file refused at once is listed.
    EXPECT_TRUE(engine::Resources::RememberedMisses() == std::vector<std::string>{"image:Images/broken"});
    // Reading the pixels decodes the picture. The failure leaves 4 * 2 = 8 transparent pixels, a
    // log line and a new miss.
    EXPECT_EQ(shown->Pixels(), std::vector<uint32_t>(8, 0u));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Images/damaged"), std::string::npos) << log;
    EXPECT_EQ(engine::Resources::RememberedMisses(),
              (std::vector<std::string>{"image:Images/broken", "image:Images/damaged"}));
    EXPECT_EQ(engine::Resources::LoadTextureLater("Images/damaged"), nullptr);
}

TEST_F(ResourcesTest, BytesTakeTheExactPathThenBytesSuffix) {
    Write("Data/table", {1, 2, 3});
    // Differs from the exact file in content, so the result shows that the name as given is tried
    // first.
    Write("Data/table.bytes", {9});
    Write("Data/other.bytes", {4, 5});
    Write("Data/empty", {});
    auto exact = engine::Resources::LoadBytes("Data/table");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(*exact, (std::vector<uint8_t>{1, 2, 3}));
    auto suffixed = engine::Resources::LoadBytes("Data/other");
    ASSERT_NE(suffixed, nullptr);
    EXPECT_EQ(*suffixed, (std::vector<uint8_t>{4, 5}));
    auto empty = engine::Resources::LoadBytes("Data/empty");
    // An empty file is there: it gives an empty list of bytes, not the null of a missing one.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
}

TEST_F(ResourcesTest, SoundsTryWavOggMp3) {
    // One byte is enough, since FindSound returns a path and these files need not be playable.
    Write("Sounds/1.ogg", {0});
    Write("Sounds/1.mp3", {0});
    Write("Sounds/2.mp3", {0});
    EXPECT_EQ(fs::path(engine::Resources::FindSound("Sounds/1")).filename(), "1.ogg");
    EXPECT_EQ(fs::path(engine::Resources::FindSound("Sounds/2")).filename(), "2.mp3");
}

TEST_F(ResourcesTest, FontsUseTtfUnlessAnExtensionIsGiven) {
    const std::string face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    fs::create_directories(fs::path(root.path()) / "Fonts");
    // Needs this font on the machine: copy_file throws if it is not there, and the test fails.
    fs::copy_file(face, fs::path(root.path()) / "Fonts/normal.ttf");
    fs::copy_file(face, fs::path(root.path()) / "Fonts/other.face");
    auto normal = engine::Resources::LoadFont("Fonts/normal", 16);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->Size(), 16);
    EXPECT_NE(engine::Resources::LoadFont("Fonts/other.face", 16), nullptr);
    // Without an extension the loader looks for other.ttf, which does not exist, and does not find
    // other.face.
    EXPECT_EQ(engine::Resources::LoadFont("Fonts/other", 16), nullptr);
}

TEST_F(ResourcesTest, PathsLeavingTheFolderAreRefused) {
    // A real file just outside the resource folder.
    testenv::TempDir outside;
    const fs::path secret = fs::path(outside.path()) / "secret.bytes";
    { std::ofstream(secret) << "x"; }
    // Climbs out of the resource folder and into its neighbour, as long as both temporary folders
    // have the same parent. The .bytes ending is left off because LoadBytes adds it.
    const std::string relative = "../" + fs::path(outside.path()).filename().string() + "/secret";
    // The second path enters a folder before climbing out, so looking at its beginning is not
    // enough. The others are an absolute path, the bare parent, backslashes as separators and an
    // empty path.
    const std::string sneaky[] = {relative, "Data/../../" + fs::path(outside.path()).filename().string() + "/secret",
                                  secret.string(), "..", "Data\\..\\..\\x", ""};
    for (const std::string& path : sneaky) {
        EXPECT_FALSE(engine::Resources::IsSafePath(path)) << path;
        EXPECT_EQ(engine::Resources::LoadBytes(path), nullptr) << path;
    }
    // Two dots are refused only as a whole part of a path; inside a longer name, as in a..b or
    // ..hidden, they are ordinary characters.
    const std::string fine[] = {"Data/table", "a..b/c", "Images/x.y", "..hidden"};
    for (const std::string& path : fine) EXPECT_TRUE(engine::Resources::IsSafePath(path)) << path;
}

}  // namespace
