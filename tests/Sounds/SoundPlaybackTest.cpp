// The sound player on the engine's audio with the dummy device: clips really mix, overlap and stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio.h"
#include "Engine/Resources.h"
#include "Sounds/SoundManager.h"
#include "ScopedEnv.h"
#include "Sounds/SoundMn.h"
#include "TestEnv.h"
#include "Games/GameReset.h"

namespace {

// One second of a quiet 16-bit mono tone.
void WriteWav(const std::string& file) {
    const uint32_t rate = 22050;
    std::vector<int16_t> samples(rate);
    // The sign changes every 50 samples, so one wave takes 100 samples: 220.5 waves a second at
    // 22050 samples a second.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i / 50) % 2 ? 200 : -200);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes. The header has 44 bytes, so 36 remain plus
    // the samples: 36 + 44100 = 44136.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second
    // (22050 * 2 = 44100), bytes per sample and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class SoundPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves out the test body, but TearDown still runs, so it has to cope with
        // a setup that stopped at this point.
        if (!engine::Audio::Available()) GTEST_SKIP() << "no audio device, not even the dummy one";
        const std::string sounds = dir.path() + "/Sounds";
        ASSERT_EQ(system(("mkdir -p '" + sounds + "'").c_str()), 0);
        // Only the tune and two effects get a file. All other slots stay without a clip, which the
        // first test uses for its silent case.
        for (const char* name : {"train", "24", "25"}) WriteWav(sounds + "/" + name + ".wav");
        resourceDir.emplace("GAME_RESOURCE_DIR", dir.path());
        // The variable has to be set before this reset, and both have to come before Load, so that
        // the clips are looked up in the new folder.
        engine::Resources::Reset();
        GameReset::ResetForTests();
        SoundManager::Create();
        SoundMn::Load();
    }
    void TearDown() override {
        SoundMn::stopAll();
        GameReset::ResetForTests();
        // Restores the variable first, so that the reset after it no longer sees the temporary
        // folder.
        resourceDir.reset();
        engine::Resources::Reset();
    }
    testenv::TempDir dir;
    // Optional because the variable is set only after the folder has been filled, and given back
    // before the fixture ends.
    std::optional<ScopedEnv> resourceDir;
};

TEST_F(SoundPlaybackTest, EffectsOverlapTheTuneAndAnyStopSilencesAll) {
    ASSERT_NE(SoundMn::SoundBGLoop, nullptr);
    ASSERT_NE(SoundMn::music[SoundMn::BUTTON_CLICK], nullptr);
    EXPECT_EQ(SoundMn::music[SoundMn::PICK_ITEM], nullptr);

    SoundMn::playSoundBgr();
    SoundMn::buttonClick();
    SoundMn::buttonClick();
    SoundMn::OpenDialog();
    SoundMn::pickItem();  // no clip: silent
    // The tune, two overlapping clicks and the dialog sound make 4. A second click does not
    // replace the first.
    EXPECT_EQ(engine::Audio::PlayingCount(), 4);

    // Naming one slot still ends the tune and both clicks, since there is one source for all of
    // them.
    SoundMn::stop(SoundMn::OPEN_DIALOG);
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);

    SoundMn::playSoundBgr();
    SoundMn::buttonClick();
    SoundMn::stopSoundBgr();
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
}

TEST_F(SoundPlaybackTest, SettingOffKeepsEverythingQuiet) {
    SoundManager::instance->isPlay = false;
    SoundMn::playSoundBgr();
    SoundMn::buttonClick();
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);

    // Turning sound back on neither starts the tune nor replays anything.
    SoundManager::instance->isPlay = true;
    // The calls made while sound was off were dropped and not queued.
    EXPECT_EQ(engine::Audio::PlayingCount(), 0);
    SoundMn::buttonClick();
    EXPECT_EQ(engine::Audio::PlayingCount(), 1);
}

}  // namespace
