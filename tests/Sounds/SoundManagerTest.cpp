/*
 * Checks how SoundManager::Init turns the stored record, or its absence, into the on or off
 * setting.
 */
#include <gtest/gtest.h>


#include "Sounds/SoundManager.h"
#include "ScopedEnv.h"
#include "TestEnv.h"

#include "IOs/Rms.h"
#include "Games/GameReset.h"

namespace {

// Points the record store at a fresh folder for one test.
class SoundManagerTest : public ::testing::Test {
protected:
    // The reset also clears the static instance, which the first test expects to be null before
    // Init.
    void SetUp() override { GameReset::ResetForTests(); }
    void TearDown() override { GameReset::ResetForTests(); }
    testenv::TempDir dir;
    // Declared after dir, because its initializer uses the folder's path.
    ScopedEnv dataDir{"GAME_DATA_DIR", dir.path()};
};

TEST_F(SoundManagerTest, MissingRecordMeansSoundOn) {
    EXPECT_EQ(SoundManager::instance, nullptr);
    SoundManager::Init();
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_TRUE(SoundManager::instance->isPlay);
    EXPECT_TRUE(SoundManager::instance->sounds.empty());
}

TEST_F(SoundManagerTest, StoredSettingIsRead) {
    // Of the values tried only 0 turns sound off. A stored -1 counts as on, just like a missing
    // record.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {-1, true}};
    for (auto [stored, on] : cases) {
        Rms::SaveInt(SoundManager::RECORD_NAME, stored);
        SoundManager::Init();
        EXPECT_EQ(SoundManager::instance->isPlay, on) << stored;
    }
}

}  // namespace
