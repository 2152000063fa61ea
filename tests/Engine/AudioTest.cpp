#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Audio.h"
#include "Engine/Resources.h"
#include "Eventually.h"
#include "TestEnv.h"

namespace {

namespace fs = std::filesystem;

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A silent 16-bit mono PCM WAV file of the given length.
std::vector<uint8_t> SilentWav(int milliseconds) {
    const uint32_t rate = 22050;
    const uint32_t dataBytes = rate * milliseconds / 1000 * 2;
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    PutLittleEndian(wav, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);  // PCM
    PutLittleEndian(wav, 1, 2);  // mono
    PutLittleEndian(wav, rate, 4);
    PutLittleEndian(wav, rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
    PutLittleEndian(wav, dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

class AudioTest : public ::testing::Test {
protected:
    testenv::TempDir root;
    std::string savedResources;

    void SetUp() override {
        if (const char* old = std::getenv("GAME_RESOURCE_DIR")) savedResources = old;
        setenv("GAME_RESOURCE_DIR", root.path().c_str(), 1);
        engine::Resources::Reset();
        fs::create_directories(fs::path(root.path()) / "Sounds");
        const auto wav = SilentWav(3000);
        for (const char* name : {"Sounds/0.wav", "Sounds/train.wav"}) Write(name, wav);
        // Long enough that its conversion is still under way when a play follows the load.
        Write("Sounds/long.wav", SilentWav(60000));
    }
    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(fs::path(root.path()) / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override {
        engine::Audio::Shutdown();
        setenv("GAME_RESOURCE_DIR", savedResources.c_str(), 1);
        engine::Resources::Reset();
    }
};

TEST_F(AudioTest, EffectsPlayOverTheTuneAndStopAllSilencesEverything) {
    ASSERT_TRUE(engine::Audio::Available()) << "the dummy audio driver opens";
    auto effect = engine::Audio::Load("Sounds/0");
    auto tune = engine::Audio::Load("Sounds/train");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(tune, nullptr);
    engine::Audio::PlayLoop(tune, 0.5f);
    engine::Audio::PlayOnce(effect, 0.3f);
    engine::Audio::PlayOnce(effect, 1.0f);
    EXPECT_EQ(engine::Audio::PlayingCount(), 3);
    // A new tune replaces the old one.
    engine::Audio::PlayLoop(tune, 2.0f);
    EXPECT_EQ(engine::Audio::PlayingCount(), 3);
    engine::Audio::StopAll();
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, ManyEffectsAtOnceAreBoundedAndDoNotFail) {
    ASSERT_TRUE(engine::Audio::Available());
    auto effect = engine::Audio::Load("Sounds/0");
    ASSERT_NE(effect, nullptr);
    // Past the first 15 clip channels the mixer grows, so no effect is dropped ...
    for (int i = 0; i < 40; ++i) engine::Audio::PlayOnce(effect, 0.5f);
    EXPECT_EQ(engine::Audio::PlayingCount(), 40);
    // ... up to its bound of 64 channels, one of them kept for the tune.
    for (int i = 0; i < 60; ++i) engine::Audio::PlayOnce(effect, 0.5f);
    EXPECT_EQ(engine::Audio::PlayingCount(), 63);
    effect.reset();  // a clip released while playing stops its channels first, the grown ones too
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, EachClipPlaysAtItsOwnVolume) {
    ASSERT_TRUE(engine::Audio::Available());
    auto effect = engine::Audio::Load("Sounds/0");
    auto tune = engine::Audio::Load("Sounds/train");
    ASSERT_NE(effect, nullptr);
    engine::Audio::PlayLoop(tune, 0.5f);
    engine::Audio::PlayOnce(effect, 1.0f);
    engine::Audio::StopAll();
    // Channels used before at another volume take the new one.
    engine::Audio::PlayLoop(tune, 0.25f);
    engine::Audio::PlayOnce(effect, 0.75f);
    engine::Audio::PlayOnce(effect, 0.0f);
    const std::vector<float> volumes = engine::Audio::PlayingVolumes();
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_NEAR(volumes[0], 0.25f, 0.01f);
    EXPECT_NEAR(volumes[1], 0.75f, 0.01f);
    EXPECT_EQ(volumes[2], 0.0f);
}

// Clips convert on a thread of their own after loading. A tune asked for before its conversion
// ends plays from then on; a stop or another tune in between has the last word.
TEST_F(AudioTest, ATuneAskedForBeforeItsConversionEndsObeysWhatCameAfter) {
    ASSERT_TRUE(engine::Audio::Available());
    struct Case {
        const char* name;
        void (*after)(const std::shared_ptr<engine::AudioClip>& other);
        std::vector<float> volumes;  // once every conversion has ended
    };
    const Case cases[] = {
        {"nothing", [](const auto&) {}, {0.5f}},
        {"a stop", [](const auto&) { engine::Audio::StopAll(); }, {}},
        {"another tune", [](const auto& other) { engine::Audio::PlayLoop(other, 0.25f); }, {0.25f}},
        {"an effect", [](const auto& other) { engine::Audio::PlayOnce(other, 1.0f); }, {0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = engine::Audio::Load("Sounds/0");
        ASSERT_TRUE(Eventually([] { return !engine::Audio::Converting(); }));
        auto tune = engine::Audio::Load("Sounds/long");
        ASSERT_NE(tune, nullptr);
        engine::Audio::PlayLoop(tune, 0.5f);
        EXPECT_EQ(engine::Audio::PlayingCount(), 1) << "the tune counts as started at once";
        c.after(other);
        ASSERT_TRUE(Eventually([] { return !engine::Audio::Converting(); }, 10000));
        const std::vector<float> volumes = engine::Audio::PlayingVolumes();
        ASSERT_EQ(volumes.size(), c.volumes.size());
        for (size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(volumes[i], c.volumes[i], 0.01f);
        engine::Audio::StopAll();
    }
}

// Clips dropped before their turn to convert, and a shutdown while conversions are queued, are
// quiet: nothing plays, nothing is left running.
TEST_F(AudioTest, ClipsDroppedOrShutDownBeforeConversionAreQuiet) {
    ASSERT_TRUE(engine::Audio::Available());
    for (int i = 0; i < 10; ++i) engine::Audio::Load("Sounds/long");
    std::vector<std::shared_ptr<engine::AudioClip>> kept;
    for (int i = 0; i < 5; ++i) kept.push_back(engine::Audio::Load("Sounds/long"));
    engine::Audio::Shutdown();
    EXPECT_FALSE(engine::Audio::Converting());
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
    kept.clear();
}

TEST_F(AudioTest, MissingClipsAndNullClipsAreQuiet) {
    EXPECT_EQ(engine::Audio::Load("Sounds/none"), nullptr);
    engine::Audio::PlayOnce(nullptr, 1);
    engine::Audio::PlayLoop(nullptr, 1);
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
}

TEST_F(AudioTest, WithoutADeviceEveryCallIsANoOp) {
    engine::Audio::Shutdown();
    const std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(engine::Audio::Available());
    auto clip = engine::Audio::Load("Sounds/0");
    EXPECT_EQ(clip, nullptr);
    engine::Audio::PlayOnce(clip, 1);
    engine::Audio::PlayLoop(clip, 1);
    engine::Audio::StopAll();
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
    engine::Audio::Shutdown();
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
