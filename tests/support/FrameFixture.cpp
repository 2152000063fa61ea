#include "FrameFixture.h"

#include <cstdlib>

#include "Engine/Clock.h"
#include "Games/GameReset.h"
#include "Games/Main.h"
#include "IOs/Rms.h"

void FrameFixture::SetUp() {
    dataDir = std::make_unique<testenv::TempDir>();
    setenv("GAME_DATA_DIR", dataDir->path().c_str(), 1);
    // Nothing listens on the discard port: the list request fails at once.
    setenv("GAME_SERVER_LIST_URL", "http://127.0.0.1:9", 1);
    Rms::persistentDataPath = dataDir->path();
    engine::Clock::Set(1'000'000);
    GameReset::ResetForTests();
    // The window the game configures before a run: the PC screen.
    Main::ConfigureWindow();
}

void FrameFixture::TearDown() {
    GameReset::ResetForTests();
    engine::Clock::UseRealTime();
    dataDir.reset();
}
